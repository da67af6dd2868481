#include "DependencyLog.h"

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
        if (colon != std::string::npos) files.push_back({line.substr(0, colon), {}});
    }
    return files;
}

}  // namespace layer_check
