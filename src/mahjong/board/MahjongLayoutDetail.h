#pragma once
// The board grid: layers (0 at the bottom) of rows (0 at the top) of cells
// (0 at the left). A cell holds a layout code or, once a tile is placed, the
// tile's id in all four cells of its 2 x 2 footprint.
//
// Rows may differ in length and layers in row count; every walk goes by each
// row's own length. Reads outside the grid give an empty text, which the
// rules treat exactly like "E".

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class MahjongLayoutDetail {
public:
    using Row = std::vector<std::string>;
    using Layer = std::vector<Row>;

    // Layout codes: the four quarters of a tile, anchor first, and empty.
    static constexpr std::string_view ANCHOR = "A";
    static constexpr std::string_view TOP_RIGHT = "B";
    static constexpr std::string_view BOTTOM_LEFT = "C";
    static constexpr std::string_view BOTTOM_RIGHT = "D";
    static constexpr std::string_view EMPTY = "E";

    MahjongLayoutDetail() = default;
    explicit MahjongLayoutDetail(std::vector<Layer> layers) : _layers(std::move(layers)) {}

    // Splits at "|" (layers), ";" (rows) and "," (cells), keeping empty
    // pieces and trimming nothing.
    static MahjongLayoutDetail parse(std::string_view levelDetail);

    // A tile or a code of a tile not yet placed: anything but "E" and nothing.
    // Spelled out by hand: it runs for every cell of every scan.
    static bool isOccupied(std::string_view cell) {
        return !cell.empty() && !(cell.size() == 1 && cell[0] == EMPTY[0]);
    }

    // Edge-safe read: any index outside the grid (layer, row or column) gives "".
    std::string_view read(int layer, int row, int column) const {
        if (!contains(layer, row, column)) return {};
        return _layers[static_cast<std::size_t>(layer)][static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    bool contains(int layer, int row, int column) const {
        if (layer < 0 || row < 0 || column < 0) return false;
        const auto l = static_cast<std::size_t>(layer);
        const auto r = static_cast<std::size_t>(row);
        return l < _layers.size() && r < _layers[l].size() && static_cast<std::size_t>(column) < _layers[l][r].size();
    }
    bool isOccupied(int layer, int row, int column) const { return isOccupied(read(layer, row, column)); }

    // Writes fail with std::out_of_range outside the grid: a layout whose
    // footprint is cut off at an edge is refused rather than written past.
    void write(int layer, int row, int column, std::string_view value);
    // The four cells (row, column), (row, column + 1), (row + 1, column) and
    // (row + 1, column + 1) of one layer.
    void writeFootprint(int layer, int row, int column, std::string_view value);
    // The codes "A", "B", "C", "D" over one footprint, as a parsed layout has them.
    void writeFootprintCodes(int layer, int row, int column);

    // The same shape with every cell "E".
    MahjongLayoutDetail emptyCopy() const;

    int layerCount() const { return static_cast<int>(_layers.size()); }
    int rowCount(int layer) const { return static_cast<int>(_layers.at(static_cast<std::size_t>(layer)).size()); }
    int columnCount(int layer, int row) const {
        return static_cast<int>(_layers.at(static_cast<std::size_t>(layer)).at(static_cast<std::size_t>(row)).size());
    }
    const std::vector<Layer>& layers() const { return _layers; }
    bool empty() const { return _layers.empty(); }

    // Calls f(layer, row, column) for every cell in scan order: layers
    // upward, rows downward, columns rightward. f may write cells (not
    // change the shape); each cell is visited after the writes made before it.
    template <class F>
    void forEachCell(F&& f) const {
        for (int l = 0; l < layerCount(); ++l)
            for (int r = 0; r < rowCount(l); ++r)
                for (int c = 0; c < columnCount(l, r); ++c) f(l, r, c);
    }

    friend bool operator==(const MahjongLayoutDetail&, const MahjongLayoutDetail&) = default;

private:
    std::string& cell(int layer, int row, int column);
    std::array<std::string*, 4> footprint(int layer, int row, int column);

    std::vector<Layer> _layers;
};

}  // namespace mj
