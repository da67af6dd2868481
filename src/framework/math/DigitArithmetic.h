#pragma once
// Whole-number arithmetic on decimal digit strings, one digit (0..9) per
// element, most significant first. This is the engine under BigDecimal and is
// not meant for other callers: it assumes the preconditions BigDecimal keeps.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fw::digits {

using Digits = std::vector<std::uint8_t>;

// The first `length` digits of `d`, padded on the right with zeros when `d`
// is shorter: the operand as it takes part in a sum at a given alignment.
Digits window(const Digits& d, std::size_t length);

// a + b with both right-aligned; as long as the longer one, plus one digit
// when the sum carries out.
Digits addAligned(const Digits& a, const Digits& b);

// a - b with both right-aligned, for a >= b; exactly as long as a, so leading
// zeros stay (finishing a sum counts them).
Digits subtractAligned(const Digits& a, const Digits& b);

// Compares two numbers that may carry leading zeros: -1, 0 or 1.
int compare(const Digits& a, const Digits& b);

bool isZero(const Digits& d);

// Whether any digit from `index` on is not zero (all of them for index <= 0).
bool anyNonZeroFrom(const Digits& d, std::int64_t index);

// Drops leading zeros, keeping at least one digit.
void stripLeadingZeros(Digits& d);

// The product, without leading zeros.
Digits multiply(const Digits& a, const Digits& b);

// Long division of two whole numbers whose first digits are aligned, one
// quotient digit at a time, by repeated subtraction.
class LongDivision {
public:
    // Both non-zero and without leading zeros.
    LongDivision(const Digits& dividend, const Digits& divisor);

    // The next quotient digit (0..9); the residue keeps what is left.
    int nextDigit();
    // Brings down the next (zero) digit of the dividend.
    void shift();

    bool residueIsZero() const { return isZero(_residue); }
    // What is left of the dividend, in units of the aligned divisor's last
    // digit: residue × 10^(divisorExponent + divisorLength - alignedLength).
    const Digits& residue() const { return _residue; }
    std::size_t alignedLength() const { return _alignedLength; }

private:
    Digits _residue;
    Digits _divisor;
    std::size_t _alignedLength;
};

}  // namespace fw::digits
