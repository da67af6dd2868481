#pragma once
// List helpers. The shuffle draws every choice from a uniform source over
// [0, 1) that the caller may replace, so a deal can be replayed from a seed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

namespace fw {

class ArrayUtility {
public:
    // Numbers drawn uniformly from [0, 1).
    using UniformRandom = std::function<double()>;

    // A new list with the same elements in random order; `list` is left as it
    // is. Each step removes the element at round(x * (n - 1)) of what is left
    // and appends it, so the first and last remaining elements are drawn half
    // as often as the others. Deals are defined by that rule, so it must not
    // be "fixed" into a uniform shuffle.
    template <class T>
    static std::vector<T> shuffle(const std::vector<T>& list, const UniformRandom& random) {
        // Shuffling positions rather than elements keeps each removal a
        // small memmove whatever T costs to move.
        std::vector<std::uint32_t> left(list.size());
        std::iota(left.begin(), left.end(), 0u);
        std::vector<T> result;
        result.reserve(list.size());
        while (!left.empty()) {
            const std::size_t i = pickIndex(random(), left.size());
            result.push_back(list[left[i]]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return result;
    }

    template <class T>
    static std::vector<T> shuffle(const std::vector<T>& list) {
        return shuffle(list, defaultRandom());
    }

    // The index taken from n remaining elements for a draw x: x * (n - 1)
    // rounded to the nearest integer, halves up. A source that strays out of
    // [0, 1) is held to the list's bounds instead of reading past them.
    static std::size_t pickIndex(double x, std::size_t n);

    // The platform's current uniform source (platform::TimeSources).
    static const UniformRandom& defaultRandom();
};

}  // namespace fw
