#pragma once
// The page as the script driver's host, for the browser test: the driver
// answers what the game shows and where, and a tap it makes is not injected
// but handed to the page, which taps there with a real touch. Time is the
// browser's own; there is no virtual time and no frame capture here (the
// browser takes screenshots), and the page's size and keys are the
// browser's too.

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "mahjong/driver/ScriptHost.h"
#include "platform/sdl/SdlRuntime.h"

namespace app {

class WebHost final : public mj::ScriptHost {
public:
    explicit WebHost(platform::SdlRuntime& runtime) : _runtime(runtime) {}

    void advance(double) override { throw std::runtime_error("advance: time passes on its own in the browser"); }
    void touch(platform::TouchPhase phase, float x, float y) override {
        if (phase == platform::TouchPhase::Began) _touches.push_back({{"x", x}, {"y", y}});
    }
    void screenshot(const std::filesystem::path&) override {
        throw std::runtime_error("screenshot: the browser takes them");
    }
    void setActive(bool active) override {
        SDL_Event e{};
        e.type = active ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_DIDENTERBACKGROUND;
        if (SDL_PushEvent(&e) < 0) throw std::runtime_error(std::string("cannot send the event: ") + SDL_GetError());
    }

    void resize(int, int) override { throw std::runtime_error("resize: the browser's window decides"); }
    void key(const std::string&) override { throw std::runtime_error("key: the browser types the keys"); }
    int windowWidth() const override { return size().first; }
    int windowHeight() const override { return size().second; }
    platform::Letterbox letterbox() const override { return _runtime.sdlRenderer().letterbox(); }

    // The stage points of the taps asked for since the last call.
    nlohmann::json takeTouches() { return std::exchange(_touches, nlohmann::json::array()); }

private:
    std::pair<int, int> size() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(_runtime.window(), &w, &h);
        return {w, h};
    }

    platform::SdlRuntime& _runtime;
    nlohmann::json _touches = nlohmann::json::array();
};

}  // namespace app
