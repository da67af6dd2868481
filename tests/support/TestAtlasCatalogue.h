#pragma once
// A catalogue for UI-kit tests without the game's art: one atlas "Game"
// over a blank picture, whose regions have the sizes a test gives (or that
// a real region list gives), and the blank stand-alone "BlackTexture". Hand
// it to a GameAssets, which looks textures up as it does the game's own.
// Regions must be added before the registry first makes the atlas.

#include <map>
#include <memory>
#include <string>

#include "framework/assets/EmbeddedAssets.h"
#include "framework/assets/GameAssets.h"

namespace test {

class TestAtlasCatalogue : public fw::EmbeddedAssets {
public:
    // Every region of a region-list document (<TextureAtlas><SubTexture …/>),
    // with its real size.
    void addRegionsOf(const std::string& regionListPath);
    void addRegion(const std::string& name, int width, int height);

    std::shared_ptr<const pugi::xml_document> gameXml() const override;
    std::vector<fw::GameTexture> gameBitmaps() const override;
    std::vector<fw::GameTexture> gameTextures() const override;
    std::vector<fw::GameSound> gameSounds() const override { return {}; }
    std::vector<fw::GameEmitter> gameEmitters() const override { return {}; }
    void dispose() override {}

private:
    std::map<std::string, std::pair<int, int>> _regions;
};

}  // namespace test
