#pragma once
// How plain data is written to and read from the store's files. A game state
// is written as an empty object (it lasts one run); game objects never reach
// a store and are written as null.

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/Value.h"

namespace fw {

// The map's compact JSON text, read back as the same values (numbers in
// their shortest exact form); written straight from the values, since every
// save writes the whole store. Cut short once past `stopAfter` bytes: a
// text longer than that is not written.
std::string mapToText(const Map& map, std::size_t stopAfter);
Value valueFromJson(const nlohmann::json& json);

}  // namespace fw
