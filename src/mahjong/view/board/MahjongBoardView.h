#pragma once
// The tile views of a running level, over a read-only board model. It makes
// one MahjongTile per tile of the board, keeps each by its tile id, orders
// them so that every tile is drawn over the tiles on its left, above it on
// screen and on the layers beneath, fits the board into the play area, and
// reports a tap on a tile by its id. It never changes the board: the board
// controller turns a reported tap into a board operation and hands the
// board's answer (MahjongBoardChange) back here, which removes, adds and
// restyles the views from that alone.
//
// Later work builds on three things here: `tile(id)` / `find(id)` reach a
// tile's view by its id, `apply` is the one place where a change reaches the
// views (an animation hooks in there), and `build` makes every view afresh
// from the board (a level restored from the store is shown through it).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "mahjong/board/MahjongBoard.h"
#include "mahjong/view/components/LayoutComponentAccess.h"
#include "mahjong/view/components/MahjongTile.h"
#include "mahjong/view/feedback/BoardFeedback.h"

namespace mj {

class MahjongBoardView {
public:
    using Tiles = std::map<MahjongTileId, std::shared_ptr<MahjongTile>, MahjongTileIdOrder>;
    using TapListener = std::function<void(const MahjongTileId&)>;

    // The views go into the screen's board container and take their
    // textures from its atlas. Both must outlive the view.
    MahjongBoardView(const MahjongBoard& board, LayoutComponentAccess& screen);
    MahjongBoardView(const MahjongBoardView&) = delete;
    MahjongBoardView& operator=(const MahjongBoardView&) = delete;

    // Called with the id of an enabled tile that was tapped.
    void onTap(TapListener listener) { _onTap = std::move(listener); }
    // What the board shows and plays around the rules; none by default. It
    // must outlive the view.
    void setFeedback(BoardFeedback* feedback) { _feedback = feedback; }

    // Makes the views of every tile on the board, anew, in drawing order,
    // and fits the board into the play area. In the MEMORY mode faces show
    // only while a tile is selected.
    void build(bool memoryMode);
    // Brings the views in line with a change of the board: a re-deal makes
    // them anew, a removed pair leaves (after the feedback has seen it), a
    // pair put back is drawn into place, and the restyled tiles take the
    // looks the change gives.
    void apply(const MahjongBoardChange& change);
    // Scales and centres the board's box in the play area, which depends on
    // the stage's width.
    void fit();
    // Takes every view off the board.
    void clear();

    const Tiles& tiles() const { return _tiles; }
    bool empty() const { return _tiles.empty(); }
    std::size_t size() const { return _tiles.size(); }
    // Throws std::out_of_range for an id without a view: the views follow
    // the board, so that is a broken board.
    const std::shared_ptr<MahjongTile>& tile(const MahjongTileId& id) const { return tile(std::string_view(id.text())); }
    const std::shared_ptr<MahjongTile>& tile(std::string_view id) const;
    // Null when no view has the id.
    const std::shared_ptr<MahjongTile>* find(const MahjongTileId& id) const { return find(std::string_view(id.text())); }
    const std::shared_ptr<MahjongTile>* find(std::string_view id) const;
    // The view of the board's selected tile, or null.
    std::shared_ptr<MahjongTile> selectedTile() const;
    platform::Container& container() const;

    // Drawing order, public for its tests. addTile makes the view of a
    // record, at childIndex unless that is -1 (on top); calculateChildIndex
    // is where a tile put back goes: above its upper and left neighbours,
    // beneath its lower and right ones (-1 when no index fits or the board
    // is empty); changeDepthOfTiles corrects the order at one cell of a
    // scan-order walk.
    std::shared_ptr<MahjongTile> addTile(const MahjongTileRecord& record, int childIndex = -1);
    int calculateChildIndex(int layer, int row, int column) const;
    void changeDepthOfTiles(int layer, int row, int column);

private:
    void restyle(const MahjongBoardChange::TileStyle& style);

    const MahjongBoard& _board;
    LayoutComponentAccess& _screen;
    MahjongBoardHelper _helper;
    TapListener _onTap;
    BoardFeedback* _feedback = nullptr;
    bool _memoryMode = false;
    Tiles _tiles;
};

}  // namespace mj
