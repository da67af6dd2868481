#pragma once
// The game screen and the popups layer as the controllers see them, read from
// the game's own layout document: every dynamic element with its name, its x
// and its initial visibility. Elements built with the component exist from
// the start; a popup's parts exist while the popup is queued.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FakeComponent.h"
#include "framework/view/layout/LayoutAttributes.h"
#include "framework/view/layout/LayoutDefinition.h"
#include "platform/display/TextureAtlas.h"
#include "platform/render/PngCodec.h"
#include "platform/xml/XmlDocument.h"

namespace test {

inline const fw::LayoutDefinition& gameLayout() {
    static const fw::LayoutDefinition definition = [] {
        auto document = std::make_shared<pugi::xml_document>();
        const std::string path = std::string(MAHJONG_SOURCE_DIR) + "/assets/layout/game.xml";
        if (!document->load_file(path.c_str())) throw std::runtime_error("Cannot read " + path);
        fw::LayoutDefinition d;
        d.parseLayoutFile(document);
        return d;
    }();
    return definition;
}

inline std::string readAsset(const std::string& file) {
    const std::string path = std::string(MAHJONG_SOURCE_DIR) + "/assets/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's own atlas, decoded once per test run.
inline std::shared_ptr<const platform::TextureAtlas> gameAtlas() {
    static const auto atlas = [] {
        const std::string png = readAsset("atlas/Game.png");
        auto image = std::make_shared<const platform::Image>(platform::decodeImage(
            std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
        const auto regions = platform::XmlDocument::parse(readAsset("atlas/Game.xml"));
        return std::make_shared<const platform::TextureAtlas>(platform::Texture::fromImage(image), regions.root());
    }();
    return atlas;
}

inline FakeObject fakeObject(const platform::XmlElement& element) {
    FakeObject object;
    object.visible = fw::LayoutAttributes::flag(element, "visible", true);
    object.x = fw::LayoutAttributes::number(element, "x");
    return object;
}

// The named dynamic elements inside `element`, itself excluded.
inline void collectParts(const platform::XmlElement& element, std::map<std::string, FakeObject>& parts) {
    for (const platform::XmlElement& child : element.children()) {
        const std::string name = fw::LayoutAttributes::text(child, "name");
        if (!name.empty() && fw::LayoutAttributes::isTrue(child, "dynamic")) parts[name] = fakeObject(child);
        collectParts(child, parts);
    }
}

// The component of the game screen "game": included elements are there from
// the start, each element that is not included becomes a popup.
inline void fillFromLayout(FakeComponent& component, const char* componentName) {
    const platform::XmlElement definition = gameLayout().getComponentDefinition("game", componentName);
    for (const platform::XmlElement& child : definition.children()) {
        const std::string name = fw::LayoutAttributes::text(child, "name");
        std::map<std::string, FakeObject> parts;
        collectParts(child, parts);
        if (fw::LayoutAttributes::isTrue(child, "include")) {
            if (!name.empty()) component.add(name, fakeObject(child));
            for (auto& [part, object] : parts) component.add(part, object);
        } else if (!name.empty()) {
            component.definePopup(name, std::move(parts));
        }
    }
}

struct GameScreens {
    FakeComponent main;
    FakeComponent popups;

    GameScreens() {
        fillFromLayout(main, "gameScreen");
        fillFromLayout(popups, "gamePopups");
        main.useAtlas(gameAtlas());
        popups.useAtlas(gameAtlas());
    }

    bool boardShown() const { return main.isVisible("mahjongContainer"); }
    bool barShown() const { return main.isVisible("smallButtonsContainer"); }
};

}  // namespace test
