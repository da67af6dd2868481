// The game's layout document against every name, type and attribute that the
// screens, controllers and the popup queue rely on. A name missing here would
// otherwise fail only when a player reaches that screen or popup.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include "framework/view/layout/LayoutAttributes.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "mahjong/model/domain/MahjongStars.h"
#include "platform/xml/XmlDocument.h"

using fw::LayoutAttributes;
using fw::LayoutDefinition;
using platform::XmlElement;

namespace {

constexpr const char* SCREEN = "game";

// The tags the screens may use, apart from what stands directly inside buttons and text fields.
// The last test fails on any other tag, so a new element type has to be added here as well.
const std::set<std::string> ELEMENT_TYPES = {"image",      "sprite", "popupBackground",
                                             "scale9Image", "tiledImage", "button",
                                             "buttonWithScalableBackground", "textField", "movieClip"};

// Parses the document afresh for each test. The helpers look elements up by name at any depth, and
// the tests compare what they find with the names and types listed in this file.
class GameLayoutDocument : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(std::string(MAHJONG_SOURCE_DIR) + "/assets/layout/game.xml");
        // A fatal failure in SetUp keeps the test body from running, so an unreadable file is
        // reported as such and not as a series of missing elements.
        ASSERT_TRUE(file);
        std::stringstream text;
        text << file.rdbuf();
        _definition.parseLayoutFile(platform::XmlDocument::parse(text.str()).document());
    }

    // Every element below parent, in document order.
    static std::vector<XmlElement> descendants(const XmlElement& parent) {
        // Each child comes right before everything below it, so a parent holding B with a child C,
        // and then D, gives B, C, D. The parent itself is not in the list.
        std::vector<XmlElement> all;
        for (const XmlElement& child : parent.children()) {
            all.push_back(child);
            for (XmlElement& below : descendants(child)) all.push_back(std::move(below));
        }
        return all;
    }

    // Returns the first match in document order, at any depth, or an empty element if there is
    // none. An empty element tests as false, which is what the ASSERT_TRUE checks on the result
    // detect.
    static XmlElement findDescendant(const XmlElement& parent, const std::string& name) {
        for (const XmlElement& e : descendants(parent)) {
            if (fw::hasName(e, name)) return e;
        }
        return {};
    }

    // An element that the component build reaches: it and every sprite
    // between it and its component are included.
    static bool builtWithComponent(XmlElement element, const XmlElement& component) {
        // Climbs from the element to its component and gives up at the first one not marked
        // include. If the climb runs past the top without meeting the component, element ends up
        // empty and the final comparison is false.
        for (; element && element != component; element = element.parent()) {
            if (!LayoutAttributes::isTrue(element, "include")) return false;
        }
        return element == component;
    }

    // False in included or dynamic means that the property is not checked, not that it is
    // forbidden. The set in types lists the accepted tags.
    struct Required {
        std::string name;
        std::set<std::string> types;
        bool included;
        bool dynamic;
    };

    // A missing element ends this function at once through ASSERT_TRUE, so later entries of the
    // list are not looked at in that run. The other checks record a failure and go on.
    void expectComponent(const char* componentName, const std::vector<Required>& required) {
        XmlElement component = _definition.getComponentDefinition(SCREEN, componentName);
        for (const Required& r : required) {
            SCOPED_TRACE(std::string(componentName) + "/" + r.name);
            XmlElement element = findDescendant(component, r.name);
            ASSERT_TRUE(element) << "missing";
            EXPECT_TRUE(r.types.count(element.tag())) << "type " << element.tag();
            if (r.included) {
                EXPECT_TRUE(builtWithComponent(element, component)) << "not built with its component";
            }
            if (r.dynamic) {
                EXPECT_TRUE(LayoutAttributes::isTrue(element, "dynamic")) << "not dynamic";
            }
        }
    }

    LayoutDefinition _definition;
};

const std::set<std::string> BUTTON = {"button"};
const std::set<std::string> ANY_BUTTON = {"button", "buttonWithScalableBackground"};
const std::set<std::string> IMAGE = {"image"};
const std::set<std::string> SPRITE = {"sprite"};
const std::set<std::string> TEXT = {"textField"};

// The popups and what each holds: buttons, then other elements by type.
struct Popup {
    std::string name;
    std::vector<std::string> buttons;
    // Maps each name to its accepted tags. Unlike the buttons, of which only some must be dynamic,
    // every element listed here must be.
    std::map<std::string, std::set<std::string>> others;
};

