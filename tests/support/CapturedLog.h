#pragma once
// Collects the trace lines written while it lives.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace test {

struct CapturedLog {
    std::vector<std::string> lines;
    platform::LogSink previous;

    CapturedLog() {
        previous = platform::setLogSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~CapturedLog() { platform::setLogSink(std::move(previous)); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // The lines so far, and forgets them.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

}  // namespace test
