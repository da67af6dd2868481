/*
 * Describes the embedded files as named entries whose sources are small closures over accessor
 * functions. Making the lists of textures and sounds therefore parses and decodes nothing; the
 * work happens when a source is called, and again at each further call, since no result is kept
 * here. The XML document, the start-up image and the icon are read directly when asked for.
 */
#include "mahjong/assets/AssetEmbeds.h"

#include <span>
#include <string_view>

#include "framework/view/domain/ViewProperty.h"
#include "mahjong/assets/EmbeddedFiles.h"
#include "platform/audio/AudioSources.h"
#include "platform/render/PackedImage.h"
#include "platform/render/PngCodec.h"
#include "platform/xml/XmlDocument.h"

namespace mj {

namespace {

using Bytes = std::span<const std::uint8_t> (*)();
using Available = bool (*)();

// The view carries the length along with the pointer, so the bytes need no terminating zero.
fw::XmlSource xml(Bytes bytes) {
    return [bytes] {
        const auto data = bytes();
        return platform::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()))
            .document();
    };
}

// On the web the page may hold a picture itself and hand over a note of it.
std::shared_ptr<const platform::Image> decode(Bytes bytes) {
    const auto data = bytes();
    return std::make_shared<const platform::Image>(platform::isPageNote(data) ? platform::readPageNote(data)
                                                                              : platform::decodeImage(data));
}

fw::TextureSource bitmap(Bytes bytes) {
    return [bytes] { return fw::TextureContent(decode(bytes)); };
}

// None while the file is not there: the web page brings the sounds once the
// first screen is up, and the registry asks again then.
fw::SoundSource sound(Bytes bytes, Available available) {
    // The presence test runs inside the closure, at each call: an entry made before its file
    // arrived can still yield the sound later. The return type is spelled out because nullptr and
    // the decoded sound would deduce different types.
    return [bytes, available]() -> std::shared_ptr<const platform::Sound> {
        if (!available()) return nullptr;
        return platform::AudioSources::getInstance().backend().decode(bytes());
    };
}

}  // namespace

std::shared_ptr<const pugi::xml_document> AssetEmbeds::gameXml() const { return xml(embedded::GameXml)(); }

std::vector<fw::GameTexture> AssetEmbeds::gameBitmaps() const {
    return {{fw::ViewProperty::BLACK_TEXTURE, nullptr, bitmap(embedded::BlackTexture), fw::GameTexture::BITMAP, 1}};
}

std::vector<fw::GameTexture> AssetEmbeds::gameTextures() const {
    // Both atlas entries share one name and differ in scale, 1 or 2. They are listed whether or
    // not their bytes are there; textureScales tells which are.
    return {{fw::ViewProperty::GAME_ATLAS_NAME, xml(embedded::GameAtlasXml), bitmap(embedded::GameAtlasTexture),
             fw::GameTexture::ATLAS, 1},
            {fw::ViewProperty::GAME_ATLAS_NAME, xml(embedded::GameAtlasXml2x), bitmap(embedded::GameAtlasTexture2x),
             fw::GameTexture::ATLAS, 2},
            {STICK_RICE_FONT, xml(embedded::StickRiceXml), bitmap(embedded::StickRiceTexture), fw::GameTexture::FONT,
             1}};
}

std::vector<int> AssetEmbeds::textureScales() const {
    // Gives {1, 2}, {1}, {2} or an empty list, by which atlas pictures are present now.
    std::vector<int> scales;
    if (embedded::GameAtlasTextureAvailable()) scales.push_back(1);
    if (embedded::GameAtlasTexture2xAvailable()) scales.push_back(2);
    return scales;
}

std::vector<fw::GameSound> AssetEmbeds::gameSounds() const {
    // Each entry must pair a file with its own presence test, or one file's arrival would start
    // the decoding of another.
    return {{GAME_MUSIC, sound(embedded::GameMusicSound, embedded::GameMusicSoundAvailable)},
            {CLICK_SFX, sound(embedded::ClickSFX, embedded::ClickSFXAvailable)},
            {MATCH_SFX, sound(embedded::MatchSFX, embedded::MatchSFXAvailable)},
            {BLOCKED_SFX, sound(embedded::BlockedSFX, embedded::BlockedSFXAvailable)},
            {LEVEL_COMPLETED_SFX, sound(embedded::LevelCompletedSFX, embedded::LevelCompletedSFXAvailable)},
            {TICK_SFX, sound(embedded::TickSFX, embedded::TickSFXAvailable)}};
}

std::shared_ptr<const platform::Image> AssetEmbeds::Loading() { return decode(embedded::Loading); }

std::shared_ptr<const platform::Image> AssetEmbeds::launcherIcon() { return decode(embedded::LauncherIcon); }

}  // namespace mj
