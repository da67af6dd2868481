// The solver's answers against the board rules: every clearing it reports is
// replayed move by move on the board model, and on boards small enough to
// try every order its verdict is checked against a search of its own.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "mahjong/board/DrawnBoard.h"
#include "mahjong/board/MahjongSolver.h"
#include "mahjong/board/MahjongTileGraph.h"
#include "support/LevelFiles.h"
#include "support/SeededRandom.h"

using mj::MahjongLayoutDetail;
using mj::MahjongSolver;
using mj::MahjongSolverOutcome;
using mj::MahjongTileGraph;
using test::drawn;
using test::seeded;

namespace {

// Takes the solution's pairs off a board built by the rules' own steps;
// each pair must be enabled and match when its turn comes.
void expectClears(const MahjongLayoutDetail& layout, const std::vector<int>& faces,
                  const std::vector<mj::MahjongPossibleMove>& moves) {
    mj::MahjongBoard board = test::built(layout, faces);
    for (const auto& move : moves) {
        const auto listed = [&](const mj::MahjongTileId& id) {
            return std::find(board.enabledTiles().begin(), board.enabledTiles().end(), id) != board.enabledTiles().end();
        };
        ASSERT_TRUE(listed(move.tile1) && listed(move.tile2)) << move.tile1.text() << " " << move.tile2.text();
        ASSERT_TRUE(mj::MahjongBoardHelper::facesMatch(move.tile1.face(), move.tile2.face()));
        board.removePair(move.tile1.text(), move.tile2.text());
    }
    EXPECT_TRUE(board.tiles().records().empty());
}

// Every order of moves, on the grid itself: true when one empties the board.
bool clearableByEveryOrder(mj::MahjongBoard& board, std::set<std::set<std::string>>& dead) {
    if (board.tiles().records().empty()) return true;
    std::set<std::string> left;
    for (const auto& [id, record] : board.tiles().records()) left.insert(id.text());
    if (dead.contains(left)) return false;
    const auto enabled = test::texts(board.enabledTiles());
    for (std::size_t a = 0; a < enabled.size(); ++a) {
        for (std::size_t b = a + 1; b < enabled.size(); ++b) {
            if (!mj::MahjongBoardHelper::facesMatch(mj::MahjongTileId::parse(enabled[a]).face(),
                                                    mj::MahjongTileId::parse(enabled[b]).face())) {
                continue;
            }
            board.removePair(enabled[a], enabled[b]);
            const bool cleared = clearableByEveryOrder(board, dead);
            board.undo();
            if (cleared) return true;
        }
    }
    dead.insert(left);
    return false;
}

}  // namespace

TEST(MahjongSolver, AnswersSmallBoardsAsTheRulesDo) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> layers;
        std::vector<int> faces;  // by anchor in scan order
        MahjongSolverOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"one pair", {{"ABAB", "CDCD"}}, {1, 1}, MahjongSolverOutcome::CLEARED},
        {"faces of a group", {{"ABAB", "CDCD"}}, {36, 38}, MahjongSolverOutcome::CLEARED},
        {"faces that do not match", {{"ABAB", "CDCD"}}, {34, 35}, MahjongSolverOutcome::NOT_CLEARABLE},
        {"a face left over", {{"ABABABAB", "CDCDCDCD"}}, {1, 1, 1, 2}, MahjongSolverOutcome::NOT_CLEARABLE},
        {"ends of a row that match", {{"ABABABAB", "CDCDCDCD"}}, {1, 2, 2, 1}, MahjongSolverOutcome::CLEARED},
        {"ends of a row that do not", {{"ABABABAB", "CDCDCDCD"}}, {1, 2, 1, 2}, MahjongSolverOutcome::NOT_CLEARABLE},
        {"a matching pair stacked", {{"ABABAB", "CDCDCD"}, {"AB....", "CD...."}}, {1, 2, 2, 1},
         MahjongSolverOutcome::NOT_CLEARABLE},
        {"the top tile first", {{"ABABAB", "CDCDCD"}, {"..AB..", "..CD.."}}, {1, 2, 2, 1},
         MahjongSolverOutcome::CLEARED},
        {"a neighbour half a tile lower blocks", {{"AB..AB", "CDABCD", "..CD..", "AB....", "CD...."}}, {1, 1, 2, 2},
         MahjongSolverOutcome::CLEARED},
        {"a tile on top covering half", {{"ABABAB", "CDCDCD"}, {".AB...", ".CD..."}}, {5, 6, 6, 5},
         MahjongSolverOutcome::NOT_CLEARABLE},
    };
    const MahjongSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = drawn(c.layers);
        const auto solution = solver.solve(MahjongTileGraph::place(layout, c.faces));
        EXPECT_EQ(solution.outcome, c.outcome);
        if (solution.outcome == MahjongSolverOutcome::CLEARED) expectClears(layout, c.faces, solution.moves);
    }
}

