/*
 * Reads the log in one pass: a header line opens an entry, and the indented lines after it go to
 * the newest entry.
 */
#include "DependencyLog.h"

#include <cstdlib>

namespace layer_check {

std::vector<CompiledFile> readDependencyLog(std::istream& in) {
    std::vector<CompiledFile> files;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line.starts_with("    ")) {
            if (!files.empty()) files.back().dependencies.push_back(line.substr(4));
            continue;
        }
        const auto colon = line.find(": #deps");
        if (colon == std::string::npos) continue;
        long long recorded = 0;
        const auto mtime = line.find("deps mtime ", colon);
        // 11 is the length of "deps mtime ", so atoll starts at the digits; without that text the
        // time stays 0.
        if (mtime != std::string::npos) recorded = std::atoll(line.c_str() + mtime + 11);
        files.push_back({line.substr(0, colon), {}, recorded});
    }
    return files;
}

}  // namespace layer_check
