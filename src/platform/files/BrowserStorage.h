#pragma once
// What the page says about keeping the data folder. In the browser the
// folder lives in memory and the page copies it to the browser's storage
// (web/pre.js), which may be unable to: no storage at all, a first read that
// failed (nothing is then written over it), the game open in another tab,
// writes the browser keeps refusing. Elsewhere the folder is the disk's and
// there is nothing to say.

#include <optional>
#include <string>

namespace platform {

class BrowserStorage {
public:
    // A few words for the player ("the game is open in another tab"), or
    // none while what is written is kept.
    static std::optional<std::string> problem();
};

}  // namespace platform
