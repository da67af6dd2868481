// What the case table (tests/data/decimal.cases) cannot say: the kinds of
// the errors, scales and exponent forms behind the plain text, values of the
// store, and the external form.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "framework/engine/state/GameState.h"
#include "framework/math/ArithmeticError.h"
#include "framework/math/BigDecimal.h"

using fw::ArithmeticError;
using fw::BigDecimal;
using fw::MathContext;

namespace decimal_test {
// Sits in a named namespace because its full name, decimal_test::Reward, is part of an expected
// message; a type in the unnamed namespace would have no such plain name.
struct Reward : fw::ValueObject {};
}  // namespace decimal_test

namespace {

BigDecimal dec(const char* text) { return BigDecimal(text); }

// Each value stands for one handler in expectError: ArithmeticError, std::invalid_argument, and
// std::runtime_error for the rest.
enum class Kind { Arithmetic, Argument, Other };

// Which of the three kinds `f` raises, with which message.
void expectError(const std::function<void()>& f, Kind kind, const std::string& message) {
    // Handlers are tried from top to bottom, so an ArithmeticError is classed before the general
    // runtime_error is considered. An exception of another type leaves the function and fails the
    // calling test.
    try {
        f();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(kind, Kind::Arithmetic) << e.what();
        // The message is a std::string, so this compares the text and not two pointers.
        EXPECT_EQ(e.what(), message);
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(kind, Kind::Argument) << e.what();
        EXPECT_EQ(e.what(), message);
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(kind, Kind::Other) << e.what();
        EXPECT_EQ(e.what(), message);
    }
}

}  // namespace

TEST(BigDecimal, RaisesEachFailureWithItsKind) {
    struct Case {
        const char* what;
        std::function<void()> f;
        Kind kind;
        const char* message;
    };
    // Three digits with the lost-digits check on: adding to 1234, which has four digits, must then
    // fail instead of rounding the operand.
    const MathContext three(3, MathContext::ROUND_HALF_UP, true);
    // The numeric rows sit just past a limit. 1E+2147483647 times 1E+1 needs exponent 2147483648,
    // one more than a 32-bit int holds, and 1E-2147483647 moved left by 2 needs -2147483649, one
    // less than it holds. The power 100 has three digits where the context allows two, and
    // 1234567890 has ten where the default context allows nine. The last row, -2147483649, is one
    // below the smallest int.
    const Case cases[] = {
        {"division by zero", [] { dec("1").divide(dec("0")); }, Kind::Arithmetic, "Division by zero"},
        {"remainder by zero", [] { dec("1").remainder(dec("0.00")); }, Kind::Arithmetic, "Division by zero"},
        {"necessary rounding", [] { dec("1.5").setScale(0); }, Kind::Arithmetic, "Rounding necessary"},
        {"overflow", [] { dec("1E+2147483647").multiply(dec("1E+1")); }, Kind::Arithmetic, "Overflow"},
        {"underflow", [] { dec("1E-2147483647").movePointLeft(2); }, Kind::Arithmetic, "Underflow"},
        {"power out of range", [] { BigDecimal::TEN.pow(-1); }, Kind::Arithmetic, "Invalid Operation"},
        {"negative division scale", [] { BigDecimal::ONE.divideScaleRound(BigDecimal::TEN, -2, MathContext::ROUND_UP); },
         Kind::Arithmetic, "Negative scale: -2"},
        {"bad text", [] { dec("1e"); }, Kind::Argument, "Not a number: 1e"},
        {"large exponent", [] { dec("1E9999999999"); }, Kind::Argument, "Exponent too large: 1E9999999999"},
        {"empty text", [] { dec(""); }, Kind::Argument, "Invalid offset/length: 0/0 for string: "},
        {"infinity", [] { BigDecimal(1.0 / 0.0); }, Kind::Argument, "Infinite or NaN"},
        {"scaled unscaled", [] { BigDecimal::createFromUnscaledInteger("1.5", 1); }, Kind::Argument,
         "The unscaledValue already has a scale: 1.5"},
        {"digits too small", [] { MathContext(-1); }, Kind::Argument, "Digits too small: -1"},
        {"digits too large", [] { MathContext(1000000000); }, Kind::Argument, "Digits too large: 1000000000"},
        {"bad context mode", [] { MathContext(9, static_cast<MathContext::RoundingMode>(8)); }, Kind::Argument,
         "Bad roundingMode value: 8"},
        {"bad rounding mode", [] { dec("1.55").setScale(1, static_cast<MathContext::RoundingMode>(12)); },
         Kind::Argument, "Bad round value: 12"},
        {"negative scale", [] { dec("1.5").setScale(-1); }, Kind::Other, "Negative scale: -1"},
        {"lost digits", [three] { dec("1234").add(BigDecimal::ONE, three); }, Kind::Other, "Too many digits: 1234"},
        {"long power", [] { BigDecimal::TEN.pow(100, MathContext(2)); }, Kind::Other, "Too many digits: 100"},
        {"integer overflow", [] { dec("1234567890").divideInteger(BigDecimal::ONE, MathContext::DEFAULT); },
         Kind::Other, "Integer overflow"},
        {"fraction", [] { dec("2.5").intValueExact(); }, Kind::Other, "Decimal part non-zero: 2.5"},
        {"conversion", [] { dec("-2147483649").intValueExact(); }, Kind::Other,
         "Conversion overflow: -2147483649"},
    };
    // The checks in expectError don't end the test, so a failing row still lets the later rows
    // run, and the trace names the row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectError(c.f, c.kind, c.message);
    }
}

