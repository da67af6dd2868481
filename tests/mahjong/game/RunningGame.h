#pragma once
// The whole game started headless in this process, as the desktop program
// starts it, with a scriptable games-services extension and the script
// driver over it. Each test has its own data folder (tests/support/TestMain).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/HeadlessHost.h"
#include "mahjong/MahjongApplication.h"
#include "mahjong/board/MahjongBoardHelper.h"
#include "mahjong/board/MahjongTileId.h"
#include "mahjong/driver/ScriptDriver.h"
#include "platform/sdl/HeadlessRuntime.h"
#include "support/FakeGamesServices.h"

namespace test {

struct RunningGame {
    platform::HeadlessRuntime runtime;
    FakeGamesServices gamesServices;
    std::unique_ptr<mj::MahjongApplication> application;
    std::unique_ptr<app::HeadlessHost> host;
    std::unique_ptr<mj::ScriptDriver> driver;

    // configure runs before start-up: it may make the extension fail.
    explicit RunningGame(int width = 1024, int height = 768,
                         const std::function<void(FakeGamesServices&)>& configure = {},
                         mj::MahjongApplication::Options options = {})
        : runtime(width, height) {
        runtime.setDrawsFrames(false);
        if (configure) configure(gamesServices);
        application = std::make_unique<mj::MahjongApplication>(runtime, gamesServices, options);
        runtime.processEvents();
        host = std::make_unique<app::HeadlessHost>(runtime);
        driver = std::make_unique<mj::ScriptDriver>(*host, *application->stage(), game());
    }
    ~RunningGame() {
        // The game goes before the runtime whose clock its timers tick on.
        driver.reset();
        application.reset();
    }

    mj::GameInitializer& game() const { return *application->game(); }
    mj::MahjongViews& views() const { return game().game().views(); }
    mj::MahjongControllers& controllers() const { return game().controllers(); }
    mj::MahjongGameController& board() const { return controllers().mahjongGameController(); }
    fw::GameEngine& engine() const { return game().game().model().gameEngine(); }

    // The answer to one driver command, which must succeed.
    mj::ScriptDriver::Answer run(const std::string& line) {
        auto answer = driver->execute(line);
        EXPECT_TRUE(answer.has_value()) << line;
        if (!answer) return {};
        EXPECT_EQ((*answer)["ok"], true) << line << " -> " << answer->dump();
        return *answer;
    }
    // The answer's error to a command that must fail.
    std::string fail(const std::string& line) {
        auto answer = driver->execute(line);
        EXPECT_TRUE(answer && (*answer)["ok"] == false) << line;
        return answer ? (*answer).value("error", "") : "";
    }
    std::string text(const std::string& name) { return run("text " + name)["text"]; }
    bool visible(const std::string& name) { return run("visible " + name)["visible"]; }
    std::vector<std::string> popups() { return run("state")["popups"]; }

    // The test player: taps the first pair of enabled tiles that match by
    // the board's rule; false when there is none.
    bool playPair() {
        const auto tiles = run("state")["tiles"];
        std::vector<mj::MahjongTileId> free;
        for (const auto& tile : tiles) {
            if (tile["enabled"]) free.push_back(mj::MahjongTileId::parse(tile["id"].get<std::string>()));
        }
        for (std::size_t i = 0; i < free.size(); ++i) {
            for (std::size_t j = i + 1; j < free.size(); ++j) {
                if (!mj::MahjongBoardHelper::facesMatch(free[i].face(), free[j].face())) continue;
                run("tap-tile " + free[i].text());
                run("tap-tile " + free[j].text());
                return true;
            }
        }
        return false;
    }
    // Plays pairs until the level is completed, re-dealing when the game
    // offers it.
    void playToTheEnd() {
        for (int pairs = 0; pairs < 1000; ++pairs) {
            const auto open = popups();
            if (!open.empty() && open.back() == "levelCompleted") return;
            if (!open.empty() && open.back() == "noMoreMoves") {
                run("tap noMoreMovesYesButton");
            } else if (!playPair()) {
                ADD_FAILURE() << "no pair and no popup";
                return;
            }
        }
        ADD_FAILURE() << "the level did not end";
    }

    // From the mode screen into the first level of a mode, past the tutorial
    // if it shows.
    void startLevel(const std::string& modeButton, const std::string& levelButton = "levelButton1") {
        run("tap " + modeButton);
        run("tap " + levelButton);
        if (!popups().empty() && popups().back() == "buttonInfoPopup") run("tap buttonInfoPopupPlayButton");
    }
};

}  // namespace test
