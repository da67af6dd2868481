#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {

// Random whole numbers for framework services.
class Randomizer {
public:
    virtual ~Randomizer() = default;
    // From 0 to 2^31 - 2.
    virtual std::int32_t nextInt() = 0;
    // From minInclusive up to, not including, maxExclusive; minInclusive
    // when the two are equal.
    virtual std::int32_t nextIntBetween(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;

    // An element drawn with nextIntBetween(0, size); none for an empty list.
    template <class T>
    std::optional<T> chooseOne(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<std::size_t>(nextIntBetween(0, static_cast<std::int32_t>(list.size())))];
    }
};

}  // namespace fw
