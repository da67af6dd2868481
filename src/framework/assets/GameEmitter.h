#pragma once
// A particle-emitter entry of a game's asset catalogue: its key, the atlas
// and region of its particle texture, and its particle-system descriptor.

#include <string>

#include "framework/assets/GameTexture.h"

namespace fw {

class GameEmitter {
public:
    GameEmitter(std::string name, std::string atlasName, std::string textureName, XmlSource xml)
        : _name(std::move(name)), _atlasName(std::move(atlasName)), _textureName(std::move(textureName)),
          _xml(std::move(xml)) {}

    const std::string& name() const { return _name; }
    const std::string& atlasName() const { return _atlasName; }
    const std::string& textureName() const { return _textureName; }
    const XmlSource& xml() const { return _xml; }

private:
    std::string _name;
    std::string _atlasName;
    std::string _textureName;
    XmlSource _xml;
};

}  // namespace fw
