#pragma once
// The game's catalogue of embedded assets: the "Game" atlas (drawn for 1×
// and, for high-density screens, 2×), the bitmap font
// "StickRice", the stand-alone "BlackTexture", the music, the tile click and
// the feedback effects (match, blocked tile, completion jingle), and the
// layout document. Everything comes from bytes compiled into the
// binary (cmake/Embed.cmake); images and sounds are decoded when the registry
// asks for them, not before. On the web the music comes after start-up: its
// entry yields no sound until the page has brought the file.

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
    static constexpr const char* MATCH_SFX = "MatchSFX";
    static constexpr const char* BLOCKED_SFX = "BlockedSFX";
    static constexpr const char* LEVEL_COMPLETED_SFX = "LevelCompletedSFX";
    static constexpr const char* TICK_SFX = "TickSFX";

    std::shared_ptr<const pugi::xml_document> gameXml() const override;
    std::vector<fw::GameTexture> gameBitmaps() const override;
    std::vector<fw::GameTexture> gameTextures() const override;
    std::vector<fw::GameSound> gameSounds() const override;
    // This game embeds no particle emitters.
    std::vector<fw::GameEmitter> gameEmitters() const override { return {}; }
    // The scales of the atlases that are there (on the web the page fetches
    // only the one for its screen). The font and the stand-alone bitmap are
    // drawn for 1× only, and are made at 1× whatever the scale factor.
    std::vector<int> textureScales() const override;
    // The catalogue holds nothing of its own: every read decodes afresh.
    void dispose() override {}

    // The start-up image shown while the display framework starts; not
    // registered in the asset registry.
    static std::shared_ptr<const platform::Image> Loading();
    // The 96-pixel launcher icon, for a desktop window's icon.
    static std::shared_ptr<const platform::Image> launcherIcon();
};

}  // namespace mj
