#pragma once
// The game's catalogue of embedded assets: the "Game" atlas, the bitmap font
// "StickRice", the stand-alone "BlackTexture", the music and the tile click,
// and the layout document. Everything comes from bytes compiled into the
// binary (cmake/Embed.cmake); images and sounds are decoded when the registry
// asks for them, not before.

#include <memory>

#include "framework/assets/EmbeddedAssets.h"
#include "platform/render/Image.h"

namespace mj {

class AssetEmbeds : public fw::EmbeddedAssets {
public:
    // Keys of the entries that are not named by the UI kit's ViewProperty.
    static constexpr const char* STICK_RICE_FONT = "StickRiceFont";
    static constexpr const char* GAME_MUSIC = "GameMusic";
    static constexpr const char* CLICK_SFX = "ClickSFX";

    std::shared_ptr<const pugi::xml_document> gameXml() const override;
    std::vector<fw::GameTexture> gameBitmaps() const override;
    std::vector<fw::GameTexture> gameTextures() const override;
    std::vector<fw::GameSound> gameSounds() const override;
    // This game embeds no particle emitters.
    std::vector<fw::GameEmitter> gameEmitters() const override { return {}; }
    // The art is drawn once, at 1×; a high-density screen scales it up.
    std::vector<int> textureScales() const override { return {1}; }
    // The catalogue holds nothing of its own: every read decodes afresh.
    void dispose() override {}

    // The start-up image shown while the display framework starts; not
    // registered in the asset registry.
    static std::shared_ptr<const platform::Image> Loading();
    // The 96-pixel launcher icon, for a desktop window's icon.
    static std::shared_ptr<const platform::Image> launcherIcon();
};

}  // namespace mj