// Text, floating and whole number values are accepted. The text keeps its trailing zero, and the
// double 0.1 reads as 0.1, not as the long binary fraction it holds.
TEST(BigDecimal, ReadsValuesOfTheStore) {
    EXPECT_EQ(BigDecimal(fw::Value("12.50")).toString(), "12.50");
    EXPECT_EQ(BigDecimal(fw::Value(0.1)).toString(), "0.1");
    EXPECT_EQ(BigDecimal(fw::Value(250)).toString(), "250");
    expectError([] { BigDecimal(fw::Value("x")); }, Kind::Argument, "Not a number: x");
    // The cast makes this an expression; without it the statement could be parsed as a
    // declaration, and nothing would be constructed.
    expectError([] { static_cast<void>(BigDecimal(fw::Value())); }, Kind::Argument, "The inobject parameter cannot be null");
    expectError([] { BigDecimal(static_cast<const char*>(nullptr)); }, Kind::Argument,
                "The inobject parameter cannot be null");

    // Values that are not numbers or text are refused, and the message must name the type held. A
    // bool is among them, although C++ itself would convert it to a number.
    struct Case {
        fw::Value value;
        const char* kind;
    };
    const Case others[] = {
        {fw::Value(true), "bool"},
        {fw::Value::map(), "fw::Map"},
        {fw::Value::list(), "fw::List"},
        {fw::Value(std::make_shared<fw::GameState>()), "fw::GameState"},
        {fw::Value::object(decimal_test::Reward()), "decimal_test::Reward"},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.kind);
        expectError([&] { BigDecimal{c.value}; }, Kind::Argument, std::string("Unhandled parameter type: ") + c.kind);
    }
}

TEST(BigDecimal, KeepsTheExponentBehindThePlainText) {
    // The plain text hides these; the canonical text and the scale show them.
    struct Case {
        BigDecimal value;
        const char* canonical;
        // The scale is the exponent with its sign turned: 1E+5 has scale -5 and 1E-7 has scale 7.
        std::int64_t scale;
    };
    // Some rows worked through: 1E+6 is 1428 times 700 plus 400, and the remainder stays 4E+2 with
    // scale -2. 1000 divided by 7 gives the whole part 142. Setting scale -1 on 1E+3 writes it as
    // 100 times ten, hence 1.00E+3. With three digits, 1000 minus 1 gives 1.00E+3 and not 999. The
    // last row is spelled as a subtraction because the literal 2147483648 does not fit an int.
    const Case cases[] = {
        {BigDecimal(1e21), "1E+21", -21},
        {BigDecimal(1e20), "100000000000000000000", 0},
        {BigDecimal(1e-7), "1E-7", 7},
        {dec("1E+2").multiply(dec("1E+3")), "1E+5", -5},
        {dec("1000").subtract(BigDecimal::ONE, MathContext(3)), "1.00E+3", -1},
        {dec("1E+3").divideInteger(dec("7")), "142", 0},
        {dec("1.5").movePointRight(3), "1500", 0},
        {dec("1E+3").setScale(-1), "1.00E+3", -1},
        {dec("1E+6").remainder(dec("7E+2")), "4E+2", -2},
        {BigDecimal(0), "0", 0},
        {BigDecimal(-2147483647 - 1), "-2147483648", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canonical);
        EXPECT_EQ(c.value.toCanonicalString(), c.canonical);
        EXPECT_EQ(c.value.scale(), c.scale);
    }
}

// The expected exponent can be checked by hand: 999999999 times log10(2) is about 301029995.363,
// and ten to the power 0.363 is about 2.306. The two trailing zeros stay because the result
// carries all nine digits.
TEST(BigDecimal, RaisesToAPowerWithAHugeExponent) {
    // 2^999999999 to nine digits: 31 squarings at 19 working digits.
    auto p = BigDecimal(2).pow(999999999, MathContext::DEFAULT);
    EXPECT_EQ(p.toCanonicalString(), "2.30648800E+301029995");
}

