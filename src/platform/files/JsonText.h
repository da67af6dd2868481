#pragma once
// The pieces of the store's JSON text, written so that its reader takes them
// back as they were: numbers in their shortest exact form (8e15 as "8e15",
// not sixteen digits), and texts that are not UTF-8 with replacement
// characters rather than failing the whole store.

#include <string>
#include <string_view>

namespace platform {

class JsonText {
public:
    // A finite number; null for NaN and infinity.
    static void appendNumber(std::string& out, double value);
    // A quoted, escaped text.
    static void appendText(std::string& out, std::string_view text);
};

}  // namespace platform
