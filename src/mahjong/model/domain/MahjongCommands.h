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

    // The argument and result keys of the commands above.
    struct Key {
        static constexpr const char* MODE = "mode";
        static constexpr const char* PAGE_INDEX = "pageIndex";
        static constexpr const char* LEVEL_PAGE_DATA = "levelPageData";
        static constexpr const char* IS_FIRST_GAME = "isFirstGame";
        static constexpr const char* LEVEL_INDEX = "levelIndex";
        static constexpr const char* LEVEL = "level";
        static constexpr const char* TOTAL_TIME = "totalTime";
        static constexpr const char* NEXT_LEVEL = "nextLevel";
        static constexpr const char* RESULT = "result";
        // Inside "result".
        static constexpr const char* CURRENT_TIME = "currentTime";
        static constexpr const char* RECORD_TIME = "recordTime";
        static constexpr const char* IS_NEW_RECORD = "isNewRecord";
        static constexpr const char* STARS = "stars";
        static constexpr const char* PREVIOUS_RECORD_TIME = "previousRecordTime";
        // Why the new record could not be kept; only when it could not.
        static constexpr const char* SAVING_PROBLEM = "savingProblem";
    };
};

}  // namespace mj