TEST(BigDecimal, ConstantsAndDefaults) {
    EXPECT_EQ(BigDecimal::ZERO.toString(), "0");
    EXPECT_EQ(BigDecimal::ZERO.signum(), 0);
    EXPECT_EQ(BigDecimal::ONE.toString(), "1");
    EXPECT_EQ(BigDecimal::TEN.toString(), "10");
    EXPECT_EQ(BigDecimal::TEN.scale(), 0);
    EXPECT_TRUE(BigDecimal().equals(BigDecimal::ZERO));
    // Zero is a valid power and gives one, while the power -1 is refused in the failure table
    // above.
    EXPECT_TRUE(BigDecimal::ONE.pow(0).equals(BigDecimal::ONE));
}

TEST(BigDecimal, OperationsLeaveTheirOperandsAlone) {
    // The trailing zero matters: a changed scale or a rounding to one digit that reached the
    // operand would show in the text.
    BigDecimal a = dec("2.50");
    BigDecimal b = dec("-1.5");
    (void)a.add(b);
    (void)a.multiply(b, MathContext(1));
    (void)b.negate();
    (void)a.setScale(5);
    EXPECT_EQ(a.toString(), "2.50");
    EXPECT_EQ(b.toString(), "-1.5");

    // Copies stand in for moves, so a moved-from value is still a number.
    BigDecimal moved = std::move(a);
    EXPECT_EQ(moved.toString(), "2.50");
    EXPECT_EQ(a.add(BigDecimal::ONE).toString(), "3.50");  // NOLINT(bugprone-use-after-move)
    // A moved-from object must also accept a new value.
    a = b;
    EXPECT_EQ(a.toString(), "-1.5");
}

TEST(BigDecimal, WritesAndReadsTheExternalForm) {
    // The zeros differ only in their exponent, so they show that a zero keeps its scale. The two
    // long exponents are the ends of the range: 0.1E-2147483647 is 1E-2147483648, the smallest
    // 32-bit exponent.
    for (const char* text : {"0", "0.00", "0E+5", "-12.50", "1E+2147483647", "0.1E-2147483647",
                             "123456789012345678901234567890.123"}) {
        SCOPED_TRACE(text);
        BigDecimal value(text);
        std::stringstream stream;
        value.writeExternal(stream);
        BigDecimal back = BigDecimal::readExternal(stream);
        EXPECT_TRUE(back.equals(value));
        // Compares the exponent form as well, so that a value read back with another scale is
        // noticed.
        EXPECT_EQ(back.toCanonicalString(), value.toCanonicalString());
        EXPECT_EQ(stream.peek(), std::char_traits<char>::eof());  // nothing left over
    }

    // Digits, exponent, sign, in that order.
    std::stringstream stream;
    dec("-1.25").writeExternal(stream);
    // Twelve bytes: a four-byte count of 3, the digits 1, 2 and 5 as byte values, the exponent -2
    // as ff ff ff fe, and the sign -1 as ff. The length is given because the literal begins with
    // zero bytes, where a plain C string would end.
    EXPECT_EQ(stream.str(), std::string("\0\0\0\3\1\2\5\xff\xff\xff\xfe\xff", 12));
}

TEST(BigDecimal, RefusesADamagedExternalForm) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside each literal. The count 7fffffff is followed by
    // just two digits, so the reader must report the end of the data, whereas a negative count is
    // refused as having no digits. The sign must agree with the digits: 0 with sign 1 and 5 with
    // sign 0 are both refused, and 0a is the first byte value above the digit 9.
    const Case cases[] = {
        {"empty", ""s, "truncated"},
        {"no digits", "\0\0\0\0\0\0\0\0\0"s, "no digits"},
        {"negative count", "\xff\xff\xff\xff"s, "no digits"},
        {"short digits", "\x7f\xff\xff\xff\1\2"s, "truncated"},
        {"not a digit", "\0\0\0\1\x0a\0\0\0\0\1"s, "not a digit"},
        {"leading zero", "\0\0\0\2\0\1\0\0\0\0\1"s, "leading zero"},
        {"signed zero", "\0\0\0\1\0\0\0\0\0\1"s, "bad sign"},
        {"unsigned number", "\0\0\0\1\5\0\0\0\0\0"s, "bad sign"},
        {"sign 2", "\0\0\0\1\5\0\0\0\0\2"s, "bad sign"},
        {"no sign", "\0\0\0\1\5\0\0\0\0"s, "truncated"},
        {"short exponent", "\0\0\0\1\5\0\0"s, "truncated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::stringstream stream(c.bytes);
        expectError([&] { BigDecimal::readExternal(stream); }, Kind::Argument,
                    std::string("Bad external form of a decimal: ") + c.message);
    }
}
