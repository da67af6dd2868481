// Over random layouts and random play: after every removal, undo and
// re-deal the enabled list holds exactly the free tiles, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "mahjong/board/DrawnBoard.h"
#include "mahjong/board/MahjongRedeal.h"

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

// Faces in pairs from a few values, so that matching free pairs come up
// often and every re-deal can end in a move, as with the game's deals.
std::vector<int> pairedFaces(int count, std::mt19937& rng) {
    std::vector<int> faces;
    for (int k = 0; k < count; ++k) faces.push_back(k / 2 % 4 + 1);
    std::shuffle(faces.begin(), faces.end(), rng);
    return faces;
}

// A free tile matching `first`, other than it, or null.
const mj::MahjongTileId* partnerOf(const mj::MahjongBoard& board, const mj::MahjongTileId& first, std::mt19937& rng) {
    std::vector<const mj::MahjongTileId*> partners;
    for (const auto& id : board.enabledTiles()) {
        if (!(id == first) && mj::MahjongBoardHelper::facesMatch(id.face(), first.face())) partners.push_back(&id);
    }
    if (partners.empty()) return nullptr;
    return partners[std::uniform_int_distribution<std::size_t>(0, partners.size() - 1)(rng)];
}

}  // namespace

// The board model as the game runs it: pairs leave by two taps, undo, hint
// and re-deal, at random.
TEST(MahjongBoardProperty, EnabledListIsExactlyTheFreeTilesThroughRemovalsUndosAndRedeals) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        auto layout = randomLayout(rng);
        const std::vector<int> faces = pairedFaces(anchorCount(layout), rng);
        auto board = test::built(std::move(layout), faces);
        test::expectEnabledAreExactlyTheFreeTiles(board);

        auto draw = [&rng] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); };
        for (int step = 0; step < 120 && !testing::Test::HasFailure(); ++step) {
            const int action = std::uniform_int_distribution(0, 9)(rng);
            if (action < 6 && !board.enabledTiles().empty()) {
                const auto& enabled = board.enabledTiles();
                const mj::MahjongTileId first = enabled[std::uniform_int_distribution<std::size_t>(0, enabled.size() - 1)(rng)];
                const mj::MahjongTileId* partner = partnerOf(board, first, rng);
                if (!partner) continue;
                const mj::MahjongTileId second = *partner;
                // A selection left by undo is given up first.
                if (board.selectedTile()) board.select(board.selectedTile()->text());
                board.select(first.text());
                const auto change = board.select(second.text());
                EXPECT_EQ(test::texts(change.removed), (std::vector<std::string>{first.text(), second.text()}));
                EXPECT_FALSE(board.tiles().find(first.text()));
                EXPECT_FALSE(board.selectedTile());
            } else if (action < 8) {
                board.undo();
            } else if (action < 9) {
                if (board.hint().penalty > 0) {
                    const auto& hinted = board.enabledTiles();
                    EXPECT_EQ(std::count_if(hinted.begin(), hinted.end(),
                                            [&](const auto& id) { return board.isHint(id.text()); }),
                              2);
                }
            } else {
                board.redeal(false, draw);
                if (board.enabledTiles().size() > 1) {
                    EXPECT_TRUE(board.isNextMovePossible());
                }
            }
            test::expectEnabledAreExactlyTheFreeTiles(board);
        }
        // Undoing everything puts every tile back: re-deals keep the
        // footprints, so each removed pair finds its own empty.
        while (!board.history().empty()) board.undo();
        test::expectEnabledAreExactlyTheFreeTiles(board);
        EXPECT_EQ(static_cast<int>(mj::MahjongRedeal::getRemainingTiles(board.layoutDetail()).size()),
                  static_cast<int>(faces.size()));
    }
}
