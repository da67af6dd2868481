#pragma once
// Carries out one case and writes its result the way the table writes
// expected results: the value's text, a number, true/false, or
// "error: " followed by the message of what was raised.

#include <string>

#include "DecimalCase.h"

namespace decimal_check {

// Throws MalformedCase for an unknown op or operands it cannot take.
std::string runCase(const DecimalCase& c);

}  // namespace decimal_check
