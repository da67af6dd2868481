/*
 * Merges what the compilations of a file reached into one entry per file, then holds each entry
 * against the rule for its file and reports the names that are neither allowed nor reached through
 * another project file.
 */
#include "IncludeGraph.h"

namespace layer_check {

void IncludeGraph::add(const IncludeName& file, const std::vector<IncludeName>& reached) {
    auto& entry = files_[file.name];
    entry.location = file.location;
    for (const auto& name : reached) {
        // A file listed among its own dependencies is skipped, and insert tells whether a name is
        // new, so names stays free of duplicates.
        if (name.name != file.name && entry.known.insert(name.name).second) entry.names.push_back(name);
    }
}

bool IncludeGraph::reachedThroughAnother(const std::string& file, const Reached& reached,
                                         const std::string& name) const {
    for (const auto& other : reached.names) {
        // If a.h reaches b.h and c.h, and b.h reaches c.h too, c.h is left for b.h to answer for.
        if (other.name == name || other.name == file) continue;
        const auto found = files_.find(other.name);
        if (found != files_.end() && found->second.known.contains(name)) return true;
    }
    return false;
}

std::vector<std::string> IncludeGraph::violations(const IncludeRules& rules) const {
    std::vector<std::string> lines;
    for (const auto& [file, reached] : files_) {
        const IncludeRule* rule = rules.ruleFor(file);
        if (!rule) {
            lines.push_back(reached.location + ": no row of the rules covers it");
            continue;
        }
        for (const auto& name : reached.names) {
            if (rule->allows(name.name) || reachedThroughAnother(file, reached, name.name)) continue;
            const std::string shown = name.name.starts_with('<') ? name.name + " (" + name.location + ")" : name.name;
            lines.push_back(reached.location + " includes " + shown + ": " + rule->describe());
        }
    }
    return lines;
}

}  // namespace layer_check
