/*
 * Asks the game engine for one page of levels at a time, paints it onto the level screen's buttons
 * and keeps the answer in _levelPageData. The other actions work from that stored page: a tap
 * finds its level index in it, the arrows count from its page number, and the return from a level
 * asks for the same page again. Until a first getLevel has succeeded there is no stored page, and
 * taps and arrows do nothing.
 */
#include "mahjong/controller/ChooseLevelController.h"

#include <string>

#include "mahjong/model/domain/MahjongCommands.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "mahjong/view/components/GameScreenNames.h"

namespace mj {

namespace {

constexpr const char* PREVIOUS_PAGE_BUTTON = "previousPageButton";
constexpr const char* NEXT_PAGE_BUTTON = "nextPageButton";

// Slots count from 0, the layout's button names from 1: slot 0 is "levelButton1".
std::string levelButtonName(unsigned slot) { return "levelButton" + std::to_string(slot + 1); }

// The rewards and records may hold fewer entries than the page has levels, so an index past the
// end reads as 0. For values {3, 0}, index 0 gives 3, and indexes 1 and 2 both give 0.
template <class T>
double entryOrZero(const std::vector<T>& values, unsigned i) {
    return i < values.size() && values[i] != 0 ? static_cast<double>(values[i]) : 0;
}

}  // namespace

ChooseLevelController::ChooseLevelController(fw::GameEngine& game, MahjongGameController& mahjongGameController,
                                             MahjongGameTimerController& mahjongGameTimerController,
                                             LayoutComponentAccess& mahjongModesComponent,
                                             LayoutComponentAccess& mahjongLevelsComponent,
                                             LayoutComponentAccess& mahjongMainComponent)
    : _game(game),
      _mahjongGameController(mahjongGameController),
      _mahjongGameTimerController(mahjongGameTimerController),
      _mahjongModesComponent(mahjongModesComponent),
      _mahjongLevelsComponent(mahjongLevelsComponent),
      _mahjongMainComponent(mahjongMainComponent) {
    // The listeners capture this, so the controller must stay in place for as long as the level
    // screen can send taps.
    registerListenerForGuessClick();
}

void ChooseLevelController::registerListenerForGuessClick() {
    // Each listener holds its own copy of the slot number and looks the level up at the tap, so
    // turning the page needs no new registration.
    for (unsigned slot = 0; slot < LevelPageData::LEVELS_PER_PAGE; ++slot) {
        _mahjongLevelsComponent.registerClickListener(levelButtonName(slot), [this, slot] { chooseLevel(slot); });
    }
    _mahjongLevelsComponent.registerClickListener("backToModesButton", [this] { backToModes(); });
    _mahjongLevelsComponent.registerClickListener(NEXT_PAGE_BUTTON, [this] { turnPage(+1); });
    _mahjongLevelsComponent.registerClickListener(PREVIOUS_PAGE_BUTTON, [this] { turnPage(-1); });
}

void ChooseLevelController::showWhereThePlayerIs(const LevelPageData& page) {
    const fw::Value mode = _game.read(MahjongProperty::MODE);
    _mahjongLevelsComponent.setText(MODE_NAME_TEXT, mode.isText() ? mode.asText() : "");
    _mahjongLevelsComponent.setText(
        PAGE_TEXT, "page " + std::to_string(page.currentPage) + " / " + std::to_string(page.numberOfPages));
}

void ChooseLevelController::getLevel(int pageIndex) {
    const fw::Value answer =
        _game.process(fw::GameCommand(MahjongCommands::GET_LEVELS, {{MahjongCommands::Key::PAGE_INDEX, pageIndex}}))
            .get(MahjongCommands::Key::LEVEL_PAGE_DATA);
    // Without page data nothing is stored or repainted, so the buttons and the stored page still
    // belong together.
    if (!answer.isObject<LevelPageData>()) return;
    // Stored before painting, so that page refers to the member and outlives the answer.
    _levelPageData = answer.as<LevelPageData>();
    const LevelPageData& page = *_levelPageData;

    // Pages count from 1, so a mode with a single page shows neither arrow. turnPage checks no
    // bounds itself and relies on this.
    _mahjongLevelsComponent.setVisible(PREVIOUS_PAGE_BUTTON, page.currentPage != 1);
    _mahjongLevelsComponent.setVisible(NEXT_PAGE_BUTTON, page.currentPage != page.numberOfPages);
    showWhereThePlayerIs(page);

    const auto face = _mahjongLevelsComponent.texture(LEVEL_BUTTON_TEXTURE);
    const auto emptyStar = _mahjongLevelsComponent.texture(EMPTY_STAR_TEXTURE);
    const auto fullStar = _mahjongLevelsComponent.texture(FULL_STAR_TEXTURE);
    const auto lockedFace = _mahjongLevelsComponent.texture(LEVEL_BUTTON_LOCKED_TEXTURE);
    // The same buttons serve every page, so all slots are set, not just the filled ones. On a page
    // with two levels, slots 0 and 1 get theirs and the rest are cleared and locked, or they would
    // still show the page before.
    for (unsigned slot = 0; slot < LevelPageData::LEVELS_PER_PAGE; ++slot) {
        LevelButtonAccess& button = _mahjongLevelsComponent.levelButton(levelButtonName(slot));
        button.setTextures(face, emptyStar, fullStar, lockedFace);
        if (slot < page.levelIndexes.size()) {
            // Level indexes count from 0, the numbers on the buttons from 1: index 6 reads as 7.
            button.setLevel(page.levelIndexes[slot] + 1);
            button.setReward(entryOrZero(page.levelRewards, slot));
            button.setRecord(entryOrZero(page.levelRecords, slot));
            button.setLocked(false);
        } else {
            button.setReward(0);
            button.setRecord(0);
            button.setLocked(true);
        }
    }
}

void ChooseLevelController::chooseLevel(unsigned slot) {
    // A locked button takes no taps, so the slot holds a level.
    if (!_levelPageData || slot >= _levelPageData->levelIndexes.size()) return;
    const int levelIndex = _levelPageData->levelIndexes[slot];
    _mahjongLevelsComponent.setVisible(false);
    _mahjongMainComponent.setVisible(true);
    _mahjongGameController.startLevel(levelIndex);
}

void ChooseLevelController::backToModes() {
    _mahjongLevelsComponent.setVisible(false);
    _mahjongModesComponent.setVisible(true);
    // The listener is optional, and calling an empty std::function would throw.
    if (_modesShown) _modesShown();
}

void ChooseLevelController::turnPage(int by) {
    if (_levelPageData) getLevel(static_cast<int>(_levelPageData->currentPage) + by);
}

void ChooseLevelController::backToLevels() {
    _mahjongGameTimerController.reset();
    _mahjongGameController.resetComponent();
    _mahjongLevelsComponent.setVisible(true);
    _mahjongMainComponent.setVisible(false);
    // Asked for again rather than repainted from the stored copy, so that a record set in the
    // level just left shows up.
    if (_levelPageData) getLevel(static_cast<int>(_levelPageData->currentPage));
    // Pausing hides these two inside the main component. They are shown again here because
    // chooseLevel shows just the main component, and the next level would otherwise start with its
    // board and bar hidden.
    _mahjongMainComponent.setVisible(GameScreenNames::MAHJONG_CONTAINER, true);
    _mahjongMainComponent.setVisible(GameScreenNames::SMALL_BUTTONS_CONTAINER, true);
}

}  // namespace mj
