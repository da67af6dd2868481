#pragma once
// The one place where every piece of art, type, sound and layout data that
// ships inside the game is found by name. A game hands its catalogue to
// init; setting the content scale factor registers fonts, sounds and
// emitters; atlases and stand-alone bitmaps become textures on their first
// lookup and stay cached until the next scale change (atlases) or dispose.
// Of the entries of one name, the one drawn for the scale factor is made,
// else the first drawn for every scale, else the first; an image drawn for
// one scale is made at that scale, and the others are never produced.
// A sound whose source yields none is still to come (a file the web page
// brings after start-up); makeArrivedSounds() asks its source again.
//
// The registry owns what it makes; callers keep shared references to
// textures, which stay drawable for as long as someone holds them.

#include <map>
#include <memory>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "framework/assets/EmbeddedAssets.h"
#include "framework/assets/Emitter.h"
#include "platform/audio/Sound.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace fw {

class GameAssets {
public:
    GameAssets() = default;

    // Keeps the catalogue. Must come before any other call.
    void init(std::shared_ptr<EmbeddedAssets> embeddedAssets);

    // Screens from this many pixels per design unit take the 2x art.
    static constexpr double DOUBLE_SCALE_FROM = 1.5;
    // The web program's: the common Android screens (800 x 360 at
    // devicePixelRatio 3, 915 x 412 at 2.625) fall between 1.2 and 1.5 and
    // would show the 1x art magnified. web/index.html picks the atlas to
    // fetch by this same number (cmake/Web.cmake reads it from here).
    static constexpr double WEB_DOUBLE_SCALE_FROM = 1.2;
    // Holds for every later setContentScaleFactor, in every registry: a
    // program sets it before it starts.
    static void setDoubleScaleFrom(double value);
    // 1 below the threshold, else 2.
    static int scaleFor(double value);

    // scaleFor(value), or the nearest scale below that the catalogue's
    // images are drawn for (else its smallest). Releases the atlases (made
    // again, at the new scale, on their next lookup), then makes the fonts,
    // the sounds and the emitters.
    void setContentScaleFactor(double value);
    int scaleFactor() const { return _scaleFactor; }

    // nullptr when the atlas has no region of that name. Throws
    // "GameTexture is not found!" when the catalogue has no such atlas.
    std::shared_ptr<const platform::Texture> getAtlasTexture(const std::string& atlasName,
                                                             const std::string& textureName);
    std::shared_ptr<const platform::TextureAtlas> getAtlas(const std::string& atlasName);
    std::shared_ptr<const platform::Texture> getBitmap(const std::string& bitmapName);
    // Lookups only: nullptr for a name not registered (yet).
    std::shared_ptr<const platform::Sound> getSound(const std::string& name) const;
    // Whether the catalogue lists the sound but its source has yielded none.
    bool isSoundToCome(const std::string& name) const { return _soundsToCome.contains(name); }
    // Asks the sources of the sounds still to come again.
    void makeArrivedSounds();
    std::shared_ptr<Emitter> getEmitter(const std::string& emitterName) const;
    // A freshly parsed layout document on every call.
    std::shared_ptr<const pugi::xml_document> getGameXml() const;

    // The name under which a font entry's face is registered with the text
    // system, or empty when the entry has not been made.
    std::string fontName(const std::string& entryName) const;

    // Releases everything and the catalogue; the registry is unusable after.
    void dispose();

private:
    const EmbeddedAssets& catalogue() const;
    GameTexture find(std::vector<GameTexture> entries, const std::string& name) const;
    void make(const GameTexture& entry);
    void makeEmitter(const GameEmitter& entry);
    void makeSound(const GameSound& entry);
    const std::shared_ptr<platform::TextureAtlas>& atlas(const std::string& atlasName);
    // Builds the bitmap font and registers it with the text system under the
    // face its descriptor names; returns that name.
    static std::string registerFont(std::shared_ptr<const platform::Texture> texture,
                                    const platform::XmlElement& descriptor);
    static void unregisterFont(const std::string& name);

    int _scaleFactor = 1;
    std::map<std::string, std::shared_ptr<platform::TextureAtlas>> _textures;
    std::map<std::string, std::shared_ptr<const platform::Texture>> _bitmaps;
    std::map<std::string, std::string> _fonts;
    std::map<std::string, std::shared_ptr<const platform::Sound>> _sounds;
    std::set<std::string> _soundsToCome;
    std::map<std::string, std::shared_ptr<Emitter>> _emitters;
    std::shared_ptr<EmbeddedAssets> _embeddedAssets;
};

}  // namespace fw
