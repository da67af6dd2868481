/*
 * Turns a path from a dependency list into the name the rules match. nameOf makes the path
 * absolute and normal, asks projectName whether it belongs to the project, and only then tries the
 * package table. A path that neither recognises gives nothing.
 */
#include "IncludeNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace layer_check {

namespace {

// External packages by the start of their headers' names below an include folder.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> PACKAGES{{
    {"SDL2/", "<SDL2>"},
    {"pugixml.hpp", "<pugixml>"},
    {"pugiconfig.hpp", "<pugixml>"},
    {"nlohmann/", "<nlohmann-json>"},
    {"double-conversion/", "<double-conversion>"},
    {"stb/", "<stb>"},
    {"lz4", "<lz4>"},
    {"gtest/", "<gtest>"},
    {"gmock/", "<gtest>"},
    {"benchmark/", "<benchmark>"},
    {"emscripten", "<emscripten>"},
}};

// The part of a path below a folder, or nothing when it is not below it.
std::optional<std::string> below(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Compares the text of the paths without touching the disk: /a/b/c below /a/b gives c, while
    // /a/x gives ../x and is turned down for its first part.
    const auto relative = path.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative.generic_string();
}

}  // namespace

IncludeNames::IncludeNames(std::filesystem::path sourceDir, std::filesystem::path buildDir)
    : sourceDir_(std::filesystem::weakly_canonical(sourceDir)),
      buildDir_(std::filesystem::weakly_canonical(buildDir)) {}

std::optional<IncludeName> IncludeNames::nameOf(const std::string& dependency) const {
    std::filesystem::path path(dependency);
    if (path.is_relative()) path = buildDir_ / path;
    path = path.lexically_normal();
    if (auto project = projectName(path)) return project;
    const std::string text = path.generic_string();
    const auto include = text.rfind("/include/");
    // The last /include/ counts: /usr/include/SDL2/SDL.h is cut to SDL2/SDL.h, which matches the
    // SDL2/ entry. Without one the whole path is compared.
    const std::string_view header = include == std::string::npos
        ? std::string_view(text) : std::string_view(text).substr(include + 9);
    for (const auto& [start, package] : PACKAGES) {
        if (header.starts_with(start)) return IncludeName{std::string(package), std::string(header)};
    }
    return std::nullopt;
}

std::optional<IncludeName> IncludeNames::projectName(const std::filesystem::path& path) const {
    // The build tree is tested first because it may lie inside the source tree, where its files
    // would otherwise be named as source files.
    if (auto inBuild = below(path, buildDir_)) {
        if (auto generated = below(path, buildDir_ / "generated")) return IncludeName{*generated, *inBuild};
        if (below(path, buildDir_ / "include")) {
            // The roots hold links to the files of the source tree.
            std::error_code failed;
            const auto target = std::filesystem::canonical(path, failed);
            // The link's target is looked up afresh, so a linked header gets the same name as the
            // file itself.
            return failed ? std::nullopt : projectName(target);
        }
        if (auto check = below(path, buildDir_ / "header-checks"); check && check->ends_with(".cpp")) {
            // Dropping the four characters of .cpp turns header-checks/src/a/B.h.cpp into
            // src/a/B.h, which is then named a/B.h.
            return projectName(sourceDir_ / check->substr(0, check->size() - 4));
        }
        return std::nullopt;
    }
    auto inSource = below(path, sourceDir_);
    if (!inSource) return std::nullopt;
    if (auto layered = below(path, sourceDir_ / "src")) return IncludeName{*layered, *inSource};
    return IncludeName{*inSource, *inSource};
}

}  // namespace layer_check
