// Every layout of the catalogue, built and fitted by the board controller,
// keeps every tile (the raised layers' shift included) between the bottom of
// the game screen's header and the bottom edge, and within the stage's
// width, on a 4:3 stage, a phone's and the narrowest and widest landscape
// stages.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardRun.h"
#include "mahjong/model/MahjongLevels.h"

namespace {

struct StageSize {
    const char* name;
    double width, height;
};

// The game screen scales by the stage height and is centred: a stage
// `width` wide shows width / scale design units around x 512. A stage
// wider than about 2.3 : 1 fits every board by its height, as 21:9 does, so
// it places the tiles exactly as 21:9 does.
constexpr StageSize STAGES[] = {
    {"1024 x 768", 1024, 768},
    {"square, the narrowest landscape stage", 1080, 1080},
    {"844 x 390, a phone held sideways", 844, 390},
    {"21:9, as wide as any board gets", 2520, 1080},
    {"2560 x 1080, the widest stage a window takes", 2560, 1080},
};

class BoardInPlayArea : public ::testing::Test {
protected:
    void TearDown() override {
        fw::GameConstants::STAGE_WIDTH = 1024;
        fw::GameConstants::STAGE_HEIGHT = 768;
        fw::GameConstants::SCALE_X = fw::GameConstants::SCALE_Y = 1;
    }
    test::BoardRun b;
};

}  // namespace

TEST_F(BoardInPlayArea, EveryLayoutStaysBelowTheHeaderAndOnTheStage) {
    auto& screen = *b.screens.mainComponent;
    double headerBottom = 0;
    for (const char* name : {"gameScreenTitle", "smallButtonsContainer", "timer"}) {
        headerBottom = std::max(headerBottom, screen.component(name)->getBounds(&screen).bottom());
    }
    ASSERT_GT(headerBottom, 70);
    const mj::MahjongBoardHelper helper;
    for (const StageSize& stage : STAGES) {
        SCOPED_TRACE(stage.name);
        fw::GameConstants::STAGE_WIDTH = stage.width;
        fw::GameConstants::STAGE_HEIGHT = stage.height;
        fw::GameConstants::SCALE_X = fw::GameConstants::SCALE_Y = stage.height / 768;
        const double shownWidth = stage.width / fw::GameConstants::SCALE_X;
        std::vector<int> outside;
        int number = 0;
        for (const mj::MahjongLevel& layout : mj::MahjongLevels::catalogue()) {
            ++number;
            b.game.resetComponent();
            b.game.createBoard(mj::MahjongLayoutDetail::parse(layout.levelDetail),
                               helper.shuffleTiles(layout.totalNumberOfTiles, layout.numberOfTiles, layout.numberOfPairs,
                                             fw::ArrayUtility::defaultRandom()),
                               "NORMAL");
            const bool inside = std::all_of(b.board().children().begin(), b.board().children().end(), [&](const auto& tile) {
                const auto bounds = tile->getBounds(&screen);
                return bounds.top() >= headerBottom && bounds.bottom() <= 768 && bounds.left() >= 512 - shownWidth / 2 &&
                       bounds.right() <= 512 + shownWidth / 2;
            });
            if (!inside) outside.push_back(number);
        }
        EXPECT_EQ(outside, std::vector<int>{}) << "layouts with tiles outside the play area";
    }
}
