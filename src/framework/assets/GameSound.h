#pragma once
// A sound entry of a game's asset catalogue: its key and a source that
// yields the decoded, playable sound.

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/Sound.h"

namespace fw {

using SoundSource = std::function<std::shared_ptr<const platform::Sound>()>;

class GameSound {
public:
    GameSound(std::string name, SoundSource embeddedSound)
        : _name(std::move(name)), _embeddedSound(std::move(embeddedSound)) {}

    const std::string& name() const { return _name; }
    const SoundSource& embeddedSound() const { return _embeddedSound; }

private:
    std::string _name;
    SoundSource _embeddedSound;
};

}  // namespace fw
