#pragma once

#include <string_view>

namespace mj {

// The stars a completion time earns: 3, 2 or 1 by the mode's bounds; -1 for
// a name that is not a mode.
class MahjongStars {
public:
    static int forTime(std::string_view mode, double seconds);
};

}  // namespace mj
