#pragma once
// Plain trace lines without levels, written by start-up, the game-services
// bridge and the player service. They share the platform's one output.

#include <string_view>

#include "platform/log/Log.h"

namespace fw {

inline void trace(std::string_view line) { platform::log(line); }

}  // namespace fw
