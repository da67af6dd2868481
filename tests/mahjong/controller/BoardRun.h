#pragma once
// A level being played headless: the model on a virtual clock, the game
// screen and popups read from the layout document with the game's own atlas,
// and the clock, help and board controllers wired as start-up wires them.
// Boards are either a catalogue level (startLevel) or a small drawn layout
// with chosen faces (play).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameScreens.h"
#include "ModelRun.h"
#include "TileTouch.h"
#include "framework/achievements/GameStatisticsProcessor.h"
#include "framework/sounds/SoundService.h"
#include "framework/view/domain/GameConstants.h"
#include "mahjong/controller/InfoPopupController.h"
#include "mahjong/controller/MahjongGameController.h"
#include "mahjong/controller/MahjongGameTimerController.h"
#include "mahjong/model/domain/MahjongProperty.h"

namespace test {

// A layout text drawn one string per row, one character per cell, "." for
// "E":  layoutText({{"ABAB", "CDCD"}, {"AB..", "CD.."}}).
inline std::string layoutText(const std::vector<std::vector<std::string>>& layers) {
    std::string text;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        if (l > 0) text += '|';
        for (std::size_t r = 0; r < layers[l].size(); ++r) {
            if (r > 0) text += ';';
            for (std::size_t c = 0; c < layers[l][r].size(); ++c) {
                if (c > 0) text += ',';
                text += layers[l][r][c] == '.' ? 'E' : layers[l][r][c];
            }
        }
    }
    return text;
}

struct BoardRun {
    ModelRun run;
    GameScreens screens;
    fw::SoundService& sound = fw::SoundService::getInstance();
    fw::GameStatisticsProcessor& statistics = fw::GameStatisticsProcessor::getInstance();
    mj::MahjongGameTimerController timer{run.engine(), screens.main};
    mj::InfoPopupController info{run.engine(), timer, screens.main, screens.popups};
    mj::MahjongGameController game{statistics, run.engine(), sound, timer, info, screens.main, screens.popups};

    // On a stage 1024 design units wide; `played` marks the installation's
    // first game as played already, so that no tutorial opens.
    explicit BoardRun(const std::string& mode = "NORMAL", bool played = true) {
        fw::GameConstants::STAGE_WIDTH = 1024;
        fw::GameConstants::STAGE_HEIGHT = 768;
        fw::GameConstants::SCALE_X = fw::GameConstants::SCALE_Y = 1;
        sound.init(run.storage, screens.assets);
        statistics.init(mj::MahjongProperty::GAME_STATISTICS_STORAGE_REFERENCE, run.storage);
        run.setMode(mode);
        if (played) run.send("startLevel", {{"levelIndex", 0}});
    }

    // Level `levelIndex` of the mode with the drawn layout in place of its
    // own, faces dealt in scan order; the clock runs from 0.
    void play(const std::vector<std::vector<std::string>>& layers, const std::vector<int>& faces, int levelIndex = 0) {
        game.startLevel(levelIndex);
        game.resetComponent();
        game.createBoard(mj::MahjongLayoutDetail::parse(layoutText(layers)), faces,
                         run.engine().read(mj::MahjongProperty::MODE).toText());
    }

    platform::Container& board() { return screens.main.container("mahjongContainer"); }
    const std::shared_ptr<mj::MahjongTile>& tile(const std::string& id) const { return game.view().tile(id); }
    bool has(const std::string& id) const { return game.view().tiles().contains(id); }
    void tap(const std::string& id) { test::tap(*tile(id)); }
    int childIndex(const std::string& id) { return board().getChildIndex(*tile(id)); }
    // The ids in the board container's child order.
    std::vector<std::string> drawingOrder() {
        std::vector<std::string> order;
        for (const auto& child : board().children()) {
            const auto& t = static_cast<const mj::MahjongTile&>(*child);
            order.push_back(t.id().text());
        }
        return order;
    }
    std::vector<std::string> enabled() const {
        std::vector<std::string> ids;
        for (const auto& id : game.board().enabledTiles()) ids.push_back(id.text());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    int statistic(const char* name) const {
        const auto& counts = *statistics.gameStatistics();
        const auto found = counts.find(name);
        return found == counts.end() ? 0 : static_cast<int>(found->second.toNumber());
    }
    // A record of `seconds` for a level of the current mode.
    void record(int levelIndex, int seconds) {
        run.send("levelCompleted", {{"levelIndex", levelIndex}, {"totalTime", seconds}});
    }
};

}  // namespace test
