// Over random layouts and random play: after every removal, undo and
// re-deal the enabled list holds exactly the free tiles, each once.
#include <gtest/gtest.h>

#include <random>

#include "mahjong/board/HeadlessBoard.h"

namespace {

// Footprints dropped at random cells of each layer, any offset allowed, so
// half-tile shifts within and between layers come up often.
mj::MahjongLayoutDetail randomLayout(std::mt19937& rng) {
    const int layers = std::uniform_int_distribution(1, 4)(rng);
    const int rows = std::uniform_int_distribution(4, 10)(rng);
    const int columns = std::uniform_int_distribution(4, 14)(rng);
    std::vector<mj::MahjongLayoutDetail::Layer> shape(
        static_cast<std::size_t>(layers),
        mj::MahjongLayoutDetail::Layer(static_cast<std::size_t>(rows),
                                       mj::MahjongLayoutDetail::Row(static_cast<std::size_t>(columns), "E")));
    mj::MahjongLayoutDetail grid(std::move(shape));
    for (int l = 0; l < layers; ++l) {
        const int attempts = rows * columns / (l + 2);
        for (int i = 0; i < attempts; ++i) {
            const int r = std::uniform_int_distribution(0, rows - 2)(rng);
            const int c = std::uniform_int_distribution(0, columns - 2)(rng);
            if (grid.isOccupied(l, r, c) || grid.isOccupied(l, r, c + 1) || grid.isOccupied(l, r + 1, c) ||
                grid.isOccupied(l, r + 1, c + 1)) {
                continue;
            }
            grid.writeFootprintCodes(l, r, c);
        }
    }
    return grid;
}

int anchorCount(const mj::MahjongLayoutDetail& grid) {
    int n = 0;
    grid.forEachCell([&](int l, int r, int c) { n += grid.read(l, r, c) == mj::MahjongLayoutDetail::ANCHOR; });
    return n;
}

}  // namespace

TEST(MahjongBoardProperty, EnabledListIsExactlyTheFreeTilesThroughRemovalsUndosAndRedeals) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        auto layout = randomLayout(rng);
        std::vector<int> faces(static_cast<std::size_t>(anchorCount(layout)));
        for (int& f : faces) f = std::uniform_int_distribution(1, 42)(rng);
        test::HeadlessBoard board(std::move(layout), faces);
        board.expectEnabledAreExactlyTheFreeTiles();

        auto draw = [&rng] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); };
        for (int step = 0; step < 120 && !testing::Test::HasFailure(); ++step) {
            const int action = std::uniform_int_distribution(0, 9)(rng);
            if (action < 6 && board.enabled.size() >= 2) {
                // Any two free tiles: freedom bookkeeping does not depend on faces.
                auto pick = std::uniform_int_distribution<std::size_t>(0, board.enabled.size() - 1);
                const std::size_t a = pick(rng);
                std::size_t b = pick(rng);
                if (b == a) b = (a + 1) % board.enabled.size();
                board.removePair(board.enabled[a].text(), board.enabled[b].text());
            } else if (action < 9) {
                board.undo();
            } else {
                board.redeal(draw);
            }
            board.expectEnabledAreExactlyTheFreeTiles();
        }
        // Undoing everything puts every tile back: re-deals keep the
        // footprints, so each removed pair finds its own empty.
        while (!board.history.empty()) board.undo();
        board.expectEnabledAreExactlyTheFreeTiles();
        EXPECT_EQ(static_cast<int>(mj::MahjongRedeal::getRemainingTiles(board.grid).size()),
                  static_cast<int>(faces.size()));
    }
}
