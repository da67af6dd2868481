#pragma once
// The four ways to play the catalogue; each keeps its own level order and records.

#include <array>
#include <string_view>

namespace mj {

class MahjongGameModes {
public:
    static constexpr std::string_view NORMAL = "NORMAL";
    static constexpr std::string_view RACE = "RACE";
    static constexpr std::string_view CHASE = "CHASE";
    static constexpr std::string_view MEMORY = "MEMORY";

    // The seconds a RACE level gives.
    static constexpr int RACE_SECONDS = 300;

    static constexpr std::array<std::string_view, 4> ALL = {NORMAL, RACE, CHASE, MEMORY};

    static constexpr bool isMode(std::string_view name) {
        for (auto mode : ALL) {
            if (mode == name) return true;
        }
        return false;
    }
};

}  // namespace mj
