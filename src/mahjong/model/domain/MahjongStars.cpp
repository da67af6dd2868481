#include "mahjong/model/domain/MahjongStars.h"

#include "mahjong/model/domain/MahjongGameModes.h"

namespace mj {

namespace {

struct Bounds {
    std::string_view mode;
    double threeStars;  // at most this many seconds
    double twoStars;
};

// MEMORY hides the faces and RACE is against a five-minute clock, so each
// mode has its own idea of a fast time.
constexpr Bounds BOUNDS[] = {
    {MahjongGameModes::NORMAL, 300, 600},
    {MahjongGameModes::CHASE, 300, 600},
    {MahjongGameModes::MEMORY, 600, 1200},
    {MahjongGameModes::RACE, 180, 240},
};

}  // namespace

int MahjongStars::forTime(std::string_view mode, double seconds) {
    for (const auto& b : BOUNDS) {
        if (b.mode != mode) continue;
        if (seconds <= b.threeStars) return 3;
        if (seconds <= b.twoStars) return 2;
        return 1;
    }
    return -1;
}

}  // namespace mj
