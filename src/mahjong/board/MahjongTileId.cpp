/*
 * Builds the text of a tile id from its numbers and reads it back strictly. Both small readers
 * advance a shared position only on success, and parse chains them so that the first mismatch ends
 * the reading.
 */
#include "mahjong/board/MahjongTileId.h"

#include <charconv>
#include <ostream>
#include <stdexcept>

namespace mj {

MahjongTileId::MahjongTileId(int face, int layer, int row, int column)
    : _face(face), _layer(layer), _row(row), _column(column) {
    // A minus sign would produce text that parse refuses.
    if (face < 0 || layer < 0 || row < 0 || column < 0) {
        throw std::invalid_argument("A tile id takes no negative number: face " + std::to_string(face) +
                                    " at (" + std::to_string(layer) + ", " + std::to_string(row) + ", " +
                                    std::to_string(column) + ")");
    }
    _text.reserve(16);
    _text += 'T';
    _text += std::to_string(face);
    _text += 'P';
    _text += std::to_string(layer);
    _text += ',';
    _text += std::to_string(row);
    _text += ',';
    _text += std::to_string(column);
}

namespace {

// Reads one plain decimal number starting at `pos` and moves past it.
bool readNumber(std::string_view text, std::size_t& pos, int& value) {
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    // The end test must come first, as first may not be dereferenced there. The digit test keeps
    // out the minus sign that from_chars would accept.
    if (first == last || *first < '0' || *first > '9') return false;  // no sign, no empty number
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Digits too large for an int end here.
    if (ec != std::errc()) return false;
    // "0" passes but "07" fails; otherwise two different texts could carry equal numbers, and the
    // two equality operators would disagree.
    if (*first == '0' && ptr - first > 1) return false;  // leading zero
    pos = static_cast<std::size_t>(ptr - text.data());
    return true;
}

bool readChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

}  // namespace

MahjongTileId MahjongTileId::parse(std::string_view text) {
    int face = 0, layer = 0, row = 0, column = 0;
    std::size_t pos = 0;
    // For "T12P0,4,6" pos moves through 1, 3, 4, 5, 6, 7, 8 and 9, the text's length; anything
    // trailing fails the last test.
    const bool ok = readChar(text, pos, 'T') && readNumber(text, pos, face) && readChar(text, pos, 'P') &&
                    readNumber(text, pos, layer) && readChar(text, pos, ',') && readNumber(text, pos, row) &&
                    readChar(text, pos, ',') && readNumber(text, pos, column) && pos == text.size();
    if (!ok) throw std::invalid_argument("Not a tile id: \"" + std::string(text) + "\"");
    // The accepted text is kept as it came, being exactly what the numbers would spell.
    return MahjongTileId(std::string(text), face, layer, row, column);
}

std::ostream& operator<<(std::ostream& out, const MahjongTileId& id) { return out << id.text(); }

}  // namespace mj
