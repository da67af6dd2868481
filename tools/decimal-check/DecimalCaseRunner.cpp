/*
 * Looks the op up in a table that pairs each name with its operand limits and a function from
 * operand texts to a result text. runCase checks the op, the operand count and the use of a
 * context, then parses the context and runs the function. Two kinds of failure are kept apart:
 * MalformedCase means the table line is unusable and goes up to the caller, while another
 * std::exception is taken as the outcome under test and becomes an "error: " text.
 */
#include "DecimalCaseRunner.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <map>

#include "framework/math/BigDecimal.h"
#include "framework/math/MathContext.h"
#include "platform/text/NumberText.h"

namespace decimal_check {

namespace {

using fw::BigDecimal;
using fw::MathContext;

// from_chars stops at the first character that doesn't fit, so the end pointer is checked as well
// as the error code: "12x" yields 12 but leaves the pointer at the x and is refused. Empty text, a
// leading space or plus sign, and a value too large for T are refused too.
template <class T>
T parseNumber(const std::string& text, const char* what) {
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        throw MalformedCase(std::string("bad ") + what + ": " + text);
    }
    return value;
}

// Decimal text, or one of the values that have none.
double doubleArgument(const std::string& text) {
    if (text == "inf") return std::numeric_limits<double>::infinity();
    if (text == "-inf") return -std::numeric_limits<double>::infinity();
    if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
    auto value = platform::NumberText::parse(text);
    if (!value) throw MalformedCase("bad double: " + text);
    return *value;
}

// A mode by name, or by number to try values that are not modes.
MathContext::RoundingMode parseMode(const std::string& text) {
    if (auto mode = MathContext::roundingModeFromName(text)) return *mode;
    // The cast has no range check, so a number that names no mode still reaches the code under
    // test.
    return static_cast<MathContext::RoundingMode>(parseNumber<int>(text, "rounding mode"));
}

bool parseFlag(const std::string& text) {
    if (text == "0") return false;
    if (text == "1") return true;
    throw MalformedCase("bad lostDigits flag: " + text);
}

MathContext parseContext(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto slash = text.find('/', start);
        // On the last part slash is npos, and substr cuts the huge length down to what is left.
        // "9/4/1" gives "9", "4" and "1"; "9/4" gives two parts, and lostDigits is then false.
        parts.push_back(text.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.size() < 2 || parts.size() > 3) throw MalformedCase("bad context: @" + text);
    return MathContext(parseNumber<int>(parts[0], "digits"), parseMode(parts[1]),
                       parts.size() == 3 && parseFlag(parts[2]));
}


// run may read its first minOperands operands unchecked, because runCase has compared the count
// with both limits. Anything beyond them needs a size test, as in unscaled and setScale.
struct Op {
    std::size_t minOperands;
    std::size_t maxOperands;
    bool takesContext;
    std::function<std::string(const std::vector<std::string>&, const MathContext&)> run;
};

using Args = std::vector<std::string>;

// What the constructor throws for bad text counts as a result of the case, whereas a bad integer
// below is a fault of the table.
BigDecimal dec(const std::string& text) { return BigDecimal(std::string_view(text)); }

int integer(const std::string& text) { return parseNumber<int>(text, "integer"); }

// The first operand is the object the method is called on, so "subtract 5 3" takes 3 from 5. The
// parameter's type also selects the overload with a context where a method has several.
Op binary(BigDecimal (BigDecimal::*f)(const BigDecimal&, const MathContext&) const) {
    return {2, 2, true, [f](const Args& a, const MathContext& mc) { return (dec(a[0]).*f)(dec(a[1]), mc).toString(); }};
}

Op unary(BigDecimal (BigDecimal::*f)(const MathContext&) const) {
    return {1, 1, true, [f](const Args& a, const MathContext& mc) { return (dec(a[0]).*f)(mc).toString(); }};
}

// Drops the context to fit the signature of run. Since takesContext is false, runCase refuses a
// case that gives one instead of ignoring it.
Op noContext(std::size_t operands, std::function<std::string(const Args&)> f) {
    return {operands, operands, false, [f](const Args& a, const MathContext&) { return f(a); }};
}

const std::map<std::string, Op, std::less<>>& ops() {
    // Built on the first call and constant from then on, so the reference runCase holds into it
    // stays valid.
    static const std::map<std::string, Op, std::less<>> table = {
        {"construct", noContext(1, [](const Args& a) { return dec(a[0]).toString(); })},
        {"fromDouble", noContext(1, [](const Args& a) {
             return BigDecimal(doubleArgument(a[0])).toString();
         })},
        {"fromInt", noContext(1, [](const Args& a) {
             return BigDecimal(parseNumber<std::int32_t>(a[0], "integer")).toString();
         })},
        {"unscaled", {1, 2, true, [](const Args& a, const MathContext& mc) {
             // A second operand that is left out counts as 0.
             return BigDecimal::createFromUnscaledInteger(a[0], a.size() > 1 ? integer(a[1]) : 0, mc).toString();
         }}},
        {"add", binary(&BigDecimal::add)},
        {"subtract", binary(&BigDecimal::subtract)},
        {"multiply", binary(&BigDecimal::multiply)},
        {"divide", binary(&BigDecimal::divide)},
        {"divideInteger", binary(&BigDecimal::divideInteger)},
        {"remainder", binary(&BigDecimal::remainder)},
        {"max", binary(&BigDecimal::max)},
        {"min", binary(&BigDecimal::min)},
        {"negate", unary(&BigDecimal::negate)},
        {"plus", unary(&BigDecimal::plus)},
        {"abs", unary(&BigDecimal::abs)},
        {"pow", {2, 2, true, [](const Args& a, const MathContext& mc) {
             return dec(a[0]).pow(integer(a[1]), mc).toString();
         }}},
        {"divideRound", noContext(3, [](const Args& a) {
             return dec(a[0]).divideRound(dec(a[1]), parseMode(a[2])).toString();
         })},
        {"divideScaleRound", noContext(4, [](const Args& a) {
             return dec(a[0]).divideScaleRound(dec(a[1]), integer(a[2]), parseMode(a[3])).toString();
         })},
        {"setScale", {2, 3, false, [](const Args& a, const MathContext&) {
             // Without a third operand the mode is ROUND_UNNECESSARY.
             auto mode = a.size() > 2 ? parseMode(a[2]) : MathContext::ROUND_UNNECESSARY;
             return dec(a[0]).setScale(integer(a[1]), mode).toString();
         }}},
        {"movePointLeft", noContext(2, [](const Args& a) { return dec(a[0]).movePointLeft(integer(a[1])).toString(); })},
        {"movePointRight", noContext(2, [](const Args& a) { return dec(a[0]).movePointRight(integer(a[1])).toString(); })},
        {"compareTo", {2, 2, true, [](const Args& a, const MathContext& mc) {
             return std::to_string(dec(a[0]).compareTo(dec(a[1]), mc));
         }}},
        {"equals", noContext(2, [](const Args& a) { return std::string(dec(a[0]).equals(dec(a[1])) ? "true" : "false"); })},
        {"signum", noContext(1, [](const Args& a) { return std::to_string(dec(a[0]).signum()); })},
        {"scale", noContext(1, [](const Args& a) { return std::to_string(dec(a[0]).scale()); })},
        {"intValueExact", noContext(1, [](const Args& a) { return std::to_string(dec(a[0]).intValueExact()); })},
        {"numberValue", noContext(1, [](const Args& a) { return platform::NumberText::shortest(dec(a[0]).numberValue()); })},
        {"canonical", noContext(1, [](const Args& a) { return dec(a[0]).toCanonicalString(); })},
        {"engineering", noContext(1, [](const Args& a) { return dec(a[0]).toEngineeringString(); })},
        {"context", noContext(3, [](const Args& a) {
             return MathContext(integer(a[0]), parseMode(a[1]), parseFlag(a[2])).toString();
         })},
    };
    return table;
}

}  // namespace

std::string runCase(const DecimalCase& c) {
    auto found = ops().find(c.op);
    if (found == ops().end()) throw MalformedCase("unknown op: " + c.op);
    const Op& op = found->second;
    if (c.operands.size() < op.minOperands || c.operands.size() > op.maxOperands) {
        throw MalformedCase("wrong number of operands for " + c.op);
    }
    if (c.context && !op.takesContext) throw MalformedCase(c.op + " takes no context");
    try {
        // Parsed inside the try, so an exception from the MathContext constructor becomes a result
        // a case can expect. An op that takes a context but is given none runs with PLAIN.
        MathContext context = c.context ? parseContext(*c.context) : MathContext::PLAIN;
        return op.run(c.operands, context);
    } catch (const MalformedCase&) {
        // MalformedCase is itself a std::exception, so this handler must come first or table
        // faults would turn into "error: " results.
        throw;
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

}  // namespace decimal_check
