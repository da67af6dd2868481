#pragma once
// Controls of the game screen that several controllers reach by name.

namespace mj {

struct GameScreenNames {
    // The board container: tile views only.
    static constexpr const char* MAHJONG_CONTAINER = "mahjongContainer";
    // The in-game button bar.
    static constexpr const char* SMALL_BUTTONS_CONTAINER = "smallButtonsContainer";
    static constexpr const char* GAME_SCREEN_TITLE = "gameScreenTitle";
    static constexpr const char* TIMER = "timer";
    // Under the title: "Tiles 144" and "Moves 12" of the running level.
    static constexpr const char* TILES_LEFT_TEXT = "tilesLeftText";
    static constexpr const char* MOVES_AVAILABLE_TEXT = "movesAvailableText";
};

}  // namespace mj
