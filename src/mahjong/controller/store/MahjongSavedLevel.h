#pragma once
// A level in progress as the store keeps it: its mode and level, the clock's
// count and its board. Its store form is a map of plain numbers and texts,
// and reading one back checks it against the level catalogue of this build
// before anything is made from it, since the value may come from an older
// build, a damaged store or a hostile hand.

#include <string>

#include "framework/core/Value.h"
#include "mahjong/board/MahjongBoardSnapshot.h"
#include "mahjong/model/domain/MahjongLevel.h"

namespace mj {

struct MahjongSavedLevel {
    // Raised when the store form changes; older forms are discarded.
    static constexpr int VERSION = 1;
    // The clock's count stays below 100 hours, the largest the clock shows.
    static constexpr int MAX_SECONDS = 100 * 3600 - 1;

    std::string mode;
    int level = 0;
    // The clock's count: elapsed seconds and penalties (RACE shows what is
    // left of its time, CHASE's beat is the count's remainder).
    int seconds = 0;
    MahjongBoardSnapshot board;

    fw::Value toValue() const;
    // Fails with std::invalid_argument, saying why, for anything that is not
    // a level of this catalogue in a state its play can reach: an unknown
    // mode or level, a layout that has changed since, faces out of range,
    // tiles off the layout or missing from it, removed pairs that could not
    // have been removed, a clock out of range, a missing or ill-formed part.
    static MahjongSavedLevel fromValue(const fw::Value& value);

    // The catalogue's level; the mode and level must be valid.
    const MahjongLevel& catalogueLevel() const;

    friend bool operator==(const MahjongSavedLevel&, const MahjongSavedLevel&) = default;
};

}  // namespace mj
