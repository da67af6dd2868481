#pragma once
// The root of what is shown, and the scene the event loop drives. It
// delivers touches (hit-tested where a touch begins; later phases of that
// touch go to the same object), advances its frame clock, and draws only
// after something visible changed or while something animates: a still
// screen is never drawn twice. Where the renderer's output keeps the last
// frame, a frame redraws and presents only the areas where its draws differ
// from the last frame's (the clock's digits, the two tiles of a tap).
//
// Create it with std::make_shared, so that touches on its empty area can
// reach it too.

#include <cstdint>
#include <map>
#include <memory>

#include "platform/display/Container.h"
#include "platform/display/DrawList.h"
#include "platform/display/Juggler.h"
#include "platform/display/Painter.h"
#include "platform/loop/Scene.h"

namespace platform {

class Stage : public Container, public Scene {
public:
    Stage(int width, int height, Color color = Color::rgb(0xFFFFFF));

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // Sends RESIZE to the stage when the size changes.
    void setSize(int width, int height);
    // The colour behind everything.
    Color color() const { return _color; }
    void setColor(Color color);
    // Output pixels per stage unit.
    double contentScaleFactor() const { return _contentScaleFactor; }
    void setContentScaleFactor(double factor) { _contentScaleFactor = factor; }

    Juggler& juggler() { return _juggler; }

    // Scene. advanceTime takes milliseconds; the clock runs in seconds.
    void touch(const Touch& touch) override;
    void advanceTime(double elapsedMs) override;
    bool needsRedraw() const override;
    void render(Renderer& renderer) override;
    // Every change marks the stage and every animation is on its juggler.
    bool stillAfterRender() const override { return !needsRedraw(); }
    using Container::render;

    // A touch on nothing lands on the stage itself.
    DisplayObject* hitTest(const Point& local) override;

    // Something visible changed: the next frame draws.
    void markChanged() { _changed = true; }
    const Painter& painter() const { return _painter; }
    // The areas (stage units) the last frame redrew; one covering the stage
    // for a whole frame, none when nothing differed.
    const std::vector<Rectangle>& lastRedrawnAreas() const { return _redrawn; }

protected:
    Stage* asStage() override { return this; }

private:
    int _width, _height;
    Color _color;
    double _contentScaleFactor = 1;
    bool _changed = true;
    Juggler _juggler;
    Painter _painter;
    DrawList _draws, _lastDraws;
    const Renderer* _lastRenderer = nullptr;
    std::vector<Rectangle> _redrawn;
    std::map<std::int64_t, std::weak_ptr<DisplayObject>> _touchTargets;
};

}  // namespace platform
