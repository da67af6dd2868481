/*
 * Shows the help pages and moves between them. Two tables of names drive the flow: the constructor
 * turns every row into a click listener, and a click then either closes a page or swaps it for
 * another in the popup queue. Opening the help stores a flag that page turns leave alone, and
 * closing reads it to decide whether the clock starts and the board and button bar come back.
 * Another page for a listed mode needs table rows, while another mode also needs a case in
 * firstPage().
 */
#include "mahjong/controller/InfoPopupController.h"

#include <string>

#include "mahjong/view/components/GameScreenNames.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "mahjong/model/domain/MahjongProperty.h"

namespace mj {

namespace {

constexpr const char* BUTTON_INFO_POPUP = "buttonInfoPopup";

struct Page {
    const char* page;
    const char* closeButton;
};
// A popup may have several rows, one per button that closes it: the buttons popup goes away in the
// same way through its close button and its play button.
constexpr Page CLOSE_BUTTONS[] = {
    {"normalModeInfoPopupPage1", "normalModeInfoPopupPage1CloseButtons"},
    {"normalModeInfoPopupPage2", "normalModeInfoPopupPage2CloseButtons"},
    {"normalModeInfoPopupPage3", "normalModeInfoPopupPage3CloseButtons"},
    {"normalModeInfoPopupPage4", "normalModeInfoPopupPage4CloseButtons"},
    {"raceModeInfoPopupPage1", "raceModeInfoPopupPage1CloseButtons"},
    {"raceModeInfoPopupPage2", "raceModeInfoPopupPage2CloseButtons"},
    {"chaseModeInfoPopupPage1", "chaseModeInfoPopupPage1CloseButtons"},
    {"chaseModeInfoPopupPage2", "chaseModeInfoPopupPage2CloseButtons"},
    {"memoryModeInfoPopupPage1", "memoryModeInfoPopupPage1CloseButtons"},
    {"memoryModeInfoPopupPage2", "memoryModeInfoPopupPage2CloseButtons"},
    {"memoryModeInfoPopupPage3", "memoryModeInfoPopupPage3CloseButtons"},
    {BUTTON_INFO_POPUP, "buttonInfoPopupCloseButtons"},
    {BUTTON_INFO_POPUP, "buttonInfoPopupPlayButton"},
};

struct Turn {
    const char* button;
    const char* from;
    const char* to;
};
// The two OpenNormalInfo rows lead from the race and chase pages into the normal ones, and no row
// leads back, so a player who follows them can only page through the normal help or close it.
constexpr Turn PAGE_BUTTONS[] = {
    {"normalModeInfoPopupPage1NextButton", "normalModeInfoPopupPage1", "normalModeInfoPopupPage2"},
    {"normalModeInfoPopupPage2BackButton", "normalModeInfoPopupPage2", "normalModeInfoPopupPage1"},
    {"normalModeInfoPopupPage2NextButton", "normalModeInfoPopupPage2", "normalModeInfoPopupPage3"},
    {"normalModeInfoPopupPage3BackButton", "normalModeInfoPopupPage3", "normalModeInfoPopupPage2"},
    {"normalModeInfoPopupPage3NextButton", "normalModeInfoPopupPage3", "normalModeInfoPopupPage4"},
    {"normalModeInfoPopupPage4BackButton", "normalModeInfoPopupPage4", "normalModeInfoPopupPage3"},
    {"raceModeInfoPopupPage1NextButton", "raceModeInfoPopupPage1", "raceModeInfoPopupPage2"},
    {"raceModeInfoPopupPage2BackButton", "raceModeInfoPopupPage2", "raceModeInfoPopupPage1"},
    {"raceModeInfoPopupPage1OpenNormalInfo", "raceModeInfoPopupPage1", "normalModeInfoPopupPage1"},
    {"chaseModeInfoPopupPage1NextButton", "chaseModeInfoPopupPage1", "chaseModeInfoPopupPage2"},
    {"chaseModeInfoPopupPage2BackButton", "chaseModeInfoPopupPage2", "chaseModeInfoPopupPage1"},
    {"chaseModeInfoPopupPage1OpenNormalInfo", "chaseModeInfoPopupPage1", "normalModeInfoPopupPage1"},
    {"memoryModeInfoPopupPage1NextButton", "memoryModeInfoPopupPage1", "memoryModeInfoPopupPage2"},
    {"memoryModeInfoPopupPage2BackButton", "memoryModeInfoPopupPage2", "memoryModeInfoPopupPage1"},
    {"memoryModeInfoPopupPage2NextButton", "memoryModeInfoPopupPage2", "memoryModeInfoPopupPage3"},
    {"memoryModeInfoPopupPage3BackButton", "memoryModeInfoPopupPage3", "memoryModeInfoPopupPage2"},
};

// The result points to a string literal, so it stays valid after the mode text passed in is gone.
// Null stands for a mode without pages, and the caller must test for it.
const char* firstPage(std::string_view mode) {
    if (mode == MahjongGameModes::NORMAL) return "normalModeInfoPopupPage1";
    if (mode == MahjongGameModes::RACE) return "raceModeInfoPopupPage1";
    if (mode == MahjongGameModes::CHASE) return "chaseModeInfoPopupPage1";
    if (mode == MahjongGameModes::MEMORY) return "memoryModeInfoPopupPage1";
    return nullptr;
}

}  // namespace

InfoPopupController::InfoPopupController(fw::GameEngine& game, MahjongGameTimerController& mahjongGameTimerController,
                                         LayoutComponentAccess& mahjongMainComponent,
                                         LayoutComponentAccess& mahjongGamePopups)
    : _game(game),
      _mahjongGameTimerController(mahjongGameTimerController),
      _mahjongMainComponent(mahjongMainComponent),
      _mahjongGamePopups(mahjongGamePopups) {
    registerListenerForGuessClick();
}

void InfoPopupController::openInfo(bool timerShouldStart) {
    _timerShouldStart = timerShouldStart;
    if (const char* page = firstPage(_game.read(MahjongProperty::MODE).toText())) {
        _mahjongGamePopups.addPopupToQueue(page);
    }
}

void InfoPopupController::openButtonsInfo(bool timerShouldStart) {
    _timerShouldStart = timerShouldStart;
    _mahjongGamePopups.addPopupToQueue(BUTTON_INFO_POPUP);
}

void InfoPopupController::registerListenerForGuessClick() {
    // The lambdas copy the name pointers out of the row and hold this, so the controller must stay
    // alive for as long as these buttons can be clicked.
    for (const Page& p : CLOSE_BUTTONS) {
        _mahjongGamePopups.registerClickListener(p.closeButton, [this, page = p.page] { close(page); });
    }
    for (const Turn& t : PAGE_BUTTONS) {
        _mahjongGamePopups.registerClickListener(t.button, [this, from = t.from, to = t.to] { turn(from, to); });
    }
}

void InfoPopupController::close(const char* page) {
    _mahjongGamePopups.removePopupFromQueue(page);
    startTimerAndShowGame();
}

// Does not go through startTimerAndShowGame(), so the clock stays as it is between pages. For
// example, after openInfo(true) in race mode, turning to normalModeInfoPopupPage1 and closing it
// there still starts the timer, because the flag is still true.
void InfoPopupController::turn(const char* from, const char* to) {
    _mahjongGamePopups.removePopupFromQueue(from);
    _mahjongGamePopups.addPopupToQueue(to);
}

void InfoPopupController::startTimerAndShowGame() {
    // With the flag false, the clock and the game screen are left as they were. The flag is not
    // cleared after use, since each opening overwrites it.
    if (!_timerShouldStart) return;
    _mahjongGameTimerController.start();
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, true);
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, true);
}

}  // namespace mj
