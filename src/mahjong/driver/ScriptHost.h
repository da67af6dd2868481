#pragma once
// What a scripted run needs of the runtime it drives: virtual time, touches
// through the normal input path, pictures of the current frame, and the
// application's lifecycle notifications. The headless runtime serves it
// (src/app/HeadlessHost.h).

#include <filesystem>
#include <string>

#include "platform/input/Touch.h"
#include "platform/loop/Letterbox.h"

namespace mj {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // Lets ms pass, delivering every timer tick and frame on the way in order.
    virtual void advance(double ms) = 0;
    // One finger at stage coordinates, handled before this returns.
    virtual void touch(platform::TouchPhase phase, float x, float y) = 0;
    // The current frame as a PNG file.
    virtual void screenshot(const std::filesystem::path& file) = 0;
    // The application leaves (false) or regains (true) the foreground, as
    // the device reports it.
    virtual void setActive(bool active) = 0;
    // Whether the run was asked to end (a signal): the driver stops between
    // steps, and a long advance between its seconds.
    virtual bool stopRequested() const { return false; }
    // The window's close button; true when the runtime took it as its end
    // (a host without a window has none).
    virtual bool close() { return false; }
    // The window is dragged to width × height pixels.
    virtual void resize(int width, int height) = 0;
    // One press of a key: "Escape", "h", "ctrl+z", "alt+Return"; throws
    // std::invalid_argument for a name the keyboard has no key for.
    virtual void key(const std::string& name) = 0;
    // The window's size in pixels, and how the stage sits in it.
    virtual int windowWidth() const = 0;
    virtual int windowHeight() const = 0;
    virtual platform::Letterbox letterbox() const = 0;
};

}  // namespace mj
