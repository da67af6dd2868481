#pragma once
// The line that tells the player that records cannot be saved, and why: on
// the mode screen while saves fail, and in the completed popup in place of
// "New record!" when the record could not be kept. Hidden while saving
// works, so the screens are as designed then.

#include <string>

namespace mj {

struct SavingNotice {
    static constexpr const char* MODE_SCREEN = "savingNotice";

    static std::string text(const std::string& reason) { return "Records can't be saved: " + reason; }
};

}  // namespace mj
