/*
 * Turns catalogue entries into textures, fonts, sounds and emitters and caches them by entry name.
 * Image entries meet in make(): setContentScaleFactor sends the fonts there, while atlas() and
 * getBitmap() go there on a cache miss. On both paths find() first picks among the entries that
 * share a name. Since find() and make() read _scaleFactor, the scale has to be settled before an
 * image is made. Sounds and emitters have makers of their own, and their getters just look in the
 * maps, giving null until setContentScaleFactor has run.
 */
#include "framework/assets/GameAssets.h"

#include <algorithm>
#include <stdexcept>

#include "framework/assets/TextureUtility.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/FontRegistry.h"

namespace fw {

namespace {

const char* const NOT_FOUND = "GameTexture is not found!";

// An empty source or a null document gives a default element. The root is taken before the
// document is moved into the element, because the move leaves the local pointer null.
platform::XmlElement rootOf(const XmlSource& source) {
    auto document = source ? source() : nullptr;
    if (!document) return {};
    const pugi::xml_node root = document->document_element();
    return platform::XmlElement(std::move(document), root);
}

// Picks the largest drawn scale not above the wanted one, else the smallest drawn: wanted 2 with
// {1} gives 1, wanted 1 with {2} gives 2. An empty list leaves the wanted scale as it is, which
// also keeps min_element from being read at end().
int supportedScale(int wanted, const std::vector<int>& drawn) {
    if (drawn.empty()) return wanted;
    int below = 0;
    for (int scale : drawn) {
        if (scale <= wanted && scale > below) below = scale;
    }
    return below > 0 ? below : *std::min_element(drawn.begin(), drawn.end());
}

double doubleScaleFrom = GameAssets::DOUBLE_SCALE_FROM;

}  // namespace

void GameAssets::setDoubleScaleFrom(double value) { doubleScaleFrom = value; }

// The threshold itself counts as double: at 1.5, a value of 1.49 gives 1 and 1.5 gives 2.
int GameAssets::scaleFor(double value) { return value < doubleScaleFrom ? 1 : 2; }

void GameAssets::init(std::shared_ptr<EmbeddedAssets> embeddedAssets) { _embeddedAssets = std::move(embeddedAssets); }

const EmbeddedAssets& GameAssets::catalogue() const {
    if (!_embeddedAssets) throw std::logic_error("GameAssets is used without a catalogue");
    return *_embeddedAssets;
}

void GameAssets::setContentScaleFactor(double value) {
    // Atlases only: bitmaps, fonts, sounds and emitters already made stay.
    _textures.clear();
    _scaleFactor = supportedScale(scaleFor(value), catalogue().textureScales());
    // A font listed once per scale is gathered once, so that find() chooses one entry for it
    // instead of each listing being made in turn.
    std::vector<std::string> fonts;
    for (const GameTexture& entry : catalogue().gameTextures()) {
        if (entry.isFont() && std::find(fonts.begin(), fonts.end(), entry.name()) == fonts.end()) {
            fonts.push_back(entry.name());
        }
    }
    for (const std::string& font : fonts) make(find(catalogue().gameTextures(), font));
    for (const GameSound& sound : catalogue().gameSounds()) makeSound(sound);
    // Emitters fetch their particle texture through atlas(), so this has to follow the clearing of
    // _textures and the new _scaleFactor; otherwise they would take regions of the old atlases.
    for (const GameEmitter& emitter : catalogue().gameEmitters()) makeEmitter(emitter);
}

void GameAssets::makeSound(const GameSound& entry) {
    auto& sound = _sounds[entry.name()];
    sound = entry.embeddedSound() ? entry.embeddedSound()() : nullptr;
    // An entry without a source is missing for good, not coming.
    if (!sound && entry.embeddedSound()) {
        _soundsToCome.insert(entry.name());
    } else {
        _soundsToCome.erase(entry.name());
    }
}

// Walks the catalogue rather than _soundsToCome, because makeSound erases from that set as sounds
// arrive.
void GameAssets::makeArrivedSounds() {
    if (_soundsToCome.empty()) return;
    for (const GameSound& sound : catalogue().gameSounds()) {
        if (_soundsToCome.contains(sound.name())) makeSound(sound);
    }
}

// Takes the list by value so that the chosen entry can be moved out of it. At scale 2, entries
// drawn for 1, 0 and 2 give the last; with just 1 and 0, the 0 entry wins.
GameTexture GameAssets::find(std::vector<GameTexture> entries, const std::string& name) const {
    GameTexture* chosen = nullptr;
    for (GameTexture& entry : entries) {
        if (entry.name() != name) continue;
        if (entry.drawnScale() == _scaleFactor) return std::move(entry);
        if (!chosen || (chosen->drawnScale() != 0 && entry.drawnScale() == 0)) chosen = &entry;
    }
    if (!chosen) throw std::runtime_error(NOT_FOUND);
    return std::move(*chosen);
}

void GameAssets::make(const GameTexture& entry) {
    // An image drawn for scale 1 stays at 1 even when the factor is 2; an entry drawn for every
    // scale takes the current factor.
    const int scale = entry.drawnScale() > 0 ? entry.drawnScale() : _scaleFactor;
    auto texture = TextureUtility::createAndScaleTexture(entry.texture(), scale);
    if (entry.isAtlas()) {
        _textures[entry.name()] = std::make_shared<platform::TextureAtlas>(std::move(texture), rootOf(entry.xml()));
    } else if (entry.isBitmap()) {
        _bitmaps[entry.name()] = std::move(texture);
    } else if (entry.isFont()) {
        _fonts[entry.name()] = registerFont(std::move(texture), rootOf(entry.xml()));
    } else {
        throw std::runtime_error("Unrecognised type");
    }
}

void GameAssets::makeEmitter(const GameEmitter& entry) {
    auto texture = atlas(entry.atlasName())->getTexture(entry.textureName());
    _emitters[entry.name()] = std::make_shared<Emitter>(std::move(texture), rootOf(entry.xml()));
}

// The reference points into _textures. Later insertions leave it valid, but clearing the map ends
// it, so the public getters return shared pointers instead.
const std::shared_ptr<platform::TextureAtlas>& GameAssets::atlas(const std::string& atlasName) {
    auto found = _textures.find(atlasName);
    if (found == _textures.end()) {
        make(find(catalogue().gameTextures(), atlasName));
        found = _textures.find(atlasName);
        // A catalogue entry of that name that is not an atlas makes none.
        if (found == _textures.end()) throw std::runtime_error(NOT_FOUND);
    }
    return found->second;
}

std::string GameAssets::registerFont(std::shared_ptr<const platform::Texture> texture,
                                     const platform::XmlElement& descriptor) {
    auto font = std::make_shared<const platform::BitmapFont>(std::move(texture), descriptor);
    // The name is read before the font is moved into the registry.
    std::string face = font->name();
    platform::FontRegistry::getInstance().registerFont(std::move(font), face);
    return face;
}

void GameAssets::unregisterFont(const std::string& name) {
    // The font's page texture goes with the registry's last reference.
    platform::FontRegistry::getInstance().unregisterFont(name);
}

std::shared_ptr<const platform::Texture> GameAssets::getAtlasTexture(const std::string& atlasName,
                                                                     const std::string& textureName) {
    return atlas(atlasName)->getTexture(textureName);
}

std::shared_ptr<const platform::TextureAtlas> GameAssets::getAtlas(const std::string& atlasName) {
    return atlas(atlasName);
}

std::shared_ptr<const platform::Texture> GameAssets::getBitmap(const std::string& bitmapName) {
    auto found = _bitmaps.find(bitmapName);
    if (found == _bitmaps.end()) {
        make(find(catalogue().gameBitmaps(), bitmapName));
        found = _bitmaps.find(bitmapName);
        if (found == _bitmaps.end()) throw std::runtime_error(NOT_FOUND);
    }
    return found->second;
}

std::shared_ptr<const platform::Sound> GameAssets::getSound(const std::string& name) const {
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? nullptr : found->second;
}

std::shared_ptr<Emitter> GameAssets::getEmitter(const std::string& emitterName) const {
    const auto found = _emitters.find(emitterName);
    return found == _emitters.end() ? nullptr : found->second;
}

std::shared_ptr<const pugi::xml_document> GameAssets::getGameXml() const { return catalogue().gameXml(); }

std::string GameAssets::fontName(const std::string& entryName) const {
    const auto found = _fonts.find(entryName);
    return found == _fonts.end() ? std::string() : found->second;
}

void GameAssets::dispose() {
    _textures.clear();
    _bitmaps.clear();
    // The registered face names are found only in _fonts, so they are unregistered before that map
    // is cleared.
    for (const auto& [entry, registered] : _fonts) unregisterFont(registered);
    _fonts.clear();
    _sounds.clear();
    _soundsToCome.clear();
    _emitters.clear();
    if (_embeddedAssets) _embeddedAssets->dispose();
    _embeddedAssets.reset();
}

}  // namespace fw
