#pragma once
// The named key-value store contract.

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Value.h"

namespace fw {

class Storage {
public:
    virtual ~Storage() = default;
    virtual void init(const std::string& name) = 0;
    virtual void reset() = 0;
    virtual bool hasProperty(std::string_view key) const = 0;
    // Replaces the key's value and writes the whole store before returning.
    virtual void save(const std::string& key, Value value) = 0;
    // The stored value itself: a map read here and changed in place is
    // changed in the store.
    virtual Value read(std::string_view key) const = 0;
    // Why saves are not being kept, in a few words the player can be told;
    // none while they are.
    virtual std::optional<std::string> savingProblem() const { return std::nullopt; }
};

}  // namespace fw
