// Playing a level: taps, matches and removals, the outcomes and their popups,
// hints, undo, re-deals, the statistics and the first-game tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BoardRun.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"
#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/LevelPageData.h"
#include "mahjong/model/domain/MahjongStars.h"
#include "platform/audio/AudioSources.h"
#include "support/RecordingAudio.h"

namespace {

using Ids = std::vector<std::string>;
using Queue = std::vector<std::string>;
using Stats = mj::MahjongGameStatistics;

// n free tiles in a row, two cells apart: ids T<face>P0,0,0, T<face>P0,0,4, ...
std::vector<std::vector<std::string>> apart(int n) {
    // A tile covers two rows and two columns, AB above CD, and the dots leave two empty columns
    // after it. For n = 2 the rows are "AB..AB.." and "CD..CD..", with tiles at columns 0 and 4.
    // The gap keeps neighbours from blocking each other.
    std::string top, bottom;
    for (int i = 0; i < n; ++i) top += "AB..", bottom += "CD..";
    return {{top, bottom}};
}

// Layer 0 holds tiles at (0,0,0), (0,0,4), (0,0,8), ...; layer 1 covers
// the first `covered` of them.
std::vector<std::vector<std::string>> stacked(int n, int covered) {
    // stacked(3, 1) gives tiles at columns 0, 4 and 8 on layer 0 and one at column 0 on layer 1.
    // Uncovered places are filled with dots so that both layers have rows of the same width. Faces
    // are handed out layer by layer, so those of layer 1 come last in the list given to play().
    auto layers = apart(n);
    std::string top, bottom;
    for (int i = 0; i < n; ++i) {
        top += i < covered ? "AB.." : "....";
        bottom += i < covered ? "CD.." : "....";
    }
    layers.push_back({top, bottom});
    return layers;
}

struct Play : ::testing::Test {
    test::BoardRun b;
};

struct ChasePlay : ::testing::Test {
    test::BoardRun b{"CHASE"};
};

struct RacePlay : ::testing::Test {
    test::BoardRun b{"RACE"};
};

// With false as the second argument the first level start brings up the tutorial. The other
// fixtures leave it at its default, under which a level starts with no popup.
struct FirstGame : ::testing::Test {
    test::BoardRun b{"NORMAL", false};
};

// --- level start ---------------------------------------------------------------

TEST_F(Play, StartLevelBuildsTheCatalogueLevelWithAMoveAndTheClockAtZero) {
    // Levels are counted from 0 and shown from 1, so index 4 is titled "Level 5".
    b.game.startLevel(4);
    const mj::MahjongLevel& level = mj::MahjongLevels::LEVELS("NORMAL")[4];
    EXPECT_EQ(b.screens.main.text("gameScreenTitle"), "Level 5");
    EXPECT_EQ(b.board().numChildren(), level.totalNumberOfTiles);
    EXPECT_EQ(b.game.view().size(), static_cast<std::size_t>(level.totalNumberOfTiles));
    EXPECT_TRUE(mj::MahjongBoardHelper().isNextMovePossible(b.game.board().enabledTiles()));
    EXPECT_EQ(b.screens.main.text("timer"), "00:00");
    EXPECT_TRUE(b.timer.running());
    EXPECT_TRUE(b.screens.barShown());
    EXPECT_TRUE(b.screens.popups.queue().empty());
    EXPECT_EQ(b.game.currentLevel(), 4);
    for (const auto& [id, tile] : b.game.view().tiles()) {
        EXPECT_TRUE(tile->faceShown()) << id;
        EXPECT_FALSE(tile->isMemoryMode());
    }
}

TEST_F(Play, EveryEnabledTileIsFreeAndListedOnce) {
    b.game.startLevel(0);
    const auto& grid = b.game.board().layoutDetail();
    mj::MahjongBoardHelper helper;
    std::set<std::string> listed;
    // insert() reports false in its second member for an id already in the set, so a tile listed
    // twice fails here.
    for (const auto& id : b.game.board().enabledTiles()) EXPECT_TRUE(listed.insert(id.text()).second) << id.text();
    for (const auto& [id, tile] : b.game.view().tiles()) {
        // The rule is worked out afresh from the grid, and the tile's own flag and the board's
        // list both have to agree with it. A tile that changes state in one place but not in the
        // other shows up here.
        const bool free = helper.isFree(grid, tile->layer(), tile->row(), tile->column());
        EXPECT_EQ(tile->isEnabled(), free) << id;
        EXPECT_EQ(listed.contains(id.text()), free) << id;
        EXPECT_EQ(grid.read(tile->layer(), tile->row(), tile->column()), id.text());
    }
}

TEST(PlayModes, MemoryTilesHideTheirFacesUntilSelected) {
    test::BoardRun b{"MEMORY"};
    b.game.startLevel(0);
    const auto& [id, first] = *b.game.view().tiles().begin();
    EXPECT_TRUE(first->isMemoryMode());
    for (const auto& [other, tile] : b.game.view().tiles()) EXPECT_FALSE(tile->faceShown()) << other;

    // The tile has to come from the enabled list, because a tap on a blocked tile would not select
    // it and so would not show its face.
    const std::string free = b.game.board().enabledTiles().front().text();
    b.tap(free);
    EXPECT_TRUE(b.tile(free)->faceShown());
    // The second tap on the same tile gives up the selection, which hides the face again.
    b.tap(free);
    EXPECT_FALSE(b.tile(free)->faceShown());
}

TEST_F(Play, AStartLevelAnswerWithoutALevelBuildsNoBoardAndKeepsTheTitle) {
    b.game.startLevel(2);
    // The board is emptied first, so that a count of 0 afterwards means the second start built
    // nothing.
    b.game.resetComponent();
    // The last level has index 399, so 400 has no level behind it. The title stays at "Level 3",
    // written by the start of index 2.
    b.game.startLevel(400);
    EXPECT_EQ(b.board().numChildren(), 0);
    EXPECT_EQ(b.screens.main.text("gameScreenTitle"), "Level 3");
}

TEST_F(FirstGame, TheFirstLevelStartShowsTheTutorialOverAHiddenBoardWithTheClockStopped) {
    b.game.startLevel(0);
    EXPECT_EQ(b.screens.popups.queue(), Queue{"buttonInfoPopup"});
    EXPECT_FALSE(b.screens.boardShown());
    EXPECT_FALSE(b.screens.barShown());
    EXPECT_GT(b.board().numChildren(), 0) << "the board is built beneath";
    // Time passes while the tutorial is up, and none of it may be charged to the player.
    b.run.seconds(5);
    EXPECT_EQ(b.timer.totalSeconds(), 0);
    EXPECT_EQ(b.screens.main.text("timer"), "00:00");

    b.screens.popups.tap("buttonInfoPopupPlayButton");
    EXPECT_TRUE(b.screens.boardShown());
    EXPECT_TRUE(b.screens.barShown());
    // After the play button the clock counts from 0: one second gives 1, not the 6 that have
    // passed since the level was started.
    b.run.seconds(1);
    EXPECT_EQ(b.timer.totalSeconds(), 1);

    b.game.resetComponent();
    b.game.startLevel(1);
    EXPECT_TRUE(b.screens.popups.queue().empty()) << "later starts show no tutorial";
}

// --- taps ----------------------------------------------------------------------

TEST_F(Play, TapsSelectUnselectAndMoveTheSelection) {
    // Faces 1, 2, 1 and 3 lie at columns 0, 4, 8 and 12, all free, so what a tap does depends on
    // the faces alone.
    b.play(apart(4), {1, 2, 1, 3});
    b.tap("T1P0,0,0");
    EXPECT_EQ(b.game.view().selectedTile(), b.tile("T1P0,0,0"));
    EXPECT_TRUE(b.tile("T1P0,0,0")->isSelected());

    b.tap("T1P0,0,0");
    EXPECT_EQ(b.game.view().selectedTile(), nullptr);
    EXPECT_FALSE(b.tile("T1P0,0,0")->isSelected());

    b.tap("T1P0,0,0");
    // Face 2 does not match the selected face 1, so the selection moves to the new tile and
    // nothing is removed or written to the history.
    b.tap("T2P0,0,4");
    EXPECT_FALSE(b.tile("T1P0,0,0")->isSelected());
    EXPECT_TRUE(b.tile("T2P0,0,4")->isSelected());
    EXPECT_EQ(b.game.view().selectedTile(), b.tile("T2P0,0,4"));
    EXPECT_TRUE(b.game.board().history().empty());
}

TEST_F(Play, MatchingTilesAreRemovedAndPushedAsOneHistoryEntry) {
    struct Case {
        std::vector<int> faces;
        const char* first;
        const char* second;
    };
    // The first case pairs equal faces. In the others 38 goes with 35 and 42 with 39, so different
    // faces can match too. Two of the cases tap the right-hand tile first, which shows that the
    // history keeps the order of the taps and not the order on the board.
    const Case cases[] = {
        {{1, 2, 1, 3}, "T1P0,0,8", "T1P0,0,0"},
        {{38, 5, 35, 6}, "T38P0,0,0", "T35P0,0,8"},
        {{39, 5, 42, 6}, "T42P0,0,8", "T39P0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        b.play(apart(4), c.faces);
        b.tap(c.first);
        b.tap(c.second);
        EXPECT_FALSE(b.has(c.first));
        EXPECT_FALSE(b.has(c.second));
        EXPECT_EQ(b.board().numChildren(), 2);
        // All cases run on one fixture, so a count of 1 in each round also relies on play()
        // starting with an empty history.
        ASSERT_EQ(b.game.board().history().size(), 1u);
        const auto& entry = b.game.board().history().back();
        const auto first = mj::MahjongTileId::parse(c.first), second = mj::MahjongTileId::parse(c.second);
        EXPECT_EQ(entry.tile1.state, first.face());
        EXPECT_EQ(entry.tile1.column, first.column());
        EXPECT_EQ(entry.tile2.state, second.face());
        EXPECT_EQ(entry.tile2.column, second.column());
        EXPECT_EQ(b.game.view().selectedTile(), nullptr);
        // This reads the upper left cell of the first tile and, below, the lower right cell of the
        // second, at row + 1 and column + 1. Both have to be "E", as a cell left behind would go
        // on blocking neighbours.
        EXPECT_EQ(b.game.board().layoutDetail().read(0, 0, first.column()), "E");
        EXPECT_EQ(b.game.board().layoutDetail().read(0, 1, second.column() + 1), "E");
        EXPECT_EQ(b.enabled().size(), 2u);
    }
}

TEST(PlaySound, EveryTapOnATileClicksWhileTheSoundIsOn) {
    auto audio = std::make_shared<test::RecordingAudio>();
    // The recording backend is put in place before the board run is built. Locals are destroyed in
    // reverse order, so it also stays in place until the board run is gone.
    platform::ScopedAudioBackend use(audio);
    test::BoardRun b;
    b.play(apart(3), {4, 5, 4});
    const auto click = b.screens.assets.getSound("ClickSFX");
    // Counts anew at each call and looks at the click sound alone, so other sounds played
    // meanwhile do not matter.
    auto clicks = [&] {
        return std::count_if(audio->playbacks.begin(), audio->playbacks.end(),
                             [&](const auto& p) { return p.sound == click; });
    };
    // Faces 4, 5 and 4 are tapped in turn. Each differs from the one selected before it, so no
    // pair is removed, and each tap clicks once: 3 in all.
    b.tap("T4P0,0,0");
    b.tap("T5P0,0,4");
    b.tap("T4P0,0,8");
    EXPECT_EQ(clicks(), 3);
    b.sound.changeSoundSettings();
    // The tile is still on the board and the tap still reaches it, but with the sound off the
    // count stays at 3.
    b.tap("T5P0,0,4");
    EXPECT_EQ(clicks(), 3);
}

TEST_F(Play, NeighboursOfTheNearestFacesDoNotMatch) {
    b.play(apart(4), {34, 35, 38, 39});
    // Tap by tap: 34 is selected; 35 does not match it and takes the selection; 38 matches 35 and
    // both go; 39 is selected on its own. That leaves 34 and 39 on the board.
    for (const char* id : {"T34P0,0,0", "T35P0,0,4", "T38P0,0,8", "T39P0,0,12"}) b.tap(id);
    EXPECT_EQ(b.board().numChildren(), 2) << "only 35 and 38 match";
    EXPECT_EQ(b.game.view().selectedTile(), b.tile("T39P0,0,12"));
}

TEST_F(Play, RemovingAPairFreesItsNeighbours) {
    // Three tiles touch at columns 0, 2 and 4. The middle one has a neighbour on both sides and is
    // blocked, while each end has one open side. Once the ends are gone the middle one is free.
    b.play({{"ABABAB", "CDCDCD"}}, {1, 2, 1});
    EXPECT_EQ(b.enabled(), (Ids{"T1P0,0,0", "T1P0,0,4"}));
    b.tap("T1P0,0,0");
    b.tap("T1P0,0,4");
    EXPECT_EQ(b.enabled(), Ids{"T2P0,0,2"});
    EXPECT_TRUE(b.tile("T2P0,0,2")->isEnabled());
}

// --- outcomes ------------------------------------------------------------------

TEST_F(Play, RemovingTheLastPairCompletesTheLevel) {
    b.play(apart(2), {4, 4});
    b.run.seconds(65);
    b.tap("T4P0,0,0");
    b.tap("T4P0,0,4");
    // An empty board has no move either, so completion has to be decided before the check for
    // moves. The comparison is with the whole queue, so a second popup would fail it.
    EXPECT_EQ(b.screens.popups.queue(), Queue{"levelCompleted"}) << "not also no-more-moves";
    EXPECT_FALSE(b.screens.barShown());
    EXPECT_FALSE(b.timer.running());
    EXPECT_EQ(b.timer.totalSeconds(), 65);
    EXPECT_EQ(b.game.nextLevel(), 1);

    const auto& popups = b.screens.popups;
    EXPECT_EQ(popups.text("levelCompletedTimeTextField"), "Time: 01:05");
    EXPECT_TRUE(popups.isVisible("levelCompletedNewRecord"));
    EXPECT_FALSE(popups.isVisible("levelCompletedNotNewRecord"));
    // The number of stars is taken from the rating itself, so the test checks that the popup
    // agrees with it: stars up to that number are full and the rest empty.
    const int stars = mj::MahjongStars::forTime("NORMAL", 65);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(popups.shows("levelCompletedStar" + std::to_string(i),
                                 i <= stars ? "game/popups/levelCompleted/starFull" : "game/popups/levelCompleted/starEmpty"))
            << i;
    }
    // Reads the record back through the model's own request. Entry 0 of the first page belongs to
    // level 0, which play() uses when no level is given.
    const auto page = b.run.send("getLevels", {{"pageIndex", 1}}).get("levelPageData").as<mj::LevelPageData>();
    EXPECT_EQ(page.levelRecords[0], 65) << "the record is kept";

    // A slower run is no record.
    b.screens.popups.removePopupFromQueue("levelCompleted");
    // The same level again in 70 seconds, against a record of 65. The popup shows this run's time,
    // 01:10, while the best time stays 01:05.
    b.play(apart(2), {4, 4});
    b.run.seconds(70);
    b.tap("T4P0,0,0");
    b.tap("T4P0,0,4");
    EXPECT_EQ(popups.text("levelCompletedTimeTextField"), "Time: 01:10");
    EXPECT_EQ(popups.text("levelCompletedBestTimeTextField"), "Your best time is 01:05");
    EXPECT_TRUE(popups.isVisible("levelCompletedNotNewRecord"));
    EXPECT_FALSE(popups.isVisible("levelCompletedNewRecord"));
}

TEST_F(Play, TheCompletionButtonRowMakesRoomWhenThereIsNoNextLevel) {
    struct Case {
        int level;
        bool next;
        double x[5];
    };
    // The five positions follow the order of row. The last two are equal because the sound on and
    // off buttons share one place. Index 399 is the last level: with no next-level button the
    // first button of the row sits 39 further left and the others 40.
    const Case cases[] = {{0, true, {409, 488, 567, 646, 646}}, {399, false, {370, 448, 527, 606, 606}}};
    const char* row[] = {"levelCompletedBackToMenuButtons", "levelCompletedRestartButtons", "levelCompletedInfoButtons",
                         "levelCompletedSoundOnButtons", "levelCompletedSoundOffButtons"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        b.play(apart(2), {4, 4}, c.level);
        b.tap("T4P0,0,0");
        b.tap("T4P0,0,4");
        // nextLevel() answers -1 when there is nothing after the level just played.
        EXPECT_EQ(b.game.nextLevel(), c.next ? c.level + 1 : -1);
        EXPECT_EQ(b.screens.popups.isVisible("levelCompletedNextLevelButtons"), c.next);
        if (c.next) {
            EXPECT_EQ(b.screens.popups.x("levelCompletedNextLevelButtons"), 330) << "where the layout puts it";
        }
        for (int i = 0; i < 5; ++i) EXPECT_EQ(b.screens.popups.x(row[i]), c.x[i]) << row[i];
        b.screens.popups.removePopupFromQueue("levelCompleted");
    }
}

TEST_F(Play, NoMoveWithOneFreeTileFailsTheLevel) {
    // The round without a record has to come first, as the record written for the second round
    // stays in the store.
    for (bool withRecord : {false, true}) {
        SCOPED_TRACE(withRecord);
        if (withRecord) b.record(0, 125);
        // The last two tiles lie one on the other.
        b.play(stacked(3, 1), {5, 7, 7, 5});
        b.tap("T7P0,0,4");
        b.tap("T7P0,0,8");
        EXPECT_EQ(b.enabled(), Ids{"T5P1,0,0"});
        EXPECT_EQ(b.screens.popups.queue(), Queue{"levelFailedPopup"});
        EXPECT_FALSE(b.timer.running());
        EXPECT_EQ(b.screens.popups.isVisible("levelFailedPopupTextField"), withRecord);
        if (withRecord) {
            // The record of 125 seconds is 2 minutes and 5 seconds.
            EXPECT_EQ(b.screens.popups.text("levelFailedPopupTextField"), "Your best time is 02:05");
        }
        b.screens.popups.removePopupFromQueue("levelFailedPopup");
    }
}

TEST_F(Play, NoMoveWithTwoFreeTilesOffersARedeal) {
    // Two stacks whose tops do not match, and a free pair.
    b.play(stacked(4, 2), {2, 1, 3, 3, 1, 2});
    b.tap("T3P0,0,8");
    b.tap("T3P0,0,12");
    EXPECT_EQ(b.enabled(), (Ids{"T1P1,0,0", "T2P1,0,4"}));
    EXPECT_EQ(b.screens.popups.queue(), Queue{"noMoreMoves"});
    EXPECT_FALSE(b.timer.running());
}

TEST_F(RacePlay, RunningOutOfTimeFailsTheLevel) {
    b.record(0, 125);
    b.play(apart(4), {1, 1, 2, 2});
    // A RACE level may use its 300 seconds in full: nothing happens at 300, and the level fails at
    // 301.
    b.run.seconds(300);
    EXPECT_TRUE(b.screens.popups.queue().empty());
    b.run.seconds(1);
    EXPECT_EQ(b.screens.popups.queue(), Queue{"noMoreTime"});
    EXPECT_FALSE(b.timer.running());
    EXPECT_TRUE(b.screens.popups.isVisible("noMoreTimeTextField"));
    EXPECT_EQ(b.screens.popups.text("noMoreTimeTextField"), "Your best time is 02:05");
}

// --- hint ----------------------------------------------------------------------

TEST_F(Play, HintMarksAPairForTenSecondsAndNothingWithoutAMove) {
    b.play(apart(2), {1, 2});
    b.game.hint();
    EXPECT_EQ(b.timer.totalSeconds(), 0) << "no move: no charge";
    EXPECT_FALSE(b.tile("T1P0,0,0")->isHint());

    b.play(apart(4), {1, 2, 1, 2});
    // Selects a tile of the pair that the hint will not show, so that the loss of the selection
    // can be seen.
    b.tap("T2P0,0,4");
    b.game.hint();
    EXPECT_EQ(b.game.view().selectedTile(), nullptr) << "the hint gives up the selection";
    EXPECT_FALSE(b.tile("T2P0,0,4")->isSelected());
    // The second hint finds the same pair and is charged again: 10 + 10 = 20.
    b.game.hint();
    EXPECT_EQ(b.timer.totalSeconds(), 20);
    for (const auto& [id, tile] : b.game.view().tiles()) {
        // The marks belong to the two ones at columns 0 and 8. Every other tile has to be without
        // one, including the 2 that was selected before.
        EXPECT_EQ(tile->isHint(), id == "T1P0,0,0" || id == "T1P0,0,8") << id;
    }

    // A tap on a tile outside the pair clears the marks.
    b.tap("T2P0,0,12");
    EXPECT_FALSE(b.tile("T1P0,0,0")->isHint());
    EXPECT_FALSE(b.tile("T1P0,0,8")->isHint());
}

TEST_F(Play, PlayingTheHintPairRemovesItsMarks) {
    b.play(apart(4), {1, 2, 1, 2});
    b.game.hint();
    b.tap("T1P0,0,0");
    EXPECT_TRUE(b.tile("T1P0,0,8")->isHint()) << "a tap on the pair keeps the marks";
    b.tap("T1P0,0,8");
    // With the ones gone the next hint has to find the twos. The clock then holds two charges of
    // 10 seconds.
    b.game.hint();
    EXPECT_TRUE(b.tile("T2P0,0,4")->isHint());
    EXPECT_EQ(b.timer.totalSeconds(), 20);
}

// --- undo ----------------------------------------------------------------------

TEST_F(Play, UndoPutsTheLastPairBackAndBlocksItsNeighboursAgain) {
    // Four tiles touch at columns 0, 2, 4 and 6. At first the two ends are free. Removing them
    // frees the twos, and putting them back has to block the twos again.
    b.play({{"ABABABAB", "CDCDCDCD"}}, {1, 2, 2, 1});
    b.tap("T1P0,0,0");
    b.tap("T1P0,0,6");
    ASSERT_EQ(b.enabled(), (Ids{"T2P0,0,2", "T2P0,0,4"}));
    b.game.undo();
    EXPECT_TRUE(b.game.board().history().empty());
    EXPECT_FALSE(b.game.board().levelCompletedWithoutUndo());
    EXPECT_EQ(b.enabled(), (Ids{"T1P0,0,0", "T1P0,0,6"}));
    EXPECT_FALSE(b.tile("T2P0,0,2")->isEnabled());
    EXPECT_FALSE(b.tile("T2P0,0,4")->isEnabled());
    EXPECT_EQ(b.board().numChildren(), 4);
    // The lower right cell of the tile at column 6, row 1 and column 7, shows that undo restores
    // the whole footprint in the grid and not just its corner.
    EXPECT_EQ(b.game.board().layoutDetail().read(0, 1, 7), "T1P0,0,6");
    // A restored tile has to return to its own place in the drawing order. Added at the end, it
    // would be drawn over the neighbour that belongs above it.
    EXPECT_EQ(b.childIndex("T1P0,0,0"), 0) << "beneath its right neighbour";
}

TEST_F(Play, UndoWithAnEmptyHistoryChangesNothingAndTheStatisticStillCounts) {
    b.play(apart(2), {4, 4});
    // With nothing to put back the undo does not count as used, so the flag stays set and the
    // statistic is still earned on completion.
    b.game.undo();
    EXPECT_TRUE(b.game.board().levelCompletedWithoutUndo());
    EXPECT_EQ(b.board().numChildren(), 2);
    b.tap("T4P0,0,0");
    b.tap("T4P0,0,4");
    EXPECT_EQ(b.statistic(Stats::LEVEL_COMPLETED_WITHOUT_UNDO), 1);
    EXPECT_EQ(b.statistic(Stats::LEVEL_COMPLETED_WITHOUT_SHUFFLE), 1);
}

TEST_F(Play, UndoKeepsTheSelectionUnlessThePairBlocksIt) {
    // Faces 1, 3 and 1 touch at columns 0, 2 and 4, and face 5 stands apart at column 8. Undoing
    // the ones therefore blocks the 3 but leaves the 5 free.
    b.play({{"ABABAB..AB", "CDCDCD..CD"}}, {1, 3, 1, 5});
    b.tap("T1P0,0,0");
    b.tap("T1P0,0,4");
    b.tap("T5P0,0,8");
    b.game.undo();
    EXPECT_EQ(b.game.view().selectedTile(), b.tile("T5P0,0,8")) << "still free";

    // The 5 is still selected here. The first tap moves the selection to the 1, and the second
    // removes the pair.
    b.tap("T1P0,0,0");
    b.tap("T1P0,0,4");
    b.tap("T3P0,0,2");
    b.game.undo();
    EXPECT_FALSE(b.tile("T3P0,0,2")->isEnabled());
    EXPECT_EQ(b.game.view().selectedTile(), nullptr) << "a blocked tile cannot stay half of a pair";
    EXPECT_FALSE(b.tile("T3P0,0,2")->isSelected());
}

TEST_F(ChasePlay, TheClockPutsAPairBackEveryTwentySeconds) {
    b.play(apart(4), {1, 1, 2, 2});
    // The first interval ends with an empty history, and such a turn must not count as an undo.
    b.run.seconds(20);
    EXPECT_TRUE(b.game.board().levelCompletedWithoutUndo()) << "nothing to put back";

    b.tap("T1P0,0,0");
    b.tap("T1P0,0,4");
    // The second interval ends at 40 seconds, with one pair in the history, and the clock puts it
    // back.
    b.run.seconds(20);
    EXPECT_TRUE(b.has("T1P0,0,0"));
    EXPECT_TRUE(b.has("T1P0,0,4"));
    EXPECT_FALSE(b.game.board().levelCompletedWithoutUndo());

    for (const char* id : {"T1P0,0,0", "T1P0,0,4", "T2P0,0,8", "T2P0,0,12"}) b.tap(id);
    EXPECT_EQ(b.screens.popups.queue(), Queue{"levelCompleted"});
    // A pair put back by the clock counts as an undo, so completing the level does not earn this
    // statistic. The one for shuffles is not affected.
    EXPECT_EQ(b.statistic(Stats::LEVEL_COMPLETED_WITHOUT_UNDO), 0);
    EXPECT_EQ(b.statistic(Stats::LEVEL_COMPLETED_WITHOUT_SHUFFLE), 1);
}

// --- statistics ------------------------------------------------------------------

TEST_F(Play, OneMinuteIncludesThePenalties) {
    struct Case {
        int seconds;
        int counted;
    };
    // The hint adds 10 seconds, so the runs end at 59 and 60 seconds. Both count, which makes 60
    // part of the minute.
    for (const Case& c : {Case{49, 1}, Case{50, 1}}) {
        b.play(apart(2), {4, 4});
        b.run.seconds(c.seconds);
        b.game.hint();
        b.tap("T4P0,0,0");
        b.tap("T4P0,0,4");
        EXPECT_EQ(b.statistic(Stats::LEVEL_COMPLETED_IN_ONE_MINUTE), c.counted) << c.seconds + 10 << " s";
        b.screens.popups.removePopupFromQueue("levelCompleted");
    }
}

TEST_F(Play, ThreeStarsArePostedForAThreeStarRecord) {
    b.play(apart(2), {4, 4});
    b.tap("T4P0,0,0");
    b.tap("T4P0,0,4");
    // Checks first that 0 seconds is worth three stars, so that a failure below points to the
    // statistic and not to the rating.
    ASSERT_EQ(mj::MahjongStars::forTime("NORMAL", 0), 3);
    EXPECT_EQ(b.statistic(Stats::THREE_STARS), 1);
    EXPECT_EQ(b.statistic(Stats::LEVEL_COMPLETED_IN_ONE_MINUTE), 1);
}

// --- re-deal ---------------------------------------------------------------------

TEST_F(Play, ARedealMovesTheFacesOverTheSameFootprints) {
    b.game.startLevel(0);
    // Selects a tile first, so that the check after the re-deal can show that the selection is
    // dropped.
    b.tap(b.game.board().enabledTiles().front().text());
    // Places and faces are gathered separately. A re-deal may pair them differently, yet neither
    // collection may change. They are multisets because a face is on the board more than once, and
    // a plain set would not notice a lost copy.
    auto anchors = [&] {
        std::multiset<std::string> cells, faces;
        for (const auto& [id, tile] : b.game.view().tiles()) {
            const auto parsed = mj::MahjongTileId::parse(id.text());
            cells.insert(std::to_string(parsed.layer()) + "," + std::to_string(parsed.row()) + "," +
                         std::to_string(parsed.column()));
            faces.insert(std::to_string(parsed.face()));
        }
        return std::pair(cells, faces);
    };
    const auto before = anchors();
    // The board's scale and position are taken from before the re-deal, because the board must not
    // jump or change its size when its tiles are rebuilt.
    const double scale = b.board().scaleX(), x = b.board().x();
    // With false the re-deal is not charged to the player: no seconds are added and the
    // without-shuffle flag stays set. The call without an argument, used in the tests below, does
    // both.
    b.game.shuffle(false);
    EXPECT_EQ(anchors(), before);
    EXPECT_EQ(b.game.view().selectedTile(), nullptr);
    EXPECT_TRUE(mj::MahjongBoardHelper().isNextMovePossible(b.game.board().enabledTiles()));
    EXPECT_EQ(b.board().scaleX(), scale);
    EXPECT_EQ(b.board().x(), x);
    EXPECT_TRUE(b.game.board().levelCompletedWithoutShuffle());
    EXPECT_EQ(b.timer.totalSeconds(), 0);
}

TEST_F(Play, AUserRedealCostsTwentySecondsAndTheStatisticAndKeepsTheHistory) {
    b.play(apart(4), {1, 2, 1, 2});
    b.tap("T1P0,0,0");
    b.tap("T1P0,0,8");
    b.game.shuffle();
    EXPECT_EQ(b.timer.totalSeconds(), 20);
    EXPECT_FALSE(b.game.board().levelCompletedWithoutShuffle());
    EXPECT_EQ(b.enabled().size(), 2u);
    // Two twos are left, so any deal of them gives the same ids. In text order column 12 comes
    // before column 4.
    EXPECT_EQ(b.enabled(), (Ids{"T2P0,0,12", "T2P0,0,4"})) << "the two faces left match: a move at once";

    // The pair was removed before the re-deal. Its places were empty at the time, so they are
    // still there to take it back.
    b.game.undo();
    EXPECT_TRUE(b.has("T1P0,0,0")) << "undo puts the pair back at its own places with its own faces";
    EXPECT_TRUE(b.has("T1P0,0,8"));
}

TEST_F(Play, ARedealWithOneFreeTileRebuildsOnce) {
    // Two tiles lie one on the other, so just the top one is free and no deal can give a move. The
    // re-deal has to accept that and not go on looking for one.
    b.play(stacked(1, 1), {6, 6});
    const auto top = b.tile("T6P1,0,0");
    b.game.shuffle();
    // Both tiles have face 6, so the ids are the same after the re-deal. Comparing the pointers is
    // what shows that the tile was rebuilt.
    EXPECT_NE(b.tile("T6P1,0,0"), top) << "new views";
    EXPECT_EQ(b.enabled(), Ids{"T6P1,0,0"});
    EXPECT_EQ(b.timer.totalSeconds(), 20);
}

TEST_F(Play, ResetClearsTheBoardButKeepsHistoryAndLevel) {
    b.play(apart(4), {1, 1, 2, 2}, 3);
    b.tap("T1P0,0,0");
    b.tap("T1P0,0,4");
    // The views, the list of free tiles and the grid have to be emptied together, as they describe
    // the same tiles. The history with its one pair and the level number are left alone.
    b.game.resetComponent();
    EXPECT_EQ(b.board().numChildren(), 0);
    EXPECT_TRUE(b.game.view().empty());
    EXPECT_TRUE(b.game.board().enabledTiles().empty());
    EXPECT_TRUE(b.game.board().layoutDetail().empty());
    EXPECT_EQ(b.game.board().history().size(), 1u);
    EXPECT_EQ(b.game.currentLevel(), 3);
}

TEST(GameControllerTeardown, LeavesQuietlyWhenTheGameScreenWasNeverBuilt) {
    // A start-up that fails before the screens reach the stage still tears
    // the controllers down; a throw from a destructor would end the process.
    test::ModelRun run;
    // This layout is constructed but not built, so the controllers get views with no components
    // behind them.
    fw::BaseLayoutComponent unbuilt("game", "gameScreen");
    mj::LayoutComponentView main(unbuilt), popups(unbuilt);
    // The game controller is given the timer and the info controller by reference, so they are
    // created first. They are still alive when game.reset() runs its destructor.
    auto timer = std::make_unique<mj::MahjongGameTimerController>(run.engine(), main);
    auto info = std::make_unique<mj::InfoPopupController>(run.engine(), *timer, main, popups);
    auto game = std::make_unique<mj::MahjongGameController>(fw::GameStatisticsProcessor::getInstance(), run.engine(),
                                                            fw::SoundService::getInstance(), *timer, *info, main,
                                                            popups);
    EXPECT_NO_THROW(game.reset());
}

}  // namespace
