#pragma once
// One line of a decimal case table:
//
//     <op> <operand> [<operand> ...] [@<digits>/<MODE>[/<lostDigits 0|1>]] => <expected>
//
// Operands are separated by spaces; one in double quotes is taken literally
// ("" is the empty text). An expected result in double quotes is taken
// literally too, for messages that end in a space.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace decimal_check {

// A line that is not a case of the table's form (or an op that does not
// exist, or operands it cannot take): a fault of the table, not of BigDecimal.
class MalformedCase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DecimalCase {
    std::string op;
    std::vector<std::string> operands;
    std::optional<std::string> context;  // the text after '@'
    std::string expected;

    // Nothing for a blank line or a comment; throws MalformedCase.
    static std::optional<DecimalCase> parse(std::string_view line);
};

}  // namespace decimal_check
