#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// FNV-1a, 64 bits, fed piece by piece. Its values are stored (cache file
// names, saved levels' layout keys, golden test figures), so it is written
// out here rather than taken from std::hash, whose values differ between
// libraries and builds.
class Fnv1a {
public:
    static constexpr std::uint64_t OFFSET_BASIS = 0xcbf29ce484222325ull;

    constexpr Fnv1a() = default;
    // Continues a hash whose value so far is `value`.
    constexpr explicit Fnv1a(std::uint64_t value) : _value(value) {}

    constexpr Fnv1a& add(std::uint8_t byte) {
        _value = (_value ^ byte) * PRIME;
        return *this;
    }
    constexpr Fnv1a& add(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t b : bytes) add(b);
        return *this;
    }
    constexpr Fnv1a& add(std::string_view text) {
        for (const char c : text) add(static_cast<std::uint8_t>(c));
        return *this;
    }

    constexpr std::uint64_t value() const { return _value; }

private:
    static constexpr std::uint64_t PRIME = 0x100000001b3ull;
    std::uint64_t _value = OFFSET_BASIS;
};

}  // namespace platform
