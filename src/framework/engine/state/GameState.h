#pragma once
// The property bag behind the command engine. The engine keeps one live
// instance per run; commands change it in place.

#include <string>
#include <string_view>

#include "framework/core/Value.h"

namespace fw {

class GameState {
public:
    // None when the bag has no property of that name.
    Value readProperty(std::string_view name) const;
    // Adds a property that must not exist yet.
    GameState& addProperty(const std::string& name, Value value);
    // Adds or replaces.
    GameState& mergeProperty(const std::string& name, Value value);

    const Map& properties() const { return _properties; }

private:
    Map _properties;
};

}  // namespace fw
