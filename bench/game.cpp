// The board controller on the catalogue's largest level, on the game screen
// built from the game's document with the real atlas, and the model over the
// store: a level start (layout, deal, tile
// views, drawing order, sizing, the clock, the re-deals until a first move)
// and the tap that removes a pair.
//   build/bin/bench_game --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/achievements/GameStatisticsProcessor.h"
#include "framework/assets/GameAssets.h"
#include "framework/engine/store/GameStateStorage.h"
#include "framework/sounds/SoundService.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "framework/view/domain/GameConstants.h"
#include "framework/view/component/BaseLayoutComponent.h"
#include "framework/view/component/ComponentBuilder.h"
#include "framework/view/component/LayoutBuilder.h"
#include "framework/view/domain/ViewProperty.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/controller/InfoPopupController.h"
#include "mahjong/controller/MahjongGameController.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/model/MahjongLevels.h"
#include "mahjong/model/domain/MahjongProperty.h"
#include "mahjong/model/ioc/MahjongGameModelBuilder.h"
#include "mahjong/view/components/LayoutComponentView.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/files/DataDirectory.h"
#include "platform/time/TimeSources.h"
#include "platform/time/VirtualClock.h"
#include "LargestLevel.h"

namespace {

// A screen component as the game builds it: it builds itself when it first
// reaches the stage.
class ScreenComponent : public fw::BaseLayoutComponent {
public:
    // The builder and the assets are passed on by address, so they must outlive the component;
    // Game declares them first and so destroys them later. All of this has to be set before the
    // component is added to a stage, because that is when it builds itself.
    ScreenComponent(fw::ComponentBuilder& builder, fw::GameAssets& assets, std::string componentName)
        : BaseLayoutComponent("game", std::move(componentName)) {
        setComponentBuilder(&builder);
        setGameAssets(&assets);
        setTextureAtlasName(fw::ViewProperty::GAME_ATLAS_NAME);
        setUpWhenFirstOnStage();
    }
};

// The game without its application shell. Member order matters: later members hold on to earlier
// ones, and destruction runs in reverse, so the controllers go before the views, the stage and the
// model. The pointers without an initialiser are filled in the constructor, once the steps they
// depend on have run.
struct Game {
    // Nothing in these benchmarks advances this clock, so game time stands still while real time
    // is measured.
    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
    platform::ScopedTimeSources timeSources{clock};
    // A process-wide object, not a member of its own: the library may call a benchmark function
    // several times to settle the iteration count, and each Game built then uses this same
    // storage.
    fw::DefaultLocalStorage& storage = fw::DefaultLocalStorage::getInstance();
    fw::GameStateStorage stateStorage{storage};
    std::unique_ptr<mj::MahjongGameModel> model;
    fw::GameAssets assets;
    fw::LayoutDefinition definition;
    fw::LayoutBuilder layoutBuilder{definition};
    fw::ComponentBuilder componentBuilder{layoutBuilder};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1024, 768);
    std::shared_ptr<ScreenComponent> mainComponent;
    std::shared_ptr<ScreenComponent> popupsComponent;
    std::unique_ptr<mj::LayoutComponentView> main;
    std::unique_ptr<mj::LayoutComponentView> popups;
    std::unique_ptr<mj::MahjongGameTimerController> timer;
    std::unique_ptr<mj::InfoPopupController> info;
    std::unique_ptr<mj::MahjongGameController> game;

    Game() {
        // Comes before the stores are initialised, so that they work in a temporary folder.
        platform::DataDirectory::set(std::filesystem::temp_directory_path() / "mahjong-bench-game");
        storage.init(mj::MahjongProperty::GAME_STORAGE_REFERENCE);
        stateStorage.init(mj::MahjongProperty::GAME_STATE_STORAGE_REFERENCE);
        model = mj::MahjongGameModelBuilder(storage, stateStorage).build();
        model->gameEngine().start();
        assets.init(std::make_shared<mj::AssetEmbeds>());
        assets.setContentScaleFactor(1);
        // The definition must be filled before the components join the stage below, as they build
        // themselves from it through the layout and component builders.
        definition.parseLayoutFile(assets.getGameXml());
        mainComponent = std::make_shared<ScreenComponent>(componentBuilder, assets, "gameScreen");
        popupsComponent = std::make_shared<ScreenComponent>(componentBuilder, assets, "gamePopups");
        stage->addChild(mainComponent);
        stage->addChild(popupsComponent);
        main = std::make_unique<mj::LayoutComponentView>(*mainComponent);
        popups = std::make_unique<mj::LayoutComponentView>(*popupsComponent);
        auto& sound = fw::SoundService::getInstance();
        sound.init(storage, assets);
        auto& statistics = fw::GameStatisticsProcessor::getInstance();
        statistics.init(mj::MahjongProperty::GAME_STATISTICS_STORAGE_REFERENCE, storage);
        // These are process-wide values and must agree with the 1024 x 768 stage above. They are
        // set before the controllers exist and before a board is laid out.
        fw::GameConstants::STAGE_WIDTH = 1024;
        fw::GameConstants::STAGE_HEIGHT = 768;
        auto& engine = model->gameEngine();
        // The mode is chosen before the level is started in it. Both commands go straight to the
        // engine while there are no controllers yet, so no board view is built for level 0.
        engine.process(fw::GameCommand("setMode", {{"mode", "NORMAL"}}));
        engine.process(fw::GameCommand("startLevel", {{"levelIndex", 0}}));  // no tutorial from here on
        // Each controller takes the ones before it by reference, which fixes this order.
        timer = std::make_unique<mj::MahjongGameTimerController>(engine, *main);
        info = std::make_unique<mj::InfoPopupController>(engine, *timer, *main, *popups);
        game = std::make_unique<mj::MahjongGameController>(statistics, engine, sound, *timer, *info, *main, *popups);
    }
};

