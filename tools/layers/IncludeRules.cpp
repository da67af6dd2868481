/*
 * Reads the rules from a Markdown table and answers which rule covers a file and what that rule
 * allows. parse fills the list, ruleFor picks the row whose files entry is the longest start of
 * the name, and allows weighs the rule's two lists against each other by length as well.
 */
#include "IncludeRules.h"

#include <sstream>

namespace layer_check {

namespace {

constexpr std::string_view HEADER = "| Files | May include | Except |";

// Collects what stands between pairs of backquotes and ignores the rest of the cell; an unpaired
// last backquote ends the search.
std::vector<std::string> namesIn(std::string_view cell) {
    std::vector<std::string> names;
    for (std::size_t open = cell.find('`'); open != std::string_view::npos; open = cell.find('`', open)) {
        const std::size_t close = cell.find('`', open + 1);
        if (close == std::string_view::npos) break;
        names.emplace_back(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return names;
}

std::vector<std::string_view> cellsOf(std::string_view row) {
    std::vector<std::string_view> cells;
    std::size_t start = row.find('|');
    while (start != std::string_view::npos) {
        const std::size_t end = row.find('|', start + 1);
        if (end == std::string_view::npos) break;
        cells.push_back(row.substr(start + 1, end - start - 1));
        // The closing bar also opens the next cell, so | a | b | gives two cells.
        start = end;
    }
    return cells;
}

bool covers(std::string_view entry, std::string_view name) {
    if (entry.starts_with('<')) return entry == name;
    return name.starts_with(entry);
}

// The length of the longest entry covering the name, or 0.
std::size_t longestCover(const std::vector<std::string>& entries, std::string_view name) {
    std::size_t longest = 0;
    for (const auto& entry : entries) {
        if (covers(entry, name) && entry.size() > longest) longest = entry.size();
    }
    return longest;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

bool IncludeRule::allows(std::string_view included) const {
    const std::size_t allowedBy = longestCover(allowed, included);
    // The longer match wins and a tie goes to the exception: with framework/ allowed and
    // framework/core/ excepted, framework/core/A.h scores 10 against 15 and is refused.
    return allowedBy > 0 && allowedBy > longestCover(excepted, included);
}

std::string IncludeRule::describe() const {
    std::string text = files + " may include " + joined(allowed);
    if (!excepted.empty()) text += " except " + joined(excepted);
    return text;
}

IncludeRules IncludeRules::parse(std::string_view markdown) {
    std::istringstream in{std::string(markdown)};
    std::string line;
    while (std::getline(in, line) && line.find(HEADER) == std::string::npos) {}
    // The stream has failed only if the loop ran out of lines before it met the header.
    if (!in) throw MalformedRules("no table headed \"" + std::string(HEADER) + "\"");
    std::getline(in, line);  // the separator row
    IncludeRules rules;
    while (std::getline(in, line) && line.starts_with('|')) {
        const auto cells = cellsOf(line);
        const auto files = cells.empty() ? std::vector<std::string>{} : namesIn(cells[0]);
        if (cells.size() != 3 || files.size() != 1) {
            throw MalformedRules("a rules row needs one name of files and three cells: " + line);
        }
        rules.rules_.push_back({files[0], namesIn(cells[1]), namesIn(cells[2])});
    }
    return rules;
}

// The result points into this object and must not outlive it; it is null when no row covers the
// file. Of two equally long matches the earlier row stays.
const IncludeRule* IncludeRules::ruleFor(std::string_view file) const {
    const IncludeRule* best = nullptr;
    for (const auto& rule : rules_) {
        if (file.starts_with(rule.files) && (!best || rule.files.size() > best->files.size())) best = &rule;
    }
    return best;
}

}  // namespace layer_check
