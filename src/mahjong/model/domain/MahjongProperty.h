#pragma once
// Names in the local store and in the game state.

namespace mj {

class MahjongProperty {
public:
    static constexpr const char* GAME_STORAGE_REFERENCE = "mahjong";
    static constexpr const char* GAME_STATE_STORAGE_REFERENCE = "mahjong_state_storage_reference";
    static constexpr const char* GAME_STATISTICS_STORAGE_REFERENCE = "mahjong_statistics_storage_reference";
    static constexpr const char* GAME_LEVELS_STORAGE_REFERENCE = "mahjong_levels_storage_reference";
    static constexpr const char* MODE = "MODE";
    static constexpr const char* NORMAL_GAMES_RESULT = "NORMAL_GAMES_RESULT";
    static constexpr const char* RACE_GAMES_RESULT = "RACE_GAMES_RESULT";
    static constexpr const char* CHASE_GAMES_RESULT = "CHASE_GAMES_RESULT";
    static constexpr const char* MEMORY_GAMES_RESULT = "MEMORY_GAMES_RESULT";
    // The first-game flag: absent until the first level is started.
    static constexpr const char* IS_FIRST_GAME = "isFirstGame";
    // The winnable-deals setting: the boolean true when on; anything else is off.
    static constexpr const char* WINNABLE_DEALS = "winnableDeals";
    // The modes whose help has opened by itself: a map of mode name to true.
    static constexpr const char* MODE_HELP_SHOWN = "modeHelpShown";
    // The level in progress, kept so that it survives the process; null or
    // absent when there is none.
    static constexpr const char* SAVED_LEVEL = "savedLevel";
};

}  // namespace mj
