#pragma once

#include <string>

namespace platform {

// The runtime's platform-and-version text: a three-letter operating-system
// prefix ("AND", "IOS", "LNX", "WIN", "MAC") followed by a space and a version.
std::string platformVersionText();

}  // namespace platform
