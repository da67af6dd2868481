#include "platform/files/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

std::optional<std::string> BrowserStorage::problem() {
#ifdef __EMSCRIPTEN__
    // Asked when a screen shows it, never per frame.
    const char* text = emscripten_run_script_string(
        "(typeof Module !== 'undefined' && Module.mahjongStore && Module.mahjongStore.problem) || ''");
    if (text && *text) return std::string(text);
#endif
    return std::nullopt;
}

}  // namespace platform
