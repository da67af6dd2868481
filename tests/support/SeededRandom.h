#pragma once
// A uniform source in [0, 1) that gives the same numbers for the same seed,
// for deals and re-deals a test can repeat.

#include <memory>
#include <random>

#include "framework/util/ArrayUtility.h"

namespace test {

inline fw::ArrayUtility::UniformRandom seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace test