// The popup test walks this table and looks each entry up in the document, not the other way
// round, so a popup added to the document has its controls checked by name only once it is listed
// here.
std::vector<Popup> popups() {
    std::vector<Popup> all = {
        {"levelCompleted",
         {"levelCompletedBackToMenuButtons", "levelCompletedRestartButtons", "levelCompletedNextLevelButtons",
          "levelCompletedInfoButtons", "levelCompletedSoundOnButtons", "levelCompletedSoundOffButtons"},
         {{"levelCompletedTimeTextField", TEXT},
          {"levelCompletedBestTimeTextField", TEXT},
          {"levelCompletedNewRecord", SPRITE},
          {"levelCompletedNotNewRecord", SPRITE},
          {"levelCompletedStar1", IMAGE},
          {"levelCompletedStar2", IMAGE},
          {"levelCompletedStar3", IMAGE}}},
        {"levelFailedPopup",
         {"levelFailedPopupBackToMenuButtons", "levelFailedPopupRestartButtons", "levelFailedPopupInfoButtons",
          "levelFailedPopupSoundOnButtons", "levelFailedPopupSoundOffButtons"},
         {{"levelFailedPopupTextField", TEXT}}},
        {"noMoreTime",
         {"noMoreTimeRestartButtons", "noMoreTimeBackToMenuButtons", "noMoreTimeInfoButtons",
          "noMoreTimeSoundOnButtons", "noMoreTimeSoundOffButtons"},
         {{"noMoreTimeTextField", TEXT}}},
        {"noMoreMoves",
         {"noMoreMovesRestartButtons", "noMoreMovesBackToMenuButtons", "noMoreMovesYesButton", "noMoreMovesNoButton",
          "noMoreMovesInfoButtons", "noMoreMovesSoundOnButtons", "noMoreMovesSoundOffButtons"},
         {}},
        {"gamePausedPopup",
         {"gamePausedPopupBackToMenuButtons", "gamePausedPopupRestartButtons", "gamePausedPopupPlayButtons",
          "gamePausedPopupInfoButtons", "gamePausedPopupSoundOnButtons", "gamePausedPopupSoundOffButtons"},
         {}},
        {"buttonInfoPopup", {"buttonInfoPopupCloseButtons", "buttonInfoPopupPlayButton"}, {}},
    };
    Popup achievements{"achievementsPopup", {"achievementsPopupCloseButtons"}, {}};
    for (int row = 1; row <= 4; ++row) {
        achievements.others.emplace("achievementsPopupEarned" + std::to_string(row), SPRITE);
        achievements.others.emplace("achievementsPopupNotEarned" + std::to_string(row), SPRITE);
    }
    all.push_back(achievements);
    // Help pages: a close button on each, next on all but the last page,
    // back on all but the first; race and chase open the normal pages.
    const std::pair<std::string, int> modes[] = {{"normal", 4}, {"race", 2}, {"chase", 2}, {"memory", 3}};
    for (const auto& [mode, pages] : modes) {
        for (int page = 1; page <= pages; ++page) {
            // The page name is also the prefix of its buttons. For race, page 1 gets the close
            // button, the next button and raceModeInfoPopupPage1OpenNormalInfo, and page 2 the
            // close and back buttons; page 2 of normal has close, next and back.
            Popup p{mode + "ModeInfoPopupPage" + std::to_string(page), {}, {}};
            p.buttons.push_back(p.name + "CloseButtons");
            if (page < pages) p.buttons.push_back(p.name + "NextButton");
            if (page > 1) p.buttons.push_back(p.name + "BackButton");
            if (page == 1 && (mode == "race" || mode == "chase")) p.buttons.push_back(p.name + "OpenNormalInfo");
            all.push_back(p);
        }
    }
    return all;
}

}  // namespace

TEST_F(GameLayoutDocument, ModeScreenHasItsBackgroundAndTheFourModeButtons) {
    expectComponent("modeScreen", {{"Background", IMAGE, true, true},
                                   {"normalModeButton", BUTTON, true, false},
                                   {"raceModeButton", BUTTON, true, false},
                                   {"chaseModeButton", BUTTON, true, false},
                                   {"memoryModeButton", BUTTON, true, false}});
}

