/*
 * Splits one table line from left to right into an op, its operands, an optional context and the
 * expected text. The line `add 1 "" @9/4 => 2` gives op add, operands 1 and the empty text,
 * context 9/4 and expected 2. Only the form is checked here; whether the op exists and the context
 * makes sense is decided when the case is run.
 */
#include "DecimalCase.h"

namespace decimal_check {

namespace {

std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    auto first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    auto last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

}  // namespace

std::optional<DecimalCase> DecimalCase::parse(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() == '#') return std::nullopt;

    DecimalCase c;
    std::vector<std::string> tokens;
    bool arrow = false;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            auto close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw MalformedCase("unclosed quote");
            // Quoted text skips the checks below, so "=>" or "@x" in quotes is an ordinary
            // operand.
            tokens.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        auto end = line.find_first_of(" \t", i);
        if (end == std::string_view::npos) end = line.size();
        std::string_view token = line.substr(i, end - i);
        if (token == "=>") {
            // The rest of the line belongs to the result, spaces included, so scanning ends here.
            std::string_view expected = trim(line.substr(end));
            // The size check keeps a lone quote from counting as both the opening and the closing
            // one.
            if (expected.size() >= 2 && expected.front() == '"' && expected.back() == '"') {
                expected = expected.substr(1, expected.size() - 2);
            }
            c.expected = std::string(expected);
            arrow = true;
            break;
        }
        if (token.front() == '@') {
            if (c.context) throw MalformedCase("two contexts");
            c.context = std::string(token.substr(1));
        } else {
            if (c.context) throw MalformedCase("operand after the context");
            tokens.emplace_back(token);
        }
        i = end;
    }
    if (!arrow) throw MalformedCase("no \"=>\"");
    if (tokens.empty()) throw MalformedCase("no op");
    c.op = tokens.front();
    c.operands.assign(tokens.begin() + 1, tokens.end());
    return c;
}

}  // namespace decimal_check
