#pragma once
// The game's screens as start-up makes them: the four components over one
// component builder, the screen that stacks them and the game view, which
// parses the game's own document from the game's own assets and puts the
// screen on a stage of the given size. The level buttons show a sample page.

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/GameAssets.h"
#include "framework/view/component/ComponentBuilder.h"
#include "framework/view/component/LayoutBuilder.h"
#include "framework/view/domain/GameConstants.h"
#include "framework/view/domain/ViewProperty.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "mahjong/view/components/LevelButtons.h"
#include "mahjong/view/components/MahjongGameView.h"
#include "mahjong/view/components/MahjongScreen.h"
#include "platform/display/Stage.h"

namespace test {

struct LaidOutScreens {
    LaidOutScreens(int width, int height) {
        assets.init(std::make_shared<mj::AssetEmbeds>());
        stage = std::make_shared<platform::Stage>(width, height, platform::Color::rgb(0x000000));
        view.initialise(definition, *stage);
        const std::string screen = "game/screens/levelScreen/";
        auto texture = [&](const char* name) { return assets.getAtlasTexture("Game", screen + name); };
        const int stars[] = {3, 3, 2, 3, 1, -1};
        const double best[] = {95, 290, 552, 125, 760, 0};
        for (int i = 1; i <= 6; ++i) {
            auto button = levelScreen->component<mj::LevelButtons>("levelButton" + std::to_string(i));
            button->setTextures(texture("LevelButton"), texture("Star-Empty"), texture("Star-Full"),
                                texture("LevelButtonLocked"));
            button->setLevel(i);
            button->setReward(stars[i - 1]);
            button->setRecord(best[i - 1]);
        }
    }
    ~LaidOutScreens() {
        stage->removeChildren(0, -1, true);
        assets.dispose();
        // The view wrote the stage's size; later tests start from the defaults.
        fw::GameConstants::STAGE_WIDTH = 480;
        fw::GameConstants::STAGE_HEIGHT = 320;
        fw::GameConstants::SCALE_X = fw::GameConstants::SCALE_Y = 1;
    }

    // Only this one of the three screens shows.
    void show(const std::shared_ptr<mj::MahjongScreenComponent>& shown) {
        for (const std::shared_ptr<mj::MahjongScreenComponent>& screen :
             std::initializer_list<std::shared_ptr<mj::MahjongScreenComponent>>{gameScreen, levelScreen, modeScreen}) {
            screen->setVisible(screen == shown);
        }
    }

    fw::GameAssets assets;
    fw::LayoutDefinition definition;
    fw::LayoutBuilder layoutBuilder{definition};
    fw::ComponentBuilder componentBuilder{layoutBuilder};
    // In start-up's order: the popups layer first.
    std::shared_ptr<mj::MahjongGamePopups> gamePopups =
        std::make_shared<mj::MahjongGamePopups>(componentBuilder, assets, fw::ViewProperty::GAME_ATLAS_NAME);
    std::shared_ptr<mj::MahjongModesComponent> modeScreen =
        std::make_shared<mj::MahjongModesComponent>(componentBuilder, assets, fw::ViewProperty::GAME_ATLAS_NAME);
    std::shared_ptr<mj::MahjongLevelsComponent> levelScreen =
        std::make_shared<mj::MahjongLevelsComponent>(componentBuilder, assets, fw::ViewProperty::GAME_ATLAS_NAME);
    std::shared_ptr<mj::MahjongMainComponent> gameScreen =
        std::make_shared<mj::MahjongMainComponent>(componentBuilder, assets, fw::ViewProperty::GAME_ATLAS_NAME);
    mj::MahjongGameView view{assets, std::make_shared<mj::MahjongScreen>(gamePopups, modeScreen, levelScreen, gameScreen)};
    std::shared_ptr<platform::Stage> stage;
};

// Every popup of the game, in the order the document holds them.
inline std::vector<std::string> popupNames(const fw::LayoutDefinition& definition) {
    std::vector<std::string> names;
    for (const auto& popup : definition.getComponentDefinition("game", "gamePopups").children()) {
        names.push_back(popup.attribute("name"));
    }
    return names;
}

}  // namespace test
