#include "framework/util/ArrayUtility.h"

#include <memory>
#include <random>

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
    static const UniformRandom source = [] {
        auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
        return UniformRandom([engine] {
            return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
        });
    }();
    return source;
}

}  // namespace fw
