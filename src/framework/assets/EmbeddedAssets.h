#pragma once
// A game's catalogue of embedded assets. Every read builds its list afresh,
// and gameXml parses the layout document anew, so callers may change what
// they get without touching the catalogue.

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "framework/assets/GameEmitter.h"
#include "framework/assets/GameSound.h"
#include "framework/assets/GameTexture.h"

namespace fw {

class EmbeddedAssets {
public:
    virtual ~EmbeddedAssets() = default;

    // The layout definition document.
    virtual std::shared_ptr<const pugi::xml_document> gameXml() const = 0;
    // Entries of type BITMAP.
    virtual std::vector<GameTexture> gameBitmaps() const = 0;
    // Entries of type ATLAS or FONT, in catalogue order.
    virtual std::vector<GameTexture> gameTextures() const = 0;
    virtual std::vector<GameSound> gameSounds() const = 0;
    virtual std::vector<GameEmitter> gameEmitters() const = 0;
    // The texture scales, 1 and 2, that the catalogue's images are drawn
    // for: every entry drawn for all scales is drawn for each of these. An
    // image made at a scale it is not drawn for has regions too small for
    // their grids, so the registry keeps to these.
    virtual std::vector<int> textureScales() const { return {1, 2}; }
    // Releases the catalogue's own holdings.
    virtual void dispose() = 0;
};

}  // namespace fw
