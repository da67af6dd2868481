/*
 * Turns a map of values into compact JSON text and parsed JSON back into values, both by
 * recursion. Writing appends to one shared string; appendMap and appendValue call each other, and
 * a false from either ends the whole walk. Null maps and lists are written as empty ones, so they
 * come back as empty containers rather than null.
 */
#include "framework/storage/ValueJson.h"

#include <cmath>

#include "platform/files/JsonText.h"

namespace fw {

namespace {

// False once the text is past the bound: the rest is not worth writing.
bool appendValue(std::string& out, const Value& v, std::size_t stopAfter);

// The bound is tested after a value or the closing brace, not after a key, so the text can
// overshoot it by the length of one key and value. With stopAfter 4, the map {"a":1} stops at the
// six bytes {"a":1 and gets no closing brace.
bool appendMap(std::string& out, const Map& map, std::size_t stopAfter) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        platform::JsonText::appendText(out, key);
        out += ':';
        if (!appendValue(out, value, stopAfter)) return false;
    }
    out += '}';
    return out.size() <= stopAfter;
}

bool appendValue(std::string& out, const Value& v, std::size_t stopAfter) {
    if (v.isBool()) {
        out += v.asBool() ? "true" : "false";
    } else if (v.isNumber()) {
        platform::JsonText::appendNumber(out, v.asNumber());
    } else if (v.isText()) {
        platform::JsonText::appendText(out, v.asText());
    } else if (v.isMap()) {
        if (!v.asMap()) {
            out += "{}";
        } else if (!appendMap(out, *v.asMap(), stopAfter)) {
            return false;
        }
    } else if (v.isList()) {
        out += '[';
        bool first = true;
        if (v.asList()) {
            for (const auto& item : *v.asList()) {
                if (!first) out += ',';
                first = false;
                if (!appendValue(out, item, stopAfter)) return false;
            }
        }
        out += ']';
    } else if (v.isGameState()) {
        out += "{}";
    } else {
        out += "null";
    }
    return out.size() <= stopAfter;
}

}  // namespace

// The result of appendMap is dropped because the length tells the same: a text longer than
// stopAfter may be incomplete and must not be parsed.
std::string mapToText(const Map& map, std::size_t stopAfter) {
    std::string out;
    appendMap(out, map, stopAfter);
    return out;
}

Value valueFromJson(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            return j.get<bool>();
        // All three number kinds end up as double, so whole numbers beyond 2^53 can lose their
        // last digits. Unsigned has its own case because its upper half does not fit a long long.
        case nlohmann::json::value_t::number_integer:
            return static_cast<double>(j.get<long long>());
        case nlohmann::json::value_t::number_unsigned:
            return static_cast<double>(j.get<unsigned long long>());
        case nlohmann::json::value_t::number_float:
            return j.get<double>();
        case nlohmann::json::value_t::string:
            return j.get<std::string>();
        case nlohmann::json::value_t::object: {
            Map m;
            for (auto it = j.begin(); it != j.end(); ++it) m.emplace(it.key(), valueFromJson(it.value()));
            return Value::map(std::move(m));
        }
        case nlohmann::json::value_t::array: {
            List l;
            for (const auto& item : j) l.push_back(valueFromJson(item));
            return Value::list(std::move(l));
        }
        // Null, and any other kind not listed above, becomes a default-constructed Value.
        default:
            return {};
    }
}

}  // namespace fw
