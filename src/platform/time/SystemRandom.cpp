#include "platform/time/SystemRandom.h"

namespace platform {

SystemRandom::SystemRandom() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    _engine.seed(seed);
}

double SystemRandom::next() {
    // The top 53 bits as a fraction: exactly uniform over the doubles
    // k / 2^53, and never 1 (std::uniform_real_distribution can round to 1).
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

}  // namespace platform
