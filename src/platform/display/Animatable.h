#pragma once
// Something the frame clock advances: frame animations, particle systems.

#include <memory>

namespace platform {

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // Whether advancing it changes what is on screen now. While anything in
    // a stage's clock animates, the stage draws every frame; when nothing
    // does, a still screen is not drawn at all.
    virtual bool isAnimating() const = 0;
};

}  // namespace platform
