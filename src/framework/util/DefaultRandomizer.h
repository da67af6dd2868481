#pragma once

#include <memory>

#include "framework/util/Randomizer.h"
#include "platform/time/RandomSource.h"

namespace fw {

// Draws from a uniform source over [0, 1): by default the process's current
// one (platform::TimeSources), looked up on every draw so that a test's
// replacement applies.
class DefaultRandomizer : public Randomizer {
public:
    DefaultRandomizer() = default;
    explicit DefaultRandomizer(std::shared_ptr<platform::RandomSource> source) : _source(std::move(source)) {}

    // floor(r × (2^31 − 1))
    std::int32_t nextInt() override;
    // floor(r × (maxExclusive − minInclusive)) + minInclusive
    std::int32_t nextIntBetween(std::int32_t minInclusive, std::int32_t maxExclusive) override;

private:
    double draw();

    std::shared_ptr<platform::RandomSource> _source;
};

}  // namespace fw
