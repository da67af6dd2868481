#pragma once
// A decoded sound, ready to play. Made by an AudioBackend from encoded bytes;
// shared between whoever keeps it (the asset registry) and its playbacks.

namespace platform {

class Sound {
public:
    virtual ~Sound() = default;
    virtual double lengthMs() const = 0;
};

}  // namespace platform
