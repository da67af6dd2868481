#pragma once
// The headless runtime as the script driver's host. Lifecycle changes travel
// as the SDL application events a phone sends, through the same router as
// on a device.

#include <SDL.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "mahjong/driver/ScriptHost.h"
#include "platform/sdl/HeadlessRuntime.h"

namespace app {

class HeadlessHost final : public mj::ScriptHost {
public:
    explicit HeadlessHost(platform::HeadlessRuntime& runtime,
                          std::function<bool()> stopRequested = [] { return false; })
        : _runtime(runtime), _stopRequested(std::move(stopRequested)) {}

    void advance(double ms) override { _runtime.advance(ms); }
    void touch(platform::TouchPhase phase, float x, float y) override { _runtime.injectTouch(FINGER, phase, x, y); }
    void screenshot(const std::filesystem::path& file) override { _runtime.screenshot(file); }
    void setActive(bool active) override {
        SDL_Event e{};
        e.type = active ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_DIDENTERBACKGROUND;
        if (SDL_PushEvent(&e) < 0) throw std::runtime_error(std::string("cannot send the event: ") + SDL_GetError());
        _runtime.processEvents();
    }
    bool stopRequested() const override { return _stopRequested(); }

private:
    // The script's one finger.
    static constexpr std::int64_t FINGER = 1;

    platform::HeadlessRuntime& _runtime;
    std::function<bool()> _stopRequested;
};

}  // namespace app
