#pragma once
// The include rules of docs/ARCHITECTURE.md, read from its table:
//
//   | Files | May include | Except |
//   |---|---|---|
//   | `framework/` | `framework/`, `platform/`, `<pugixml>` | `platform/sdl/` |
//
// Each cell lists names in backticks. A file follows the row of the longest
// "Files" prefix it starts with; an included name is allowed when the longest
// entry of "May include" or "Except" that it starts with is one of "May
// include". External packages are written `<name>` and match exactly.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace layer_check {

struct MalformedRules : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct IncludeRule {
    std::string files;
    std::vector<std::string> allowed;
    std::vector<std::string> excepted;

    bool allows(std::string_view included) const;
    std::string describe() const;
};

class IncludeRules {
public:
    // Reads the first rules table of a Markdown text; throws MalformedRules
    // when there is none or a row names no files.
    static IncludeRules parse(std::string_view markdown);

    // The row that governs a file, if any does.
    const IncludeRule* ruleFor(std::string_view file) const;

private:
    std::vector<IncludeRule> rules_;
};

}  // namespace layer_check
