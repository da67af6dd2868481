#pragma once
// The files of the project with everything each one reached when it was
// compiled (a header through its header check), and the includes among
// them that break the rules.
//
// A compiler lists everything a file reached, not what it included itself.
// A file is taken to include a name itself unless another file of the
// project that it reached reaches that name too: then that file, or one
// beyond it, is the one that includes it, and answers for it under its own
// rule. A file that reaches a name only through files it may include and
// that may include it breaks no rule.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "IncludeNames.h"
#include "IncludeRules.h"

namespace layer_check {

class IncludeGraph {
public:
    void add(const IncludeName& file, const std::vector<IncludeName>& reached);

    // One line per broken rule: the file, what it includes, the rule.
    std::vector<std::string> violations(const IncludeRules& rules) const;

private:
    struct Reached {
        std::string location;
        std::vector<IncludeName> names;  // in the order they were first reached
        std::set<std::string> known;
    };

    bool reachedThroughAnother(const std::string& file, const Reached& reached, const std::string& name) const;

    std::map<std::string, Reached> files_;
};

}  // namespace layer_check
