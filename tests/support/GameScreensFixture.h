#pragma once
// The game's four layout components built from the game's own document and
// art, stacked as the game stacks them, on a stage of a given size. The
// components set themselves up as the game's do: the base set-up, then the
// screens' background. Level buttons are stand-ins that show the button
// face and a number, enough to judge the layout.

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/GameAssets.h"
#include "framework/view/component/BaseLayoutComponent.h"
#include "framework/view/component/ComponentBuilder.h"
#include "framework/view/component/LayoutBuilder.h"
#include "framework/view/domain/ViewProperty.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "mahjong/assets/AssetEmbeds.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace test {

// Laid out as the level screen's buttons are: face and number, three stars
// below, the best time under them.
class StandInLevelButton : public platform::Container {
public:
    void show(fw::GameAssets& assets, int level, int stars, const std::string& best) {
        const std::string screen = "game/screens/levelScreen/";
        auto add = [&](std::shared_ptr<platform::DisplayObject> o, double x, double y) {
            o->setPosition(x, y);
            addChild(std::move(o));
        };
        add(std::make_shared<platform::Picture>(assets.getAtlasTexture("Game", screen + "LevelButton")), 12, 0);
        auto text = [&](double w, const std::string& t, double size) {
            auto field = std::make_shared<platform::TextField>(w, 93, t, "StickRice", size, platform::Color::rgb(0xF3D99A));
            field->setAutoScale(true);
            return field;
        };
        add(text(93, std::to_string(level), 50), 12, 0);
        for (int i = 0; i < 3; ++i) {
            const char* star = i < stars ? "Star-Full" : "Star-Empty";
            add(std::make_shared<platform::Picture>(assets.getAtlasTexture("Game", screen + star)), 38 * i, 100);
        }
        add(text(193, "Your best: " + best, 30), -40, 110);
    }
};

class GameComponent : public fw::BaseLayoutComponent {
public:
    GameComponent(fw::ComponentBuilder& builder, fw::GameAssets& assets, std::string name, std::string background)
        : BaseLayoutComponent("game", std::move(name)), _background(std::move(background)) {
        setComponentBuilder(&builder);
        setGameAssets(&assets);
        setTextureAtlasName(fw::ViewProperty::GAME_ATLAS_NAME);
        if (componentName() == "levelScreen") addAtlasSprite<StandInLevelButton>("LevelButtons");
        setUpWhenFirstOnStage([this] {
            if (_background.empty()) return;
            updateTexture(_background, "game/bg/MahjongBackground");
            auto image = component<platform::Picture>(_background);
            image->setWidth(image->texture()->width());
            image->setHeight(image->texture()->height());
            image->setX(512 - image->width() / 2);
        });
    }

private:
    std::string _background;
};

struct GameScreens {
    explicit GameScreens(int width, int height) {
        assets.init(std::make_shared<mj::AssetEmbeds>());
        assets.setContentScaleFactor(1);
        definition.parseLayoutFile(assets.getGameXml());
        stage = std::make_shared<platform::Stage>(width, height, platform::Color::rgb(0x000000));
        auto screen = std::make_shared<platform::Container>();
        for (auto* c : {&gameScreen, &levelScreen, &modeScreen, &gamePopups}) screen->addChild(*c);
        stage->addChild(screen);
        const int stars[] = {3, 3, 2, 3, 1, 2};
        const char* best[] = {"01:35", "04:50", "09:12", "02:05", "12:40", "06:30"};
        for (int i = 1; i <= 6; ++i) {
            levelScreen->component<StandInLevelButton>("levelButton" + std::to_string(i))
                ->show(assets, i, stars[i - 1], best[i - 1]);
        }
    }
    ~GameScreens() { assets.dispose(); }

    // Only this one of the three screens shows.
    void show(const std::shared_ptr<GameComponent>& screen) {
        for (auto* c : {&gameScreen, &levelScreen, &modeScreen}) (*c)->setVisible(*c == screen);
    }

    fw::GameAssets assets;
    fw::LayoutDefinition definition;
    fw::LayoutBuilder layoutBuilder{definition};
    fw::ComponentBuilder componentBuilder{layoutBuilder};
    // Created in the game's order: the popups layer first.
    std::shared_ptr<GameComponent> gamePopups =
        std::make_shared<GameComponent>(componentBuilder, assets, "gamePopups", "");
    std::shared_ptr<GameComponent> modeScreen =
        std::make_shared<GameComponent>(componentBuilder, assets, "modeScreen", "Background");
    std::shared_ptr<GameComponent> levelScreen =
        std::make_shared<GameComponent>(componentBuilder, assets, "levelScreen", "LevelsBackground");
    std::shared_ptr<GameComponent> gameScreen =
        std::make_shared<GameComponent>(componentBuilder, assets, "gameScreen", "MainBackground");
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
