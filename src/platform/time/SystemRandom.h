#pragma once
// A uniform [0, 1) source seeded from the operating system.

#include <cstdint>
#include <random>

#include "platform/time/RandomSource.h"

namespace platform {

class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed) : _engine(seed) {}
    double next() override;

private:
    std::mt19937_64 _engine;
};

}  // namespace platform
