#pragma once
// Key presses as the device runtime reports them, for the game's shortcuts.
// Everything happens on the event loop. Keys the runtime acts on itself
// (full screen) never arrive here.
//
//   auto keys = platform::KeyboardInput::instance().onKeyDown([](const platform::KeyPress& key) {
//       if (key.ctrl && key.key == "Z") undo();
//   });

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/loop/Subscription.h"

namespace platform {

struct KeyPress {
    // Letters and digits as capitals ("Z", "7"), other keys by name
    // ("Escape", "Return", "F11").
    std::string key;
    bool ctrl = false, alt = false, shift = false;
};

class KeyboardInput {
public:
    // The process's one keyboard.
    static KeyboardInput& instance();

    Subscription onKeyDown(std::function<void(const KeyPress&)> listener);
    // The runtime's side: one call per press, repeats of a held key left out.
    void keyDown(const KeyPress& key);

private:
    std::uint64_t _nextId = 1;
    // Weakly shared with the subscriptions, as in AppLifecycle: a listener
    // ending after the keyboard at process exit finds the list gone.
    std::shared_ptr<std::map<std::uint64_t, std::shared_ptr<std::function<void(const KeyPress&)>>>> _listeners =
        std::make_shared<std::map<std::uint64_t, std::shared_ptr<std::function<void(const KeyPress&)>>>>();
};

}  // namespace platform