TEST(MahjongSolver, AgreesWithTryingEveryOrder) {
    // Rows, a second layer straight up and half a tile over, and a neighbour
    // half a tile lower; small enough that every order can be tried.
    const std::vector<std::vector<std::vector<std::string>>> shapes = {
        {{"ABABAB", "CDCDCD", "ABABAB", "CDCDCD"}, {"..AB..", "..CD..", "..AB..", "..CD.."}},
        {{"ABABABAB", "CDCDCDCD", "ABABABAB", "CDCDCDCD"}, {".ABAB...", ".CDCD...", "..ABAB..", "..CDCD.."}},
        {{"ABABAB..", "CDCDCDAB", "ABAB..CD", "CDCDABAB", "....CDCD"},
         {"ABAB....", "CDCD....", "ABAB....", "CDCD....", "........"}},
    };
    const mj::MahjongBoardHelper helper;
    const MahjongSolver solver;
    const auto random = seeded(18);
    std::map<MahjongSolverOutcome, int> seen;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const auto layout = drawn(shapes[s]);
        int anchors = 0;
        layout.forEachCell([&](int l, int r, int c) { anchors += layout.read(l, r, c) == "A"; });
        for (int deal = 0; deal < 60; ++deal) {
            // Four copies of each face or two, and now and then the group faces.
            const int copies = deal % 2 == 0 ? 4 : 2;
            std::vector<int> faces = helper.shuffleTiles(anchors, anchors / copies, copies, random);
            if (deal % 3 == 0) {
                for (int& f : faces) f = f == 1 ? 35 + deal % 4 : f == 2 ? 38 - deal % 4 : f;
            }
            SCOPED_TRACE(testing::Message() << "shape " << s << " deal " << deal);
            mj::MahjongBoard board = test::built(layout, faces);
            std::set<std::set<std::string>> dead;
            const bool clearable = clearableByEveryOrder(board, dead);
            const auto solution = solver.solve(MahjongTileGraph::place(layout, faces));
            EXPECT_EQ(solution.outcome, clearable ? MahjongSolverOutcome::CLEARED : MahjongSolverOutcome::NOT_CLEARABLE);
            if (solution.outcome == MahjongSolverOutcome::CLEARED) expectClears(layout, faces, solution.moves);
            ++seen[solution.outcome];
        }
    }
    // The deals must try both answers for the comparison to mean anything.
    EXPECT_GT(seen[MahjongSolverOutcome::CLEARED], 10);
    EXPECT_GT(seen[MahjongSolverOutcome::NOT_CLEARABLE], 10);
}

TEST(MahjongSolver, GivesUpAtThePositionLimit) {
    // Two of four equal faces free: a choice, so a position to examine.
    const auto layout = drawn({{"ABABABAB", "CDCDCDCD"}});
    const auto board = MahjongTileGraph::place(layout, {7, 7, 7, 7});
    EXPECT_EQ(MahjongSolver().solve(board, 0).outcome, MahjongSolverOutcome::UNKNOWN);
    EXPECT_EQ(MahjongSolver().solve(board, 1).outcome, MahjongSolverOutcome::CLEARED);
}

TEST(MahjongSolver, ClearingsOfCatalogueDealsReplayUnderTheRules) {
    const auto layouts = test::levelFileLines("layouts.txt");
    const mj::MahjongBoardHelper helper;
    const MahjongSolver solver;
    const auto random = seeded(7);
    int cleared = 0;
    for (std::size_t n = 0; n < layouts.size(); n += 25) {
        const std::string& line = layouts[n];
        SCOPED_TRACE(testing::Message() << "layout " << n + 1);
        const auto layout = MahjongLayoutDetail::parse(line);
        int anchors = 0;
        layout.forEachCell([&](int l, int r, int c) { anchors += layout.read(l, r, c) == "A"; });
        // Ten copies of each face: plenty of ways to clear.
        const auto faces = helper.shuffleTiles(anchors, std::nullopt, std::nullopt, random);
        const auto solution = solver.solve(MahjongTileGraph::place(layout, faces));
        if (solution.outcome != MahjongSolverOutcome::CLEARED) continue;
        ++cleared;
        expectClears(layout, faces, solution.moves);
    }
    EXPECT_GT(cleared, 0);
}