TEST_F(GameLayoutDocument, LevelScreenHasSixLevelButtonsArrowsAndBack) {
    std::vector<Required> required = {{"LevelsBackground", IMAGE, true, true},
                                      {"previousPageButton", BUTTON, true, true},
                                      {"nextPageButton", BUTTON, true, true},
                                      {"backToModesButton", BUTTON, true, false},
                                      {"levelScreenModeName", TEXT, true, true},
                                      {"levelScreenPage", TEXT, true, true}};
    XmlElement component = _definition.getComponentDefinition(SCREEN, "levelScreen");
    // Six buttons, one for each level a page holds. They are sprite elements with a class
    // attribute, and expectComponent looks at neither class nor touchable, so both are checked
    // here.
    for (int i = 1; i <= 6; ++i) {
        std::string name = "levelButton" + std::to_string(i);
        required.push_back({name, SPRITE, true, true});
        XmlElement button = findDescendant(component, name);
        EXPECT_EQ(button.attribute("class"), "LevelButtons") << name;
        EXPECT_TRUE(LayoutAttributes::flag(button, "touchable", false)) << name;
    }
    expectComponent("levelScreen", required);
}

TEST_F(GameLayoutDocument, GameScreenHasBoardButtonBarClockAndTitle) {
    std::vector<Required> required = {{"MainBackground", IMAGE, true, true},
                                      {"mahjongContainer", SPRITE, true, true},
                                      {"smallButtonsContainer", SPRITE, true, true},
                                      {"timer", TEXT, true, true},
                                      {"gameScreenTitle", TEXT, true, true},
                                      {"tilesLeftText", TEXT, true, true},
                                      {"movesAvailableText", TEXT, true, true}};
    for (const char* name : {"smallRestartButton", "smallPauseButton", "smallUndoButton", "smallNextStepButton",
                             "smallShuffleButton", "smallAchievementsButton", "smallInfoButton", "smallRedoButton"}) {
        required.push_back({name, BUTTON, true, true});
    }
    expectComponent("gameScreen", required);
    XmlElement component = _definition.getComponentDefinition(SCREEN, "gameScreen");
    // A tap reaches what lies inside a sprite only if the sprite itself is touchable, so both
    // containers need the attribute.
    for (const char* name : {"mahjongContainer", "smallButtonsContainer"}) {
        EXPECT_TRUE(LayoutAttributes::flag(findDescendant(component, name), "touchable", false)) << name;
    }
}

TEST_F(GameLayoutDocument, EveryPopupIsADynamicChildOfThePopupsWithItsControls) {
    XmlElement component = _definition.getComponentDefinition(SCREEN, "gamePopups");
    for (const Popup& p : popups()) {
        SCOPED_TRACE(p.name);
        XmlElement popup = _definition.getElementOfComponentDefinition(SCREEN, "gamePopups", p.name);
        EXPECT_TRUE(LayoutAttributes::isTrue(popup, "dynamic"));
        // A popup that is not included is not built with the component, so its visible attribute
        // does not matter here. An included one exists from the start and would show at once
        // unless hidden.
        if (LayoutAttributes::isTrue(popup, "include")) {
            EXPECT_FALSE(LayoutAttributes::flag(popup, "visible", true)) << "an included popup starts hidden";
        }
        EXPECT_TRUE(LayoutAttributes::flag(popup, "touchable", false)) << "its buttons must take taps";
        for (const std::string& name : p.buttons) {
            XmlElement button = findDescendant(popup, name);
            ASSERT_TRUE(button) << name;
            EXPECT_TRUE(ANY_BUTTON.count(button.tag())) << name;
            // Every button of levelCompleted must be dynamic, but elsewhere only the sound on and
            // off buttons. So noMoreMovesSoundOnButtons needs it and noMoreMovesYesButton does
            // not.
            bool mustBeDynamic = p.name == "levelCompleted" || name.ends_with("SoundOnButtons") ||
                                 name.ends_with("SoundOffButtons");
            if (mustBeDynamic) {
                EXPECT_TRUE(LayoutAttributes::isTrue(button, "dynamic")) << name;
            }
        }
        for (const auto& [name, types] : p.others) {
            XmlElement element = findDescendant(popup, name);
            ASSERT_TRUE(element) << name;
            EXPECT_TRUE(types.count(element.tag())) << name;
            EXPECT_TRUE(LayoutAttributes::isTrue(element, "dynamic")) << name;
        }
    }
    // A tap reaches a button only through touchable containers.
    for (const XmlElement& button : descendants(component)) {
        if (!ANY_BUTTON.count(button.tag())) continue;
        // Starts at the button's parent and stops short of the component, so neither the button
        // nor gamePopups itself is checked here.
        for (XmlElement up = button.parent(); up && up != component; up = up.parent()) {
            EXPECT_TRUE(LayoutAttributes::flag(up, "touchable", false))
                << button.attribute("name") << " sits in an untouchable " << up.attribute("name");
        }
    }
}

