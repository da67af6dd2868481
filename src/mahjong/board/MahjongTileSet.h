#pragma once
// A set of tiles of one board, by index 0 to 255: the form in which the
// solver and the simulated players hold which tiles are still on the board.
// Fixed-size words rather than a vector, so a copy is four stores and the
// set can key a hash table cheaply.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace mj {

class MahjongTileSet {
public:
    static constexpr int CAPACITY = 256;

    void insert(int i) { _words[word(i)] |= bit(i); }
    void erase(int i) { _words[word(i)] &= ~bit(i); }
    bool contains(int i) const { return (_words[word(i)] & bit(i)) != 0; }

    bool empty() const {
        for (std::uint64_t w : _words)
            if (w != 0) return false;
        return true;
    }
    int size() const {
        int n = 0;
        for (std::uint64_t w : _words) n += std::popcount(w);
        return n;
    }
    // True when the two sets share a tile.
    bool intersects(const MahjongTileSet& other) const {
        for (std::size_t k = 0; k < WORDS; ++k)
            if ((_words[k] & other._words[k]) != 0) return true;
        return false;
    }
    MahjongTileSet& operator|=(const MahjongTileSet& other) {
        for (std::size_t k = 0; k < WORDS; ++k) _words[k] |= other._words[k];
        return *this;
    }
    MahjongTileSet& operator&=(const MahjongTileSet& other) {
        for (std::size_t k = 0; k < WORDS; ++k) _words[k] &= other._words[k];
        return *this;
    }
    friend MahjongTileSet operator&(MahjongTileSet a, const MahjongTileSet& b) { return a &= b; }

    // Calls f(i) for every member, in ascending order.
    template <class F>
    void forEach(F&& f) const {
        for (std::size_t k = 0; k < WORDS; ++k) {
            for (std::uint64_t w = _words[k]; w != 0; w &= w - 1) f(static_cast<int>(k * 64) + std::countr_zero(w));
        }
    }

    std::size_t hash() const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::uint64_t w : _words) h = (h ^ w) * 0xBF58476D1CE4E5B9ull + (h >> 29);
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
    struct Hash {
        std::size_t operator()(const MahjongTileSet& s) const { return s.hash(); }
    };

    friend bool operator==(const MahjongTileSet&, const MahjongTileSet&) = default;

private:
    static constexpr std::size_t WORDS = CAPACITY / 64;
    static std::size_t word(int i) { return static_cast<std::size_t>(i) / 64; }
    static std::uint64_t bit(int i) { return std::uint64_t{1} << (static_cast<unsigned>(i) % 64); }

    std::array<std::uint64_t, WORDS> _words{};
};

}  // namespace mj
