#pragma once
// What the event loop drives: the stage of the display list implements it.
// Everything is called on the loop's one thread, in turn.

#include "platform/input/Touch.h"
#include "platform/render/Renderer.h"

namespace platform {

class Scene {
public:
    virtual ~Scene() = default;
    virtual void touch(const Touch& touch) = 0;
    // Advances animations by the time since the last frame.
    virtual void advanceTime(double elapsedMs) = 0;
    // False while nothing changed or animates: the loop then skips drawing.
    virtual bool needsRedraw() const = 0;
    virtual void render(Renderer& renderer) = 0;
    // True when the scene knows, right after render(), that nothing on it
    // will change until it is touched or changed from outside (nothing
    // animates): frames then stop at once instead of one frame later.
    // Scenes that learn of their animations only while advancing say false.
    virtual bool stillAfterRender() const { return false; }
};

}  // namespace platform
