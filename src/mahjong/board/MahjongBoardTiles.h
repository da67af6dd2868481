#pragma once
// The tile records of a board by id. It answers the rules' enabled flags and
// notes every id whose flag the rules changed, so the board can tell its
// views which tiles to restyle.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "mahjong/board/MahjongTileRecord.h"
#include "mahjong/board/MahjongTileStore.h"

namespace mj {

class MahjongBoardTiles : public MahjongTileStore {
public:
    using Records = std::map<std::string, MahjongTileRecord, std::less<>>;

    void add(const MahjongTileId& id, bool enabled) { _records.insert_or_assign(id.text(), MahjongTileRecord{id, enabled}); }
    // Throws std::out_of_range for an id without a tile: the grid and the
    // records are kept in step, so that is a broken board.
    const MahjongTileRecord& get(std::string_view id) const;
    // Null when no tile has the id.
    const MahjongTileRecord* find(std::string_view id) const;
    void remove(std::string_view id);
    void clear();
    bool empty() const { return _records.empty(); }
    std::size_t size() const { return _records.size(); }
    const Records& records() const { return _records; }

    bool isTileEnabled(std::string_view id) const override { return get(id).enabled; }
    void setTileEnabled(std::string_view id, bool enabled) override;

    // The ids whose flag changed since the last call, each once.
    std::vector<std::string> takeChanged();

private:
    Records _records;
    std::vector<std::string> _changed;
};

}  // namespace mj
