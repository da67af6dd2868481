// The board model's operations and what each says it changed: the views
// are made, removed and restyled from these answers alone.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "mahjong/board/DrawnBoard.h"
#include "support/SeededRandom.h"

using mj::MahjongBoardOutcome;
using test::apart;
using test::drawn;
using test::seeded;

namespace {

using Ids = std::vector<std::string>;

// Counts its calls; refuses the first `refusals` deals it is shown.
class CountingPolicy : public mj::MahjongDealPolicy {
public:
    // The counter belongs to the test and is held by reference, because the board takes ownership
    // of the policy and the test still has to read the count. The referenced int must outlive the
    // board.
    CountingPolicy(int refusals, int maxRejections, int& asked)
        : _refusals(refusals), _maxRejections(maxRejections), _asked(asked) {}
    bool accepts(const mj::MahjongBoard& board) override {
        EXPECT_TRUE(board.isNextMovePossible()) << "only deals with a move are shown";
        // Counts before comparing: with refusals = 2, calls 1 and 2 give false and call 3 gives
        // true. Since the counter also decides the answer, setting it back to 0 from outside makes
        // the refusals start over.
        return ++_asked > _refusals;
    }
    int maxRejections() const override { return _maxRejections; }

private:
    int _refusals;
    int _maxRejections;
    int& _asked;
};

}  // namespace

TEST(MahjongBoard, TapsSelectUnselectMoveTheSelectionAndRemoveAMatch) {
    // Tiles sit at columns 0, 4, 8 and 12, two empty columns between neighbours, so all four are
    // enabled and only the faces decide what a tap does.
    auto board = test::built(apart(4), {1, 2, 1, 3});
    auto change = board.select("T1P0,0,0");
    EXPECT_TRUE(board.isSelected("T1P0,0,0"));
    EXPECT_EQ(test::texts(change.restyled), Ids{"T1P0,0,0"});

    change = board.select("T1P0,0,0");
    EXPECT_FALSE(board.selectedTile());
    EXPECT_EQ(test::texts(change.restyled), Ids{"T1P0,0,0"});

    board.select("T1P0,0,0");
    // Faces 1 and 2 do not match, so the selection moves instead of removing anything. Both tiles
    // change their look, the one given up listed before the one now selected.
    change = board.select("T2P0,0,4");
    EXPECT_TRUE(board.isSelected("T2P0,0,4"));
    EXPECT_EQ(test::texts(change.restyled), (Ids{"T1P0,0,0", "T2P0,0,4"}));
    EXPECT_TRUE(change.removed.empty());

    board.select("T1P0,0,0");
    change = board.select("T1P0,0,8");
    EXPECT_EQ(test::texts(change.removed), (Ids{"T1P0,0,0", "T1P0,0,8"}));
    EXPECT_TRUE(change.restyled.empty()) << "the removed tiles are not restyled";
    // Faces 2 and 3 remain, both free but not matching.
    EXPECT_EQ(change.outcome, MahjongBoardOutcome::NO_MORE_MOVES);
    ASSERT_EQ(board.history().size(), 1u);
    // The history keeps the pair in the order of the taps, which undo and redo rely on when they
    // list the tiles.
    EXPECT_EQ(board.history()[0].tile1.column, 0);
    EXPECT_EQ(board.history()[0].tile2.column, 8);
}

TEST(MahjongBoard, ATapOnATileThatIsNotEnabledChangesNothing) {
    // All three faces are equal, so a refused tap can only come from the middle tile being blocked
    // on both sides, not from a mismatch.
    auto board = test::built(drawn({{"ABABAB", "CDCDCD"}}), {1, 1, 1});
    const auto change = board.select("T1P0,0,2");
    EXPECT_FALSE(board.selectedTile());
    EXPECT_TRUE(change.restyled.empty());
    EXPECT_TRUE(board.select("T9P0,0,0").restyled.empty()) << "no such tile";
}

