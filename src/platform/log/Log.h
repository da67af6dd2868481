#pragma once
// Diagnostic lines from the platform layer. The framework routes its own
// trace lines through here too, so there is one place lines go.

#include <functional>
#include <string_view>

namespace platform {

void log(std::string_view line);

using LogSink = std::function<void(std::string_view)>;
// Replaces where lines go; an empty function restores standard error.
LogSink setLogSink(LogSink sink);

}  // namespace platform