// Sends both phases of a tap straight to the tile, with no hit test by the stage, so the position
// of 0, 0 does not choose the target. The touch id stays 1 in both phases, which makes them one
// touch.
void tap(platform::DisplayObject& tile) {
    for (auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
        platform::TouchEvent event(platform::Touch{1, phase, 0, 0}, &tile);
        tile.dispatchEvent(event);
    }
}

// Includes the model's "isFirstGame" and "startLevel" commands, each of which
// writes the store, as every level start does.
void BM_StartLevelLargest(benchmark::State& state) {
    Game g;
    const int level = largestLevel();
    for (auto _ : state) {
        g.game->resetComponent();
        g.game->startLevel(level);
        benchmark::DoNotOptimize(g.game->board().enabledTiles().size());
    }
    state.counters["tiles"] = static_cast<double>(g.game->view().size());
}
BENCHMARK(BM_StartLevelLargest)->Unit(benchmark::kMillisecond);

// The same without the two commands: layout, deal, views, order, sizing, re-deals.
void BM_BuildLargestBoard(benchmark::State& state) {
    Game g;
    const mj::MahjongLevel& level = mj::MahjongLevels::LEVELS("NORMAL")[static_cast<std::size_t>(largestLevel())];
    mj::MahjongBoardHelper helper;
    for (auto _ : state) {
        g.game->resetComponent();
        g.game->createBoard(mj::MahjongLayoutDetail::parse(level.levelDetail),
                            helper.shuffleTiles(level.totalNumberOfTiles, level.numberOfTiles, level.numberOfPairs,
                                                fw::ArrayUtility::defaultRandom()),
                            "NORMAL");
        if (!g.game->board().isNextMovePossible()) g.game->shuffle(false);
        benchmark::DoNotOptimize(g.game->board().enabledTiles().size());
    }
}
BENCHMARK(BM_BuildLargestBoard)->Unit(benchmark::kMillisecond);

// Two rows of 128 tiles side by side: only the four ends are free, so most
// deals show no move (bench_board: 5.8 deals a start on average).
std::string fourFreeLayout() {
    std::string text;
    for (int r = 0; r < 4; ++r) {
        if (r) text += ';';
        for (int c = 0; c < 256; ++c) {
            if (c) text += ',';
            text += r % 2 == 0 ? (c % 2 == 0 ? 'A' : 'B') : (c % 2 == 0 ? 'C' : 'D');
        }
    }
    return text;
}

// The re-deal that repeats until a move shows, as at a level start whose
// first deals have no move: the board deals its records until one stands,
// then the 256 views are made once.
void BM_RedealWithoutFirstMove(benchmark::State& state) {
    Game g;
    mj::MahjongBoardHelper helper;
    g.game->createBoard(mj::MahjongLayoutDetail::parse(fourFreeLayout()),
                        helper.shuffleTiles(256, std::nullopt, std::nullopt, fw::ArrayUtility::defaultRandom()), "NORMAL");
    for (auto _ : state) {
        g.game->shuffle(false);
        benchmark::DoNotOptimize(g.game->board().enabledTiles().size());
    }
}
BENCHMARK(BM_RedealWithoutFirstMove)->Unit(benchmark::kMillisecond);

// The second tap of a pair: removal, retests, history, the move test. Between
// taps (not timed) undo puts the pair back and the first tile is selected.
void BM_TapRemovingAPair(benchmark::State& state) {
    Game g;
    g.game->startLevel(largestLevel());
    mj::MahjongBoardHelper helper;
    for (auto _ : state) {
        state.PauseTiming();
        if (!g.game->board().history().empty()) g.game->undo();
        const auto move = helper.nextPossibleMove(g.game->board().enabledTiles());
        tap(*g.game->view().tile(move.tile1.text()));
        const auto second = g.game->view().tile(move.tile2.text());
        state.ResumeTiming();
        tap(*second);
    }
}
BENCHMARK(BM_TapRemovingAPair)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
