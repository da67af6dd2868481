#include "platform/display/DrawList.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

// Touching edges count as meeting: spans 0 to 10 and 10 to 20 do, and so does a draw of zero width
// on the border.
bool meets(const Rectangle& a, const Rectangle& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

std::uint64_t nextGeneration() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

DrawList::DrawList() : _generation(nextGeneration()) {}

void DrawList::clear() {
    _generation = nextGeneration();
    _copiesFrom = 0;
    _copies.clear();
    _bars.clear();
    _draws.clear();
    _vertices.clear();
    _indices.clear();
    _index.clear();
}

void DrawList::add(const void* owner, int ordinal, TextureHandle texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
    if (vertices.empty()) return;
    // Starts inside out, so the first vertex sets all four sides.
    double l = std::numeric_limits<double>::max(), t = l, r = std::numeric_limits<double>::lowest(), b = r;
    for (const Vertex& v : vertices) {
        l = std::min(l, double(v.x)), t = std::min(t, double(v.y));
        r = std::max(r, double(v.x)), b = std::max(b, double(v.y));
    }
    // Recorded before the vertices and indices are appended, while the array sizes still equal
    // this draw's first offsets.
    _draws.push_back({owner, ordinal, texture, int(_vertices.size()), int(vertices.size()), int(_indices.size()),
                      int(indices.size()), {l, t, r - l, b - t}});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

void DrawList::addCopies(const DrawList& from, int first, int count) {
    if (count <= 0) return;
    // Copies of one list only: a second source would need a second mark.
    if (_copiesFrom != 0 && _copiesFrom != from._generation) throw std::logic_error("draws copied from two lists");
    _copiesFrom = from._generation;
    const Draw& begin = from._draws[first];
    const Draw& last = from._draws[first + count - 1];
    const int vertexShift = int(_vertices.size()) - begin.firstVertex;
    const int indexShift = int(_indices.size()) - begin.firstIndex;
    _vertices.insert(_vertices.end(), from._vertices.begin() + begin.firstVertex,
                     from._vertices.begin() + last.firstVertex + last.vertexCount);
    _indices.insert(_indices.end(), from._indices.begin() + begin.firstIndex,
                    from._indices.begin() + last.firstIndex + last.indexCount);
    const int at = size();
    _draws.insert(_draws.end(), from._draws.begin() + first, from._draws.begin() + first + count);
    for (int i = 0; i < count; ++i) {
        Draw& d = _draws[at + i];
        d.firstVertex += vertexShift;
        d.firstIndex += indexShift;
        d.copyOf = first + i;
    }
    _copies.push_back({at, first, count});
    for (Bars bars : from.barsIn(first, count)) {
        bars.at += at - first;
        _bars.push_back(bars);
    }
}

void DrawList::addBars(const Bars& bars) {
    _bars.push_back(bars);
    _bars.back().at = size();
}

std::span<const DrawList::Bars> DrawList::barsIn(int first, int count) const {
    const auto from = std::partition_point(_bars.begin(), _bars.end(), [&](const Bars& b) { return b.at < first; });
    const auto to = std::partition_point(from, _bars.end(), [&](const Bars& b) { return b.at < first + count; });
    return {_bars.data() + (from - _bars.begin()), std::size_t(to - from)};
}

void DrawList::Bars::sendTo(Renderer& renderer) const {
    if (dims) {
        renderer.dimBars(texture, region, tint, opacity);
    } else {
        renderer.setBackdrop(texture, region, placed);
    }
}

void DrawList::send(Renderer& renderer, const Draw& d) const {
    renderer.drawTriangles(d.texture, std::span(_vertices).subspan(d.firstVertex, d.vertexCount),
                           std::span(_indices).subspan(d.firstIndex, d.indexCount));
}

void DrawList::replay(Renderer& renderer) const {
    for (const Draw& d : _draws) send(renderer, d);
}

void DrawList::replay(Renderer& renderer, const Rectangle& area) const {
    for (const Draw& d : _draws) {
        if (meets(d.bounds, area)) send(renderer, d);
    }
}

bool DrawList::sameDraw(const Draw& mine, const DrawList& other, const Draw& theirs) const {
    static_assert(std::has_unique_object_representations_v<Color>);
    if (mine.texture != theirs.texture || mine.vertexCount != theirs.vertexCount ||
        mine.indexCount != theirs.indexCount) {
        return false;
    }
    // Offsets are not compared, because an earlier draw that grew or shrank shifts them without
    // changing this one.
    for (int i = 0; i < mine.vertexCount; ++i) {
        const Vertex& a = _vertices[mine.firstVertex + i];
        const Vertex& b = other._vertices[theirs.firstVertex + i];
        if (a.x != b.x || a.y != b.y || a.u != b.u || a.v != b.v || !(a.color == b.color)) return false;
    }
    return std::equal(_indices.begin() + mine.firstIndex, _indices.begin() + mine.firstIndex + mine.indexCount,
                      other._indices.begin() + theirs.firstIndex);
}

std::vector<Rectangle> DrawList::changedAreas(const DrawList& before) const {
    // Most frames draw what the last one drew in the same order (a clock's
    // tick changes a few digits): each draw is first looked for right after
    // the one matched before it, and the index of every key is made only
    // when a draw is not found there.
    bool indexed = false;
    const auto find = [&](const Draw& d, int guess) {
        if (guess < before.size() && before._draws[guess].owner == d.owner && before._draws[guess].ordinal == d.ordinal) {
            return guess;
        }
        if (!indexed) {
            before._index.clear();
            for (int i = 0; i < before.size(); ++i) {
                before._index.emplace(Key{before._draws[i].owner, before._draws[i].ordinal}, i);
            }
            indexed = true;
        }
        auto it = before._index.find(Key{d.owner, d.ordinal});
        return it == before._index.end() ? -1 : it->second;
    };
    std::vector<Rectangle> areas;
    std::vector<char>& matched = before._matched;
    matched.assign(before._draws.size(), false);
    // A draw counts as unchanged only if it is drawn alike, right after the
    // draw it followed before (nothing was put between them or taken away),
    // and after every unchanged draw it followed before: then whatever
    // covers a pixel outside the changed areas is drawn there as before, in
    // the same order.
    int previousThere = -1, highestUnchanged = -1;
    auto copies = _copiesFrom == before._generation ? _copies.begin() : _copies.end();
    for (int i = 0; i < size(); ++i) {
        while (copies != _copies.end() && copies->at < i) ++copies;
        // A run of draws copied from `before` right after the draw matched
        // last: all unchanged at once, a subtree that did not change.
        if (copies != _copies.end() && copies->at == i && copies->from == previousThere + 1 &&
            copies->from > highestUnchanged) {
            std::fill(matched.begin() + copies->from, matched.begin() + copies->from + copies->count, true);
            highestUnchanged = previousThere = copies->from + copies->count - 1;
            i += copies->count - 1;
            continue;
        }
        const Draw& d = _draws[i];
        const int there = find(d, previousThere + 1);
        if (there >= 0) matched[there] = true;
        bool same = there >= 0 && there == previousThere + 1 && there > highestUnchanged &&
                    ((d.copyOf == there && _copiesFrom == before._generation) ||
                     sameDraw(d, before, before._draws[there]));
        if (same) {
            highestUnchanged = there;
        } else {
            areas.push_back(d.bounds);
            if (there >= 0) areas.push_back(before._draws[there].bounds);
        }
        previousThere = there;
    }
    for (size_t i = 0; i < matched.size(); ++i) {
        if (!matched[i]) areas.push_back(before._draws[i].bounds);
    }
    return areas;
}

}  // namespace platform