TEST(MahjongBoard, OutcomeAfterAMatch) {
    struct Case {
        const char* what;
        mj::MahjongLayoutDetail layout;
        std::vector<int> faces;
        const char* first;
        const char* second;
        MahjongBoardOutcome outcome;
    };
    // FAILED differs from NO_MORE_MOVES in that no re-deal can help. In the last case the two 5s
    // left do match, but one lies on the other, so only one tile is enabled whatever faces they
    // carry. With two free tiles, as in the case before it, new faces could still make a pair.
    const Case cases[] = {
        {"the last pair", apart(2), {4, 4}, "T4P0,0,0", "T4P0,0,4", MahjongBoardOutcome::COMPLETED},
        {"a pair is left", apart(4), {1, 1, 2, 2}, "T1P0,0,0", "T1P0,0,4", MahjongBoardOutcome::GO_ON},
        {"two free tiles, no pair", apart(4), {1, 1, 2, 3}, "T1P0,0,0", "T1P0,0,4", MahjongBoardOutcome::NO_MORE_MOVES},
        {"one tile on another", drawn({{"AB..AB..AB", "CD..CD..CD"}, {"AB........", "CD........"}}), {5, 7, 7, 5},
         "T7P0,0,4", "T7P0,0,8", MahjongBoardOutcome::FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = test::built(c.layout, c.faces);
        board.select(c.first);
        EXPECT_EQ(board.select(c.second).outcome, c.outcome);
        // Asking the board afterwards must give the same answer as the change returned by the tap.
        EXPECT_EQ(board.outcome(), c.outcome);
    }
}

// The views restyle from the change alone, so each restyled tile comes with
// its look after the operation: a tile selected or marked, a selection
// given up, a neighbour freed or blocked again.
TEST(MahjongBoard, EveryRestyledTileComesWithItsLook) {
    using Look = std::tuple<std::string, bool, bool, bool>;  // id, enabled, selected, hint
    const auto looks = [](const mj::MahjongBoardChange& change) {
        std::vector<Look> out;
        for (const auto& s : change.restyled) out.emplace_back(s.id.text(), s.enabled, s.selected, s.hint);
        return out;
    };
    auto board = test::built(apart(4), {1, 2, 1, 2});
    EXPECT_EQ(looks(board.select("T2P0,0,4")), (std::vector<Look>{{"T2P0,0,4", true, true, false}}));
    // The given-up selection comes first, then the marked pair. Both the 1s and the 2s could be
    // hinted; the pair lowest in id text order wins, and within it the later id, column 8, is
    // named before column 0.
    EXPECT_EQ(looks(board.hint()), (std::vector<Look>{{"T2P0,0,4", true, false, false},
                                                      {"T1P0,0,8", true, false, true},
                                                      {"T1P0,0,0", true, false, true}}));

    // In a closed row of four only the ends, columns 0 and 6, are free. Removing them opens one
    // side of each 2, so both inner tiles turn enabled.
    board = test::built(drawn({{"ABABABAB", "CDCDCDCD"}}), {1, 2, 2, 1});
    board.select("T1P0,0,0");
    EXPECT_EQ(looks(board.select("T1P0,0,6")),
              (std::vector<Look>{{"T2P0,0,2", true, false, false}, {"T2P0,0,4", true, false, false}}));
    // The two tiles put back are not among the restyled ones; they are reported as added, and a
    // view made for them takes its look from the board.
    EXPECT_EQ(looks(board.undo()),
              (std::vector<Look>{{"T2P0,0,2", false, false, false}, {"T2P0,0,4", false, false, false}}));
}

TEST(MahjongBoard, HintMarksAPairAndCostsTenSecondsOnlyWithAMove) {
    // Two free tiles with different faces: without a pair the hint must neither charge time nor
    // touch any look.
    auto board = test::built(apart(2), {1, 2});
    const auto none = board.hint();
    EXPECT_EQ(none.penalty, 0);
    EXPECT_TRUE(none.restyled.empty());

    board = test::built(apart(4), {1, 2, 1, 2});
    board.select("T2P0,0,4");
    const auto change = board.hint();
    EXPECT_EQ(change.penalty, mj::MahjongBoard::HINT_PENALTY);
    EXPECT_FALSE(board.selectedTile()) << "the hint gives up the selection";
    EXPECT_TRUE(board.isHint("T1P0,0,0"));
    EXPECT_TRUE(board.isHint("T1P0,0,8"));
    EXPECT_EQ(test::texts(change.restyled), (Ids{"T2P0,0,4", "T1P0,0,8", "T1P0,0,0"}));

    // A tap outside the pair clears both marks.
    const auto tap = board.select("T2P0,0,12");
    EXPECT_FALSE(board.isHint("T1P0,0,0"));
    // The old marks are reported before the newly selected tile. The tile at column 4 is absent,
    // since the hint had already ended its selection.
    EXPECT_EQ(test::texts(tap.restyled), (Ids{"T1P0,0,8", "T1P0,0,0", "T2P0,0,12"}));
}

TEST(MahjongBoard, UndoSaysWhichTilesCameBackAndWhichWereRestyled) {
    auto board = test::built(drawn({{"ABABABAB", "CDCDCDCD"}}), {1, 2, 2, 1});
    board.select("T1P0,0,0");
    const auto removal = board.select("T1P0,0,6");
    EXPECT_EQ(test::texts(removal.restyled), (Ids{"T2P0,0,2", "T2P0,0,4"})) << "freed by the removal";

    const auto change = board.undo();
    EXPECT_EQ(test::texts(change.added), (Ids{"T1P0,0,0", "T1P0,0,6"}));
    EXPECT_EQ(test::texts(change.restyled), (Ids{"T2P0,0,2", "T2P0,0,4"})) << "blocked again";
    EXPECT_FALSE(board.levelCompletedWithoutUndo());
    // The single pair has been put back, so a further undo returns an empty change instead of
    // failing.
    EXPECT_TRUE(board.undo().added.empty()) << "empty history";
}

TEST(MahjongBoard, AUserRedealCostsItsPenaltyAndTheFlag) {
    auto board = test::built(apart(4), {1, 2, 1, 2});
    // The first argument tells a re-deal asked for by the player (true) from an automatic one
    // (false). Only the former costs time and clears the flag.
    const auto automatic = board.redeal(false, seeded(1));
    EXPECT_TRUE(automatic.redealt);
    EXPECT_EQ(automatic.penalty, 0);
    EXPECT_TRUE(board.levelCompletedWithoutShuffle());

    const auto user = board.redeal(true, seeded(2));
    EXPECT_EQ(user.penalty, mj::MahjongBoard::SHUFFLE_PENALTY);
    EXPECT_FALSE(board.levelCompletedWithoutShuffle());
    board.newLevel();
    EXPECT_TRUE(board.levelCompletedWithoutShuffle());
}

// A layout or a deal that cannot be built is refused before anything is
// changed: the running board, its selection and its history stay.
TEST(MahjongBoard, BuildRefusesABadLayoutOrDealAndLeavesTheBoardAsItWas) {
    // Brings the board to a state where each checked part differs from a fresh one: one pair in
    // the history, two tiles left and one of them selected. A build that changed something before
    // refusing would show up.
    auto board = test::built(apart(4), {1, 2, 1, 3});
    board.select("T1P0,0,0");
    board.select("T1P0,0,8");
    board.select("T2P0,0,4");
    const std::string grid = board.layoutDetail().format();
    struct Case {
        const char* layout;
        std::vector<int> faces;
        const char* error;
    };
    // Each case breaks one rule only: the first has the right number of faces for its single
    // anchor, and the third has two faces for two tiles, so just the negative value is wrong.
    const Case cases[] = {
        {"A,B;C,E", {1}, "Not a layout: The tile at (0, 0, 0) has no D at (0, 1, 1): a footprint is A B over C D"},
        {"A,B,A,B;C,D,C,D", {1}, "A deal of 1 faces for a layout with 2 tiles"},
        {"A,B,A,B;C,D,C,D", {1, -2}, "A deal with the face -2: faces are not negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        try {
            // Parsing and building share the try block, so either call may refuse; the message
            // tells which rule was broken.
            board.build(mj::MahjongLayoutDetail::parse(c.layout), c.faces);
            // Records the failure without leaving the test, so the checks of the board's state
            // below still run.
            ADD_FAILURE() << "built";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        // One board serves all cases, so a leftover from an earlier refusal would also be noticed
        // in the later ones.
        EXPECT_EQ(board.layoutDetail().format(), grid);
        EXPECT_EQ(board.tiles().size(), 2u);
        EXPECT_TRUE(board.isSelected("T2P0,0,4"));
        EXPECT_EQ(board.history().size(), 1u);
        test::expectEnabledAreExactlyTheFreeTiles(board);
    }
    // The second row lacks a cell. Starting a level has to refuse this just as building does,
    // before the running grid is replaced.
    EXPECT_THROW(board.start({"A,B;C", 2}, seeded(1)), std::invalid_argument);
    EXPECT_EQ(board.layoutDetail().format(), grid);
}

TEST(MahjongBoard, StartDealsUntilAMoveShows) {
    // Only the two ends of a row of ten are free: most deals show no move.
    const mj::MahjongDealSpec level("A,B,A,B,A,B,A,B,A,B,A,B,A,B,A,B,A,B,A,B;C,D,C,D,C,D,C,D,C,D,C,D,C,D,C,D,C,D,C,D", 10);
    // A move needs the two end tiles to match, which a single seed might give on its first deal by
    // luck. Several seeds make it likely that dealing again is exercised.
    for (unsigned seed = 0; seed < 20; ++seed) {
        mj::MahjongBoard board;
        const auto change = board.start(level, seeded(seed));
        EXPECT_TRUE(change.redealt);
        EXPECT_EQ(change.outcome, MahjongBoardOutcome::GO_ON);
        EXPECT_TRUE(board.isNextMovePossible());
        EXPECT_EQ(board.tiles().size(), 10u);
    }
}

TEST(MahjongBoard, TheDealPolicyIsAskedAtTheStartAndOnEveryRedealWithinItsBound) {
    const mj::MahjongDealSpec level("A,B,A,B,A,B,A,B;C,D,C,D,C,D,C,D", 4);
    struct Case {
        int refusals, maxRejections, asked;
    };
    // Refusing twice costs two more deals; a policy that always refuses is
    // asked as often as its bound allows, then the deal stands.
    for (const Case& c : {Case{0, 5, 1}, Case{2, 5, 3}, Case{1000, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.refusals << " refusals");
        // Declared before the board, hence destroyed after it: the policy owned by the board
        // refers to this counter.
        int asked = 0;
        mj::MahjongBoard board;
        // Has to be set before start, or the first deal would not be shown to it.
        board.setDealPolicy(std::make_unique<CountingPolicy>(c.refusals, c.maxRejections, asked));
        board.start(level, seeded(7));
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(board.isNextMovePossible());

        // Also restarts the policy's refusals, so the re-deal is expected to ask exactly as often
        // as the start did.
        asked = 0;
        board.redeal(true, seeded(8));
        EXPECT_EQ(asked, c.asked);
        // Holds even where every deal was refused: the one that stands had a move before the
        // policy was asked.
        EXPECT_TRUE(board.isNextMovePossible());
    }
}

TEST(MahjongBoard, ClearKeepsTheHistoryAndTheFlags) {
    auto board = test::built(apart(4), {1, 1, 2, 2});
    board.select("T1P0,0,0");
    board.select("T1P0,0,4");
    // Clears the shuffle flag while the two 2s are still on the board, so the checks below can
    // tell a kept flag from one that was reset.
    board.redeal(true, seeded(1));
    board.clear();
    EXPECT_TRUE(board.tiles().empty());
    EXPECT_TRUE(board.enabledTiles().empty());
    EXPECT_TRUE(board.layoutDetail().empty());
    // The removed pair of 1s is still recorded, after both the re-deal and the clearing.
    EXPECT_EQ(board.history().size(), 1u);
    EXPECT_FALSE(board.levelCompletedWithoutShuffle());
}
