#include "framework/util/ArrayUtility.h"

#include <cmath>

#include "platform/time/TimeSources.h"

namespace fw {

std::size_t ArrayUtility::pickIndex(double x, std::size_t n) {
    if (n <= 1) return 0;
    const double last = static_cast<double>(n - 1);
    const double rounded = std::floor(x * last + 0.5);
    if (!(rounded > 0)) return 0;  // also catches NaN
    if (rounded >= last) return n - 1;
    return static_cast<std::size_t>(rounded);
}

const ArrayUtility::UniformRandom& ArrayUtility::defaultRandom() {
    // Asks for the current source at every draw, so a source installed later
    // (a seeded one in a test) is the one drawn from.
    static const UniformRandom source = [] { return platform::TimeSources::getInstance().random().next(); };
    return source;
}

}  // namespace fw