TEST_F(GameLayoutDocument, EachModesHelpGivesTheStarTimesTheGameCountsBy) {
    // Each mode gives its star times on its last help page, so these numbers follow the page
    // counts in popups(): 4, 2, 2 and 3.
    const std::pair<const char*, const char*> pages[] = {{"NORMAL", "normalModeInfoPopupPage4"},
                                                         {"RACE", "raceModeInfoPopupPage2"},
                                                         {"CHASE", "chaseModeInfoPopupPage2"},
                                                         {"MEMORY", "memoryModeInfoPopupPage3"}};
    // The help has to use this exact wording, with whole minutes; rewording the page means
    // changing the pattern too.
    const std::regex times("within ([0-9]+) minutes for three stars, within ([0-9]+) minutes for two");
    for (const auto& [mode, page] : pages) {
        SCOPED_TRACE(page);
        std::string text;
        // Joins the label texts in document order with a space after each, so the sentence is
        // found even when it is split over several labels.
        for (const XmlElement& e : descendants(_definition.getElementOfComponentDefinition(SCREEN, "gamePopups", page)))
            if (e.tag() == "label") text += e.attribute("text") + " ";
        std::smatch found;
        ASSERT_TRUE(std::regex_search(text, found, times)) << text;
        // The help speaks in minutes and the game counts in seconds: 5 minutes would become 300,
        // tried at 300 and at 301.
        const double three = std::stod(found[1]) * 60, two = std::stod(found[2]) * 60;
        // The limits are inclusive: the exact time still earns the higher number of stars, and one
        // second more earns one star fewer.
        EXPECT_EQ(mj::MahjongStars::forTime(mode, three), 3);
        EXPECT_EQ(mj::MahjongStars::forTime(mode, three + 1), 2);
        EXPECT_EQ(mj::MahjongStars::forTime(mode, two), 2);
        EXPECT_EQ(mj::MahjongStars::forTime(mode, two + 1), 1);
    }
}

TEST_F(GameLayoutDocument, DynamicNamesAreUniqueAcrossTheFourComponents) {
    // Counts over the whole screen and not per component, so the same name in two components is
    // caught as well. Names of elements that are not dynamic may repeat.
    std::map<std::string, int> seen;
    XmlElement screen = _definition.getScreenDefinition(SCREEN);
    for (const XmlElement& e : descendants(screen)) {
        // Dynamic elements without a name are all counted under the empty text, which the loop
        // below reports.
        if (LayoutAttributes::isTrue(e, "dynamic")) ++seen[e.attribute("name")];
    }
    for (const auto& [name, count] : seen) {
        EXPECT_FALSE(name.empty()) << "a dynamic element without a name";
        EXPECT_EQ(count, 1) << name;
    }
}

TEST_F(GameLayoutDocument, EveryElementIsKnownVisibleAndCoveredByTheCoverSetting) {
    // An alpha of 0 would leave the cover behind a popup invisible, and more than 1 is out of
    // range.
    double alpha = LayoutAttributes::number(_definition.getSettings("popupBlackCover"), "alpha");
    EXPECT_GT(alpha, 0);
    EXPECT_LE(alpha, 1);
    for (const char* component : {"modeScreen", "levelScreen", "gameScreen", "gamePopups"}) {
        XmlElement definition = _definition.getComponentDefinition(SCREEN, component);
        EXPECT_EQ(definition.attribute("position"), "centre") << component;
        for (const XmlElement& e : descendants(definition)) {
            std::string parent = e.parent().tag();
            // Tags such as label are not in ELEMENT_TYPES, so direct children of buttons and text
            // fields are skipped here. Anything nested deeper has another parent and is checked.
            bool stateChild = parent == "button" || parent == "buttonWithScalableBackground" || parent == "textField";
            if (stateChild) continue;
            SCOPED_TRACE(std::string(component) + ": <" + e.tag() + " name=\"" + e.attribute("name") + "\">");
            EXPECT_TRUE(ELEMENT_TYPES.count(e.tag())) << "not an element type";
            // Without alpha an element is built fully transparent.
            EXPECT_TRUE(e.hasAttribute("alpha")) << "no alpha: it would be invisible";
        }
    }
}
