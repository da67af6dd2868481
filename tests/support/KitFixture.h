/*
 * A test loads layout XML into the definition, then creates components through the builders, which
 * are chained over that same definition. Textures come from named regions that the fixture's
 * constructor registers before it hands the catalogue to the assets, so tests need no real art.
 */
#pragma once
// What the UI-kit tests share: a definition made from inline XML, the
// builders over it, a small fake atlas, and a stage to put things on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/view/component/BaseLayoutComponent.h"
#include "framework/view/component/ComponentBuilder.h"
#include "framework/view/component/LayoutBuilder.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "platform/display/Stage.h"
#include "platform/xml/XmlDocument.h"
#include "support/TestAtlasCatalogue.h"

namespace test {

// A component that sets itself up as the game's components do.
class TestComponent : public fw::BaseLayoutComponent {
public:
    // Passes on the addresses of the builder and the assets, so both should outlive the component.
    TestComponent(fw::ComponentBuilder& builder, fw::GameAssets& assets, std::string componentName)
        : BaseLayoutComponent("game", std::move(componentName)) {
        setComponentBuilder(&builder);
        setGameAssets(&assets);
        setTextureAtlasName("Game");
        // Counts the runs of the final set-up step, so a test can tell whether it has run and
        // whether it ran twice.
        setUpWhenFirstOnStage([this] { ++finished; });
    }
    int finished = 0;
};

// Turns the outcome into one string, so a single comparison covers both a wrong message and a
// missing error. Anything thrown that is not a std::exception passes through.
template <class F>
std::string messageOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

class KitFixture : public ::testing::Test {
protected:
    KitFixture() {
        // The regions exist by name and size only. The three "anim/" ones are added out of name
        // order and differ in size, so a test can tell which frame it was given.
        for (const auto& [name, width, height] : std::initializer_list<std::tuple<const char*, int, int>>{
                 {"tile", 58, 72},
                 {"up", 80, 80},
                 {"down", 80, 80},
                 {"pill", 120, 60},
                 {"pill_down", 120, 60},
                 {"pill_selected", 120, 60},
                 {"general/blackTexture", 18, 18},
                 {"game/popup/popupBGCorner", 40, 40},
                 {"game/popup/popupBGMiddlePart", 24, 14},
                 {"anim/b", 10, 10},
                 {"anim/a", 12, 12},
                 {"anim/c", 14, 14}}) {
            catalogue->addRegion(name, width, height);
        }
        assets.init(catalogue);
    }

    void load(const std::string& xml) { definition.parseLayoutFile(platform::XmlDocument::parse(xml).document()); }
    std::shared_ptr<const platform::Texture> texture(const std::string& name) {
        // The same atlas name that TestComponent sets, so both look up the same regions.
        return assets.getAtlasTexture("Game", name);
    }

    // The first element of a one-element document, for the creation tests.
    platform::XmlElement element(const std::string& xml) {
        // Kept in the fixture so that the document lasts for the whole test, whatever becomes of
        // the returned element.
        _documents.push_back(platform::XmlDocument::parse(xml));
        return _documents.back().root();
    }

    std::shared_ptr<platform::Stage> makeStage(int width, int height) {
        return std::make_shared<platform::Stage>(width, height);
    }

    std::shared_ptr<TestAtlasCatalogue> catalogue = std::make_shared<TestAtlasCatalogue>();
    fw::GameAssets assets;
    // Members are initialised in the order they are declared: the definition has to come before
    // the layout builder, and that before the component builder.
    fw::LayoutDefinition definition;
    fw::LayoutBuilder layoutBuilder{definition};
    fw::ComponentBuilder componentBuilder{layoutBuilder};
    fw::AtlasSprites noSprites;

private:
    std::vector<platform::XmlDocument> _documents;
};

}  // namespace test
