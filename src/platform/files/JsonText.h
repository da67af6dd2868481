#pragma once
// The store's JSON text, written so that its own reader takes it back as it
// was: compact, numbers in their shortest exact form (8e15 as "8e15", not
// sixteen digits), and texts that are not UTF-8 with replacement characters
// rather than failing the whole store.

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class JsonText {
public:
    // The text of `value`; none as soon as it would be longer than maxBytes.
    static std::optional<std::string> compact(const nlohmann::json& value, std::size_t maxBytes);
};

}  // namespace platform
