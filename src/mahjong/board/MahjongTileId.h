#pragma once
// The id of a placed tile, "T" + face + "P" + layer + "," + row + "," +
// column, for example "T12P0,4,6". Inside the game the id travels typed
// (board operations, the change record, the views); the text is what the
// grid cells hold and what the driver, the store and the tests speak. The
// numbers are kept beside the text so that the rules, which run on every
// tap and every re-deal, never read them back out of it.

#include <iosfwd>
#include <string>
#include <string_view>

namespace mj {

class MahjongTileId {
public:
    // Fails with std::invalid_argument for a negative number: ids are
    // written without sign.
    MahjongTileId(int face, int layer, int row, int column);

    // Reads an id back. Anything but the exact form above (plain decimal, no
    // sign, no leading zeros, nothing around it) fails with std::invalid_argument.
    static MahjongTileId parse(std::string_view text);

    const std::string& text() const { return _text; }
    int face() const { return _face; }
    int layer() const { return _layer; }
    int row() const { return _row; }
    int column() const { return _column; }

    // Ids are equal when their texts are. The text is written from the
    // numbers and read back only in that exact form, so comparing the
    // numbers says the same and spares a text comparison per list entry.
    friend bool operator==(const MahjongTileId& a, const MahjongTileId& b) {
        return a._column == b._column && a._row == b._row && a._layer == b._layer && a._face == b._face;
    }
    friend bool operator==(const MahjongTileId& a, std::string_view b) { return a._text == b; }

private:
    MahjongTileId(std::string text, int face, int layer, int row, int column)
        : _text(std::move(text)), _face(face), _layer(layer), _row(row), _column(column) {}

    std::string _text;
    int _face;
    int _layer;
    int _row;
    int _column;
};

std::ostream& operator<<(std::ostream& out, const MahjongTileId& id);

// Orders ids by their text, as the grid and the store name them, and finds
// an id in a map by its text as well as by itself.
struct MahjongTileIdOrder {
    using is_transparent = void;

    static std::string_view text(const MahjongTileId& id) { return id.text(); }
    static std::string_view text(std::string_view text) { return text; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return text(a) < text(b);
    }
};

}  // namespace mj
