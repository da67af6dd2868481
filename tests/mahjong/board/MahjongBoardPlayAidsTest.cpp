// What the board tells the player and does for them beyond the rules: the
// count of moves available, redo after undo, and a hint on a path that
// clears the board.
#include <gtest/gtest.h>


#include "mahjong/board/DrawnBoard.h"
#include "mahjong/board/MahjongSolverHint.h"
#include "mahjong/board/MahjongSolver.h"
#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/MahjongGameModes.h"
#include "support/SeededRandom.h"

using mj::MahjongBoardOutcome;
using test::apart;
using test::drawn;
using test::seeded;

namespace {

using Ids = std::vector<std::string>;

// Follows the board's hint, pair by pair, until the level is no longer going on.
MahjongBoardOutcome followHints(mj::MahjongBoard& board) {
    for (;;) {
        board.hint();
        std::vector<mj::MahjongTileId> marked;
        for (const auto& [id, record] : board.tiles().records()) {
            if (board.isHint(id)) marked.push_back(id);
        }
        if (marked.size() != 2) return board.outcome();
        const MahjongBoardOutcome outcome = board.removePair(marked[0], marked[1]).outcome;
        if (outcome != MahjongBoardOutcome::GO_ON) return outcome;
    }
}

}  // namespace

TEST(MahjongBoardPlayAids, MovesAvailableCountsDistinctMatchingPairsOfEnabledTiles) {
    struct Case {
        const char* what;
        std::vector<int> faces;
        int moves;
    };
    const Case cases[] = {
        {"no pair", {1, 2, 3, 4}, 0},
        {"one pair", {1, 2, 1, 3}, 1},
        {"three of one face are three moves", {5, 5, 5, 9}, 3},
        {"four of one face are six", {5, 5, 5, 5}, 6},
        {"two pairs of two faces", {1, 1, 2, 2}, 2},
        {"the first group matches among itself", {35, 38, 36, 1}, 3},
        {"the second group too, not with the first", {39, 42, 35, 1}, 1},
    };
    for (const Case& c : cases) {
        const auto board = test::built(apart(static_cast<int>(c.faces.size())), c.faces);
        EXPECT_EQ(board.movesAvailable(), c.moves) << c.what;
        EXPECT_EQ(board.tilesLeft(), static_cast<int>(c.faces.size())) << c.what;
    }
    // A covered tile is no move: only the top of a stack counts.
    const auto stacked = test::built(drawn({{"AB..AB", "CD..CD"}, {"AB....", "CD...."}}), {1, 1, 1});
    EXPECT_EQ(stacked.movesAvailable(), 1);
    EXPECT_EQ(stacked.tilesLeft(), 3);
}

TEST(MahjongBoardPlayAids, RedoReplaysTheUndoneMatchUntilTheNextMove) {
    auto board = test::built(apart(6), {1, 1, 2, 2, 3, 3});
    board.select("T1P0,0,0");
    board.select("T1P0,0,4");
    board.select("T2P0,0,8");
    board.select("T2P0,0,12");
    ASSERT_EQ(board.tilesLeft(), 2);

    EXPECT_TRUE(board.redo().removed.empty()) << "nothing undone yet";
    board.undo();
    board.undo();
    EXPECT_EQ(board.redoHistory().size(), 2u);
    EXPECT_FALSE(board.levelCompletedWithoutUndo());

    // The last pair undone comes off first, with the tile selected first first.
    auto change = board.redo();
    EXPECT_EQ(test::texts(change.removed), (Ids{"T1P0,0,0", "T1P0,0,4"}));
    EXPECT_EQ(change.penalty, 0);
    EXPECT_EQ(board.history().size(), 1u) << "a redone match is undone like any other";
    EXPECT_FALSE(board.levelCompletedWithoutUndo()) << "the undo's mark stays";
    change = board.redo();
    EXPECT_EQ(test::texts(change.removed), (Ids{"T2P0,0,8", "T2P0,0,12"}));
    EXPECT_TRUE(board.redoHistory().empty());

    // A match of the player's own forgets what waits; so do a re-deal and a new level.
    board.undo();
    board.select("T3P0,0,16");
    board.select("T3P0,0,20");
    EXPECT_TRUE(board.redoHistory().empty());
    EXPECT_TRUE(board.redo().removed.empty());
    board.undo();
    board.redeal(true, seeded(1));
    EXPECT_TRUE(board.redoHistory().empty()) << "re-dealt tiles are other tiles";
    board.undo();
    board.newLevel();
    EXPECT_TRUE(board.redoHistory().empty());
}

TEST(MahjongBoardPlayAids, RedoOfTheLastPairCompletesTheLevel) {
    auto board = test::built(apart(2), {4, 4});
    board.select("T4P0,0,0");
    board.select("T4P0,0,4");
    board.undo();
    board.select("T4P0,0,4");  // a selection is no move
    const auto change = board.redo();
    EXPECT_EQ(change.outcome, MahjongBoardOutcome::COMPLETED);
    EXPECT_FALSE(board.selectedTile());
}

TEST(MahjongBoardPlayAids, WithWinnableDealsOnTheHintFollowsAPathThatClearsTheBoard) {
    bool on = true;
    const auto setting = [&on] { return on; };
    const mj::MahjongLevel& first = mj::MahjongLevels::LEVELS(mj::MahjongGameModes::NORMAL)[0];
    const mj::MahjongDealSpec level(first.levelDetail, first.totalNumberOfTiles, first.numberOfTiles,
                                    first.numberOfPairs);
    // A clearable deal on which the plain hint runs into a dead end: the
    // case the solver's hint is for.
    for (unsigned seed = 1; seed < 200; ++seed) {
        mj::MahjongBoard plain;
        plain.start(level, seeded(seed));
        if (mj::MahjongSolver().solve(plain.layoutDetail()).outcome != mj::MahjongSolverOutcome::CLEARED) continue;
        mj::MahjongBoard guided;
        guided.start(level, seeded(seed));
        if (followHints(plain) == MahjongBoardOutcome::COMPLETED) continue;

        guided.setHintSource(std::make_unique<mj::MahjongSolverHint>(setting));
        on = false;
        mj::MahjongBoard off;
        off.start(level, seeded(seed));
        off.setHintSource(std::make_unique<mj::MahjongSolverHint>(setting));
        EXPECT_NE(followHints(off), MahjongBoardOutcome::COMPLETED) << "with the setting off the hint is the plain one";

        on = true;
        EXPECT_EQ(followHints(guided), MahjongBoardOutcome::COMPLETED) << "seed " << seed;
        EXPECT_EQ(guided.hint().penalty, 0) << "no hint on an empty board";
        return;
    }
    FAIL() << "no deal of level 1 where the plain hint fails";
}
