#pragma once
// A uniform random source over [0, 1). Replaceable so that deals can be
// reproduced in tests (see TimeSources.h and VirtualClock).

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number x with 0 <= x < 1, never 1 itself.
    virtual double next() = 0;
};

}  // namespace platform
