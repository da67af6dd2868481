/*
 * Reads and writes named properties in one map, with two ways to write: one refuses a name that is
 * already there, the other overwrites it.
 */
#include "framework/engine/state/GameState.h"

#include <stdexcept>

namespace fw {

Value GameState::readProperty(std::string_view name) const {
    auto it = _properties.find(name);
    return it == _properties.end() ? Value() : it->second;
}

GameState& GameState::addProperty(const std::string& name, Value value) {
    if (_properties.contains(name)) {
        throw std::runtime_error("Property exists already. Update expected");
    }
    _properties.emplace(name, std::move(value));
    // Returns the bag itself so that calls can be chained.
    return *this;
}

GameState& GameState::mergeProperty(const std::string& name, Value value) {
    _properties.insert_or_assign(name, std::move(value));
    return *this;
}

}  // namespace fw
