#pragma once
// How plain data is written to and read from the store's files. A game state
// is written as an empty object (it lasts one run); game objects never reach
// a store and are written as null.

#include <nlohmann/json.hpp>

#include "framework/core/Value.h"

namespace fw {

nlohmann::json valueToJson(const Value& value);
nlohmann::json mapToJson(const Map& map);
Value valueFromJson(const nlohmann::json& json);

}  // namespace fw
