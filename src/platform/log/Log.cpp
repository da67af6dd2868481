/*
 * Sends each line to the installed sink, or to standard error with a newline added when none is
 * set.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <string>

namespace platform {

// Built on first use, so logging during static initialisation works.
static LogSink& logSink() {
    static LogSink s;
    return s;
}

void log(std::string_view line) {
    if (logSink()) {
        logSink()(line);
        return;
    }
    std::string out(line);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stderr);
}

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(logSink());
    logSink() = std::move(s);
    return old;
}

}  // namespace platform
