// Where the player stands and what they can take back: the counters under
// the level title, redo on its button and keys, as the player reaches them.
#include <gtest/gtest.h>

#include <string>

#include "RunningGame.h"

namespace {

using test::RunningGame;

// The counters as shown, and as the driver reports the board.
void expectCounters(RunningGame& game, const std::string& when) {
    // Each number is checked against a second source as well as its label: the tiles against the
    // length of the reported list, the moves against the board's own count.
    const auto state = game.run("state");
    const int tiles = state["tilesLeft"];
    EXPECT_EQ(tiles, static_cast<int>(state["tiles"].size())) << when;
    EXPECT_EQ(game.text("tilesLeftText"), "Tiles " + std::to_string(tiles)) << when;
    const int moves = state["movesAvailable"];
    EXPECT_EQ(game.text("movesAvailableText"), "Moves " + std::to_string(moves)) << when;
    EXPECT_EQ(moves, game.board().board().movesAvailable()) << when;
}

// Each step changes the board by another route and is checked right after it, so a route that
// leaves the labels stale is named by its message.
TEST(PlayAids, TheCountersFollowEveryChangeOfTheBoard) {
    RunningGame game;
    game.startLevel("chaseModeButton");
    expectCounters(game, "the level start");
    // The reference for the whole test: a match or a redo must leave start - 2, a CHASE return or
    // a restart exactly start.
    const int start = game.run("state")["tilesLeft"];
    ASSERT_GT(game.run("state")["movesAvailable"], 0);

    ASSERT_TRUE(game.playPair());
    EXPECT_EQ(game.run("state")["tilesLeft"], start - 2);
    expectCounters(game, "a match");
    game.run("tap smallUndoButton");
    expectCounters(game, "an undo");
    game.run("tap smallRedoButton");
    EXPECT_EQ(game.run("state")["tilesLeft"], start - 2);
    expectCounters(game, "a redo");
    game.run("tap smallShuffleButton");
    expectCounters(game, "a re-deal");
    game.run("advance 20000");
    EXPECT_EQ(game.run("state")["tilesLeft"], start) << "the CHASE clock put the pair back";
    expectCounters(game, "a CHASE return");
    game.run("tap smallRestartButton");
    EXPECT_EQ(game.run("state")["tilesLeft"], start);
    expectCounters(game, "a restart");
}

TEST(PlayAids, RedoOnItsButtonAndKeysReplaysTheUndoneMatchUntilTheNextMove) {
    RunningGame game;
    game.startLevel("normalModeButton");
    ASSERT_TRUE(game.playPair());
    ASSERT_TRUE(game.playPair());
    // Kept to compare the tiles themselves later; an equal count alone would also pass if redo
    // removed other pairs.
    const auto played = game.run("state");

    // Nothing has been undone yet, so redo has nothing to replay and the history stays at 2; taken
    // for an undo, it would drop to 1.
    game.run("key ctrl+shift+z");
    EXPECT_EQ(game.run("state")["history"], 2) << "Ctrl+Shift+Z is redo, not a second undo";
    game.run("key ctrl+z");
    game.run("key ctrl+z");
    EXPECT_EQ(game.run("state")["redo"], 2);
    // One redo by each key combination: the history goes from 0 to 1 to 2 while the redo count
    // falls from 2 to 0.
    game.run("key ctrl+y");
    game.run("key ctrl+shift+z");
    auto state = game.run("state");
    EXPECT_EQ(state["tiles"], played["tiles"]) << "the same pairs left the board";
    EXPECT_EQ(state["history"], 2);
    EXPECT_FALSE(game.board().board().levelCompletedWithoutUndo()) << "the undo still counts";

    // The undo takes the history from 2 to 1 and the new pair brings it back to 2. The redo tap
    // must then do nothing; replaying the undone match would make it 3.
    game.run("tap smallUndoButton");
    ASSERT_TRUE(game.playPair());
    game.run("tap smallRedoButton");
    EXPECT_EQ(game.run("state")["redo"], 0) << "a new match ends what redo could replay";
    EXPECT_EQ(game.run("state")["history"], 2);

    // No time was advanced earlier in this test, so anything above three seconds would be a charge
    // for undo or redo.
    game.run("advance 3000");
    EXPECT_EQ(game.text("timer"), "00:03") << "undo and redo cost no time";
}

}  // namespace
