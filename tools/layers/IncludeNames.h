#pragma once
// The names the rules speak of, for the paths a compiler's dependency list
// holds: a file of the project by its path from the include roots
// ("framework/core/Value.h", "tests/support/TempDir.h"), an external
// package by the package ("<SDL2>"), and the standard library and the
// system as nothing the rules restrict.
//
// A project file is found under the source tree (src/ is the root of the
// layers; tests/, tools/, bench/ and fuzz/ keep their folder's name) or
// under the build tree: generated/, the include roots include/<root>/ (links
// to the files of the source tree) and the header checks
// header-checks/<path in the source tree>.cpp, which stand for the header
// they include.

#include <filesystem>
#include <optional>
#include <string>

namespace layer_check {

struct IncludeName {
    std::string name;      // what the rules match: a path or "<package>"
    std::string location;  // where to look: the path in the source tree, or the header
};

class IncludeNames {
public:
    IncludeNames(std::filesystem::path sourceDir, std::filesystem::path buildDir);

    // Nothing for the standard library and the system's headers.
    std::optional<IncludeName> nameOf(const std::string& dependency) const;

private:
    std::optional<IncludeName> projectName(const std::filesystem::path& path) const;

    std::filesystem::path sourceDir_;
    std::filesystem::path buildDir_;
};

}  // namespace layer_check
