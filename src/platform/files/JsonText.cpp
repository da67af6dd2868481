#include "platform/files/JsonText.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "platform/text/NumberText.h"

namespace platform {

namespace {

// The shortest digits, with the exponent as short as JSON allows: "8e15",
// "1e-7" (NumberText writes "8e+15", "1e-07").
std::string numberText(double d) {
    std::string text = NumberText::shortest(d);
    const auto e = text.find('e');
    if (e == std::string::npos) return text;
    std::size_t digits = e + 1;
    if (text[digits] == '+') {
        text.erase(digits, 1);
    } else if (text[digits] == '-') {
        ++digits;
    }
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    return text;
}

class Writer {
public:
    explicit Writer(std::size_t maxBytes) : _max(maxBytes) {}

    // False once the text is past the bound: the rest is not worth writing.
    bool value(const nlohmann::json& v) {
        using Type = nlohmann::json::value_t;
        switch (v.type()) {
            case Type::object: {
                _out += '{';
                bool first = true;
                for (auto it = v.begin(); it != v.end(); ++it) {
                    if (!first) _out += ',';
                    first = false;
                    text(it.key());
                    _out += ':';
                    if (!value(it.value())) return false;
                }
                _out += '}';
                break;
            }
            case Type::array: {
                _out += '[';
                bool first = true;
                for (const auto& item : v) {
                    if (!first) _out += ',';
                    first = false;
                    if (!value(item)) return false;
                }
                _out += ']';
                break;
            }
            case Type::string: text(v.get_ref<const std::string&>()); break;
            case Type::boolean: _out += v.get<bool>() ? "true" : "false"; break;
            case Type::number_integer: whole(v.get<std::int64_t>()); break;
            case Type::number_unsigned: whole(v.get<std::uint64_t>()); break;
            case Type::number_float: {
                const double d = v.get<double>();
                _out += std::isfinite(d) ? numberText(d) : "null";
                break;
            }
            default: _out += "null"; break;
        }
        return _out.size() <= _max;
    }

    std::string take() { return std::move(_out); }

private:
    // Short where a double holds it exactly (8000000000000000 is "8e15"),
    // every digit beyond.
    template <typename Whole>
    void whole(Whole n) {
        constexpr Whole EXACT = Whole(1) << 53;
        if (n <= EXACT && (std::is_unsigned_v<Whole> || n >= -EXACT)) {
            _out += numberText(static_cast<double>(n));
        } else {
            _out += std::to_string(n);
        }
    }

    void text(const std::string& s) {
        _out += '"';
        for (std::size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x80) {
                const std::size_t length = utf8Length(s, i);
                if (length == 0) {
                    _out += "\xEF\xBF\xBD";  // U+FFFD for the byte that starts no character
                    ++i;
                } else {
                    _out.append(s, i, length);
                    i += length;
                }
                continue;
            }
            switch (c) {
                case '"': _out += "\\\""; break;
                case '\\': _out += "\\\\"; break;
                case '\b': _out += "\\b"; break;
                case '\f': _out += "\\f"; break;
                case '\n': _out += "\\n"; break;
                case '\r': _out += "\\r"; break;
                case '\t': _out += "\\t"; break;
                default:
                    if (c < 0x20) {
                        static constexpr char HEX[] = "0123456789abcdef";
                        _out += "\\u00";
                        _out += HEX[c >> 4];
                        _out += HEX[c & 0xF];
                    } else {
                        _out += static_cast<char>(c);
                    }
            }
            ++i;
        }
        _out += '"';
    }

    // The length of the UTF-8 character at s[i] (at least 2 bytes), or 0
    // when the bytes there are not one: overlong, a surrogate, beyond
    // Unicode, cut short.
    static std::size_t utf8Length(const std::string& s, std::size_t i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > s.size()) return 0;
        std::uint32_t code = c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next >> 6) != 0x2) return 0;
            code = code << 6 | (next & 0x3F);
        }
        static constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < SMALLEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
        return length;
    }

    std::size_t _max;
    std::string _out;
};

}  // namespace

std::optional<std::string> JsonText::compact(const nlohmann::json& value, std::size_t maxBytes) {
    Writer writer(maxBytes);
    if (!writer.value(value)) return std::nullopt;
    return writer.take();
}

}  // namespace platform
