#pragma once

#include <string>

#include "framework/core/Value.h"

namespace fw {

// A command name and its arguments, sent by a controller to the engine.
struct GameCommand {
    std::string name;
    Map args;

    explicit GameCommand(std::string n, Map a = {}) : name(std::move(n)), args(std::move(a)) {}

    Value arg(std::string_view key) const {
        auto it = args.find(key);
        return it == args.end() ? Value() : it->second;
    }
};

// What a command answers.
struct CommandResult {
    Map result;

    CommandResult() = default;
    explicit CommandResult(Map r) : result(std::move(r)) {}

    Value get(std::string_view key) const {
        auto it = result.find(key);
        return it == result.end() ? Value() : it->second;
    }
};

}  // namespace fw
