#pragma once
// The draws of one frame as the painter made them: texture, render-target
// vertices and indices, each tagged with the display object that drew it.
// The stage records a frame first and then replays it, whole or only
// where it differs from the frame before: comparing two lists finds the
// areas that changed (an object drawn differently, moved, restyled, added
// or removed, or drawn in another order), old and new places alike.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/geom/Rectangle.h"
#include "platform/render/Renderer.h"

namespace platform {

class DrawList {
public:
    DrawList();
    // Empties the list for a new frame, keeping its storage; the list gets a
    // new generation.
    void clear();
    // Tells this frame's list from every other list and frame.
    std::uint64_t generation() const { return _generation; }
    // `owner` and `ordinal` (its n-th draw) tell draws apart across frames.
    void add(const void* owner, int ordinal, TextureHandle texture, std::span<const Vertex> vertices,
             std::span<const int> indices);
    int size() const { return static_cast<int>(_draws.size()); }
    // Appends the draws [first, first + count) of `from`, as they were: a
    // subtree drawn alike again. Compared with `from`, they are unchanged
    // without looking at their vertices.
    void addCopies(const DrawList& from, int first, int count);

    // What the bars show from here on (Renderer::setBackdrop, or with
    // `dims` Renderer::dimBars), kept in the list so that a
    // subtree copied from it sets the bars as drawing it did.
    struct Bars {
        int at;  // the draw it comes before
        TextureHandle texture;  // the backdrop's, or with `dims` the cover's
        Rectangle region;
        Rectangle placed;  // stage units
        bool dims;
        Color tint;
        double opacity;
        void sendTo(Renderer& renderer) const;
    };
    void addBars(const Bars& bars);
    // Those set among the draws [first, first + count), in order.
    std::span<const Bars> barsIn(int first, int count) const;

    // Sends every draw to `renderer` (inside its frame); with `area`, only
    // those whose bounds meet it.
    void replay(Renderer& renderer) const;
    void replay(Renderer& renderer, const Rectangle& area) const;

    // Where this frame differs from `before`: the bounds of every draw that
    // changed, came or went, both where it was and where it is.
    std::vector<Rectangle> changedAreas(const DrawList& before) const;

private:
    struct Draw {
        const void* owner;
        int ordinal;
        TextureHandle texture;
        int firstVertex, vertexCount, firstIndex, indexCount;
        Rectangle bounds;
        int copyOf = -1;  // the draw of the list `_copiesFrom` this copies
    };
    struct Key {
        const void* owner;
        int ordinal;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.owner) ^ (std::size_t(k.ordinal) * 0x9E3779B97F4A7C15ull);
        }
    };
    bool sameDraw(const Draw& mine, const DrawList& other, const Draw& theirs) const;
    void send(Renderer& renderer, const Draw& draw) const;

    std::uint64_t _generation;
    std::uint64_t _copiesFrom = 0;  // the generation copied from
    struct Copies {
        int at, from, count;  // draws [at, at + count) copy [from, from + count)
    };
    std::vector<Copies> _copies;
    std::vector<Bars> _bars;  // in the order they came, so by `at`
    std::vector<Draw> _draws;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    // Made when compared against, where the order changed.
    mutable std::unordered_map<Key, int, KeyHash> _index;  // key → draw
    mutable std::vector<char> _matched;                     // draws the newer list has too
};

}  // namespace platform
