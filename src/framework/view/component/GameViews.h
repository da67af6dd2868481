#pragma once
// A game's view: fills the layout definition with the game's document and
// puts the game's screens into the parent container.

#include "framework/view/layout/LayoutDefinition.h"
#include "platform/display/Container.h"

namespace fw {

class GameViews {
public:
    virtual ~GameViews() = default;
    virtual void initialise(LayoutDefinition& layoutDefinition, platform::Container& parent) = 0;
};

}  // namespace fw
