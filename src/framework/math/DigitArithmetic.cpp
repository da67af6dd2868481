#include "framework/math/DigitArithmetic.h"

#include <algorithm>

namespace fw::digits {

Digits window(const Digits& d, std::size_t length) {
    Digits out(length, 0);
    std::copy_n(d.begin(), std::min(length, d.size()), out.begin());
    return out;
}

Digits addAligned(const Digits& a, const Digits& b) {
    const Digits& longer = a.size() >= b.size() ? a : b;
    const Digits& shorter = a.size() >= b.size() ? b : a;
    Digits out(longer.size(), 0);
    int carry = 0;
    std::size_t offset = longer.size() - shorter.size();
    for (std::size_t i = longer.size(); i-- > 0;) {
        int sum = longer[i] + carry + (i >= offset ? shorter[i - offset] : 0);
        carry = sum >= 10 ? 1 : 0;
        out[i] = static_cast<std::uint8_t>(sum - 10 * carry);
    }
    if (carry) out.insert(out.begin(), 1);
    return out;
}

Digits subtractAligned(const Digits& a, const Digits& b) {
    Digits out(a.size(), 0);
    int borrow = 0;
    std::size_t offset = a.size() - b.size();
    for (std::size_t i = a.size(); i-- > 0;) {
        int diff = a[i] - borrow - (i >= offset ? b[i - offset] : 0);
        borrow = diff < 0 ? 1 : 0;
        out[i] = static_cast<std::uint8_t>(diff + 10 * borrow);
    }
    return out;
}

int compare(const Digits& a, const Digits& b) {
    auto firstSignificant = [](const Digits& d) {
        return std::find_if(d.begin(), d.end(), [](std::uint8_t x) { return x != 0; });
    };
    auto ia = firstSignificant(a);
    auto ib = firstSignificant(b);
    auto la = a.end() - ia;
    auto lb = b.end() - ib;
    if (la != lb) return la < lb ? -1 : 1;
    for (; ia != a.end(); ++ia, ++ib) {
        if (*ia != *ib) return *ia < *ib ? -1 : 1;
    }
    return 0;
}

bool isZero(const Digits& d) {
    return std::all_of(d.begin(), d.end(), [](std::uint8_t x) { return x == 0; });
}

bool anyNonZeroFrom(const Digits& d, std::int64_t index) {
    auto from = d.begin() + std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(d.size()));
    return std::any_of(from, d.end(), [](std::uint8_t x) { return x != 0; });
}

void stripLeadingZeros(Digits& d) {
    auto first = std::find_if(d.begin(), d.end(), [](std::uint8_t x) { return x != 0; });
    if (first == d.end()) {
        d.assign(1, 0);
        return;
    }
    d.erase(d.begin(), first);
}

Digits multiply(const Digits& a, const Digits& b) {
    // Long multiplication: one shifted row per digit of b, summed into
    // column accumulators and carried once at the end. A column collects at
    // most 81 per row, so 64 bits hold it for any length we can allocate.
    std::vector<std::int64_t> columns(a.size() + b.size(), 0);
    for (std::size_t j = 0; j < b.size(); ++j) {
        if (b[j] == 0) continue;
        for (std::size_t i = 0; i < a.size(); ++i) columns[i + j + 1] += a[i] * b[j];
    }
    Digits out(columns.size(), 0);
    std::int64_t carry = 0;
    for (std::size_t i = columns.size(); i-- > 0;) {
        std::int64_t v = columns[i] + carry;
        out[i] = static_cast<std::uint8_t>(v % 10);
        carry = v / 10;
    }
    stripLeadingZeros(out);
    return out;
}

LongDivision::LongDivision(const Digits& dividend, const Digits& divisor)
    : _residue(dividend), _divisor(divisor), _alignedLength(std::max(dividend.size(), divisor.size())) {
    // Align the first digits: the shorter number gets trailing zeros, so the
    // first quotient digit is 0..9.
    _residue.resize(_alignedLength, 0);
    _divisor.resize(_alignedLength, 0);
}

int LongDivision::nextDigit() {
    int digit = 0;
    while (compare(_residue, _divisor) >= 0) {
        // Neither has leading zeros, so a residue at least as large as the
        // divisor is at least as long.
        _residue = subtractAligned(_residue, _divisor);
        stripLeadingZeros(_residue);
        ++digit;
    }
    return digit;
}

void LongDivision::shift() {
    if (!isZero(_residue)) _residue.push_back(0);
}

}  // namespace fw::digits
