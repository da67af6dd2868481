#pragma once
// The names of the commands the controllers send to the model, with their
// argument and result keys.

namespace mj {

class MahjongCommands {
public:
    static constexpr const char* SET_MODE = "setMode";              // mode -> mode
    static constexpr const char* GET_LEVELS = "getLevels";          // pageIndex -> levelPageData
    static constexpr const char* IS_FIRST_GAME = "isFirstGame";     // -> isFirstGame
    static constexpr const char* START_LEVEL = "startLevel";        // levelIndex -> level, mode
    static constexpr const char* LEVEL_COMPLETED = "levelCompleted";  // levelIndex, totalTime -> nextLevel, result
    static constexpr const char* LEVEL_FAILED = "levelFailed";      // levelIndex -> result
};

}  // namespace mj
