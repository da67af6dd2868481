/*
 * Converts values to numbers, text and truth, looks up map entries and compares values. The
 * conversions test the held form before using a strict accessor, so other forms reach a default
 * instead of throwing.
 */
#include "framework/core/Value.h"

#include <cmath>

#include "platform/text/NumberText.h"

namespace fw {

std::string formatNumber(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Whole numbers print without a fraction: 3.0 gives "3", while 2.5 goes on to the shortest
    // form. The 1e15 bound keeps the cast within long long.
    if (d == std::trunc(d) && std::fabs(d) < 1e15) {
        return std::to_string(static_cast<long long>(d));
    }
    return platform::NumberText::shortest(d);
}

double Value::toNumber() const {
    if (isNumber()) return asNumber();
    if (isBool()) return asBool() ? 1.0 : 0.0;
    if (isText()) {
        const std::string& s = asText();
        std::string_view text = s;
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        return platform::NumberText::parse(text).value_or(0.0);
    }
    return 0.0;
}

std::string Value::toText() const {
    if (isText()) return asText();
    if (isNumber()) return formatNumber(asNumber());
    if (isBool()) return asBool() ? "true" : "false";
    if (isNone()) return "null";
    if (isMap()) return "[object Map]";
    if (isList()) return "[object List]";
    return "[object]";
}

bool Value::truthy() const {
    if (isNone()) return false;
    if (isBool()) return asBool();
    // NaN compares unequal to 0, so it needs its own test to count as false.
    if (isNumber()) return asNumber() != 0 && !std::isnan(asNumber());
    if (isText()) return !asText().empty();
    return true;
}

Value Value::get(std::string_view key) const {
    if (!isMap() || !asMap()) return {};
    auto it = asMap()->find(key);
    return it == asMap()->end() ? Value() : it->second;
}

bool operator==(const Value& a, const Value& b) {
    // Forms are not converted: the number 1 and the text "1" differ.
    if (a._v.index() != b._v.index()) return false;
    if (a.isMap()) {
        const auto& x = a.asMap();
        const auto& y = b.asMap();
        // Equal handles, two null ones included, match without looking inside; null never matches
        // a map.
        return x == y || (x && y && *x == *y);
    }
    if (a.isList()) {
        const auto& x = a.asList();
        const auto& y = b.asList();
        return x == y || (x && y && *x == *y);
    }
    return a._v == b._v;
}

}  // namespace fw
