#pragma once
// A particle emitter as the registry hands it out: the particle texture, the
// parsed particle-system descriptor and where the system stands.

#include <memory>

#include "platform/display/Texture.h"
#include "platform/geom/Point.h"
#include "platform/xml/XmlElement.h"

namespace fw {

class Emitter {
public:
    Emitter(std::shared_ptr<const platform::Texture> texture, platform::XmlElement source)
        : _texture(std::move(texture)), _source(std::move(source)) {}

    const std::shared_ptr<const platform::Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<const platform::Texture> texture) { _texture = std::move(texture); }
    const platform::XmlElement& source() const { return _source; }
    const platform::Point& position() const { return _position; }

    // Sets the position; returns this emitter, so that calls chain.
    Emitter& withPoint(platform::Point position) {
        _position = position;
        return *this;
    }

private:
    std::shared_ptr<const platform::Texture> _texture;
    platform::XmlElement _source;
    platform::Point _position{0, 0};
};

}  // namespace fw
