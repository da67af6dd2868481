/*
 * Carries out the script driver's calls against a headless runtime it borrows. Time, touches,
 * screenshots and resizes go straight to that runtime, while lifecycle changes, quitting and keys
 * are pushed onto SDL's queue and then processed before the call returns. The runtime must
 * therefore outlive the host.
 */
#pragma once
// The headless runtime as the script driver's host. Lifecycle changes travel
// as the SDL application events a phone sends, through the same router as
// on a device.

#include <SDL.h>

#include <cctype>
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
        push(e);
        _runtime.processEvents();
    }
    // Reports what the runtime decided once the quit event was handled, not merely that it was
    // sent.
    bool close() override {
        SDL_Event e{};
        e.type = SDL_QUIT;
        push(e);
        _runtime.processEvents();
        return _runtime.closed();
    }
    bool stopRequested() const override { return _stopRequested(); }
    void resize(int width, int height) override { _runtime.resizeWindow(width, height); }
    // Modifiers exist only in the event's own mod field; SDL's global keyboard state is not
    // changed by pushed events.
    void key(const std::string& name) override {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        std::string rest = name;
        // A plus sign in last place is the key itself, not a separator: "ctrl++" strips "ctrl" and
        // leaves "+", while "ctrl+shift+z" leaves "z" with both modifiers set. A leading plus
        // before other text gives an empty modifier and throws.
        for (std::size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
            const std::string modifier = lower(rest.substr(0, plus));
            if (modifier == "ctrl") e.key.keysym.mod |= KMOD_LCTRL;
            else if (modifier == "alt") e.key.keysym.mod |= KMOD_LALT;
            else if (modifier == "shift") e.key.keysym.mod |= KMOD_LSHIFT;
            else throw std::invalid_argument("Unknown key: " + name);
            rest = rest.substr(plus + 1);
        }
        e.key.keysym.sym = SDL_GetKeyFromName(rest.c_str());
        if (e.key.keysym.sym == SDLK_UNKNOWN) throw std::invalid_argument("Unknown key: " + name);
        e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
        push(e);
        // SDL copied the press when it was pushed, so the same struct can serve as the release,
        // keeping key and modifiers identical.
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        push(e);
        _runtime.processEvents();
    }
    int windowWidth() const override { return _runtime.windowWidth(); }
    int windowHeight() const override { return _runtime.windowHeight(); }
    platform::Letterbox letterbox() const override { return _runtime.sdlRenderer().letterbox(); }

private:
    static std::string lower(std::string text) {
        // The cast matters because tolower is undefined for negative char values.
        for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    static void push(SDL_Event& e) {
        // Only a negative result is an error; SDL returns 0 when an event filter drops the event,
        // and that passes silently.
        if (SDL_PushEvent(&e) < 0) throw std::runtime_error(std::string("cannot send the event: ") + SDL_GetError());
    }

    // The script's one finger.
    static constexpr std::int64_t FINGER = 1;

    platform::HeadlessRuntime& _runtime;
    std::function<bool()> _stopRequested;
};

}  // namespace app
