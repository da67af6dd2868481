#pragma once
// What the level screen's controller sets on one level button: its art, the
// level it stands for, the stars and best time earned, or that it is locked.

#include <memory>

#include "platform/display/Texture.h"

namespace mj {

class LevelButtonAccess {
public:
    using TexturePtr = std::shared_ptr<const platform::Texture>;

    virtual ~LevelButtonAccess() = default;

    // The other setters need the parts that the first call makes.
    virtual void setTextures(TexturePtr texture, TexturePtr emptyStar, TexturePtr fullStar,
                             TexturePtr lockedTexture) = 0;
    // The level number shown, from 1.
    virtual void setLevel(double level) = 0;
    virtual void setLocked(bool locked) = 0;
    // Stars 1 to 3; -1 or 0 shows none; any other value leaves the stars as they are.
    virtual void setReward(double reward) = 0;
    // Best time in seconds; 0 or less shows no best-time line.
    virtual void setRecord(double record) = 0;
};

}  // namespace mj
