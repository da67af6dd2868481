#pragma once
// The tile records of a board by id. It answers the rules' enabled flags and
// notes every id whose flag the rules changed, so the board can tell its
// views which tiles to restyle. Records are found by the typed id, or by the
// text that the grid's cells hold (the rule helpers read ids from the grid).

#include <map>
#include <string_view>
#include <vector>

#include "mahjong/board/MahjongTileRecord.h"
#include "mahjong/board/MahjongTileStore.h"

namespace mj {

class MahjongBoardTiles : public MahjongTileStore {
public:
    using Records = std::map<MahjongTileId, MahjongTileRecord, MahjongTileIdOrder>;

    void add(const MahjongTileId& id, bool enabled) { _records.insert_or_assign(id, MahjongTileRecord{id, enabled}); }
    // Throws std::out_of_range for an id without a tile: the grid and the
    // records are kept in step, so that is a broken board.
    const MahjongTileRecord& get(const MahjongTileId& id) const { return get(std::string_view(id.text())); }
    const MahjongTileRecord& get(std::string_view id) const;
    // Null when no tile has the id.
    const MahjongTileRecord* find(const MahjongTileId& id) const { return find(std::string_view(id.text())); }
    const MahjongTileRecord* find(std::string_view id) const;
    void remove(const MahjongTileId& id);
    void clear();
    bool empty() const { return _records.empty(); }
    std::size_t size() const { return _records.size(); }
    const Records& records() const { return _records; }

    bool isTileEnabled(std::string_view id) const override { return get(id).enabled; }
    void setTileEnabled(std::string_view id, bool enabled) override;

    // The ids whose flag changed since the last call, each once.
    std::vector<MahjongTileId> takeChanged();

private:
    Records _records;
    std::vector<MahjongTileId> _changed;
};

}  // namespace mj
