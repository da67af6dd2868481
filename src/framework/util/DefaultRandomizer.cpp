#include "framework/util/DefaultRandomizer.h"

#include <cmath>

#include "platform/time/TimeSources.h"

namespace fw {

double DefaultRandomizer::draw() {
    return _source ? _source->next() : platform::TimeSources::getInstance().random().next();
}

std::int32_t DefaultRandomizer::nextInt() { return static_cast<std::int32_t>(std::floor(draw() * 2147483647.0)); }

std::int32_t DefaultRandomizer::nextIntBetween(std::int32_t minInclusive, std::int32_t maxExclusive) {
    // In double: the span of two 32-bit ends does not fit in 32 bits.
    const double span = static_cast<double>(maxExclusive) - static_cast<double>(minInclusive);
    return static_cast<std::int32_t>(std::floor(draw() * span) + minInclusive);
}

}  // namespace fw
