/*
 * Converts values to JSON and back, walking nested maps and lists by recursion. The round trip
 * does not keep everything: numbers come back as doubles, and a NaN or infinity, written as null,
 * comes back as a default Value.
 */
#include "framework/storage/ValueJson.h"

#include <cmath>

namespace fw {

nlohmann::json mapToJson(const Map& map) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : map) out[k] = valueToJson(v);
    return out;
}

nlohmann::json valueToJson(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) {
        double d = v.asNumber();
        // JSON has no form for NaN or infinity, so null stands in.
        if (!std::isfinite(d)) return nullptr;
        // Whole numbers are written as integers, so 5.0 becomes 5 while 2.5 stays a float. The
        // 9e15 bound keeps the cast well inside long long and within the range where doubles hold
        // whole numbers exactly.
        if (d == std::trunc(d) && std::fabs(d) < 9e15) return static_cast<long long>(d);
        return d;
    }
    if (v.isText()) return v.asText();
    // A map value with a null map pointer gives an empty object, the same as an empty map.
    if (v.isMap()) return v.asMap() ? mapToJson(*v.asMap()) : nlohmann::json::object();
    if (v.isList()) {
        nlohmann::json out = nlohmann::json::array();
        if (v.asList())
            for (const auto& item : *v.asList()) out.push_back(valueToJson(item));
        return out;
    }
    if (v.isGameState()) return nlohmann::json::object();
    return nullptr;
}

Value valueFromJson(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            return j.get<bool>();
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
        default:
            // Null ends here, as does any other JSON type not listed above.
            return {};
    }
}

}  // namespace fw
