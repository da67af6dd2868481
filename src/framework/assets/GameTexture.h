#pragma once
// One image-based entry of a game's asset catalogue: a stand-alone bitmap,
// a texture atlas (image + region list) or a bitmap font (page + descriptor).
// An entry is drawn either for every texture scale of its catalogue or for
// one scale only; a catalogue may list a name once per scale it is drawn for.

#include <functional>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "framework/assets/TextureSource.h"

namespace fw {

// Parses the entry's descriptor document; a new document on every call.
using XmlSource = std::function<std::shared_ptr<const pugi::xml_document>()>;

class GameTexture {
public:
    static constexpr const char* BITMAP = "BITMAP";
    static constexpr const char* ATLAS = "ATLAS";
    static constexpr const char* FONT = "FONT";

    // xml is empty for a stand-alone bitmap. drawnScale is the one texture
    // scale the image is drawn for, 0 when it is drawn for every scale.
    GameTexture(std::string name, XmlSource xml, TextureSource texture, std::string textureType, int drawnScale = 0)
        : _name(std::move(name)), _xml(std::move(xml)), _texture(std::move(texture)),
          _textureType(std::move(textureType)), _drawnScale(drawnScale) {}

    const std::string& name() const { return _name; }
    const XmlSource& xml() const { return _xml; }
    const TextureSource& texture() const { return _texture; }
    const std::string& textureType() const { return _textureType; }
    int drawnScale() const { return _drawnScale; }

    bool isBitmap() const { return _textureType == BITMAP; }
    bool isAtlas() const { return _textureType == ATLAS; }
    bool isFont() const { return _textureType == FONT; }

private:
    std::string _name;
    XmlSource _xml;
    TextureSource _texture;
    std::string _textureType;
    int _drawnScale;
};

}  // namespace fw
