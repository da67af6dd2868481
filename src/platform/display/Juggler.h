#pragma once
// The frame clock: advances every animatable added to it, in the order they
// were added, by the time of each frame. It does not keep them alive: an
// animation dropped by everyone else leaves the clock by itself.

#include <memory>
#include <vector>

#include "platform/display/Animatable.h"

namespace platform {

class Juggler {
public:
    // Adding one that is already there does nothing.
    void add(const std::shared_ptr<Animatable>& animatable);
    void remove(const Animatable& animatable);
    bool contains(const Animatable& animatable) const;
    void clear();

    // Animatables added meanwhile start with the next call; removed ones
    // are not advanced any more.
    void advanceTime(double seconds);
    bool isAnimating() const;
    // Live entries.
    int size() const;

private:
    std::vector<std::weak_ptr<Animatable>> _objects;
};

}  // namespace platform
