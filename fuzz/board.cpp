// Fuzzes the board model: a layout, faces and a run of operations (taps on
// tiles or on ids that are not on the board, pair removals, undo, hint,
// re-deals) all come from the input. The layout is either the input's own
// text, which must validate before the board takes it (one that does not is
// refused and leaves the board as it was), or footprints placed on a grid.
// After every operation the board must keep its invariants: the enabled
// list holds exactly the free tiles, once each; the records, the grid and
// the history agree; the selection and the hint marks are enabled tiles on
// the board; the change names only tiles on the board, with their looks;
// and the outcome follows from the tiles left.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "mahjong/board/MahjongBoard.h"

namespace {

using mj::MahjongBoard;
using mj::MahjongBoardChange;
using mj::MahjongBoardOutcome;
using mj::MahjongLayoutDetail;
using mj::MahjongTileId;

void check(bool ok) {
    if (!ok) std::abort();
}

// Free by the plain rule, read off the grid: nothing on top of any cell of
// the footprint, and the left or the right side open.
bool isFree(const MahjongLayoutDetail& grid, const MahjongTileId& id) {
    const int l = id.layer(), r = id.row(), c = id.column();
    for (int dr = 0; dr < 2; ++dr)
        for (int dc = 0; dc < 2; ++dc)
            if (grid.isOccupied(l + 1, r + dr, c + dc)) return false;
    const bool left = grid.isOccupied(l, r, c - 1) || grid.isOccupied(l, r + 1, c - 1);
    const bool right = grid.isOccupied(l, r, c + 2) || grid.isOccupied(l, r + 1, c + 2);
    return !left || !right;
}

void checkInvariants(const MahjongBoard& board) {
    const MahjongLayoutDetail& grid = board.layoutDetail();
    std::set<std::string> anchors;
    grid.forEachCell([&](int l, int r, int c) {
        const std::string_view cell = grid.read(l, r, c);
        if (!MahjongLayoutDetail::isOccupied(cell)) return;
        const MahjongTileId id = MahjongTileId::parse(cell);  // a placed board holds ids only
        check(grid.read(id.layer(), id.row(), id.column()) == cell);
        check(board.tiles().find(cell) != nullptr);
        anchors.insert(id.text());
    });
    check(anchors.size() == board.tiles().size());

    std::set<std::string> enabled;
    for (const MahjongTileId& id : board.enabledTiles()) check(enabled.insert(id.text()).second);
    for (const auto& [id, record] : board.tiles().records()) {
        check(record.id == id);
        const bool free = isFree(grid, id);
        check(record.enabled == free);
        check(enabled.contains(id.text()) == free);
    }
    check(enabled.size() == board.enabledTiles().size());
    for (const std::string& id : enabled) check(board.tiles().find(id) != nullptr);

    if (const auto& selected = board.selectedTile()) check(board.tile(*selected).enabled);
    int hints = 0;
    for (const auto& [id, record] : board.tiles().records()) hints += board.isHint(id);
    check(hints == 0 || hints == 2);

    const MahjongBoardOutcome outcome = board.outcome();
    if (board.tiles().empty()) {
        check(outcome == MahjongBoardOutcome::COMPLETED);
    } else {
        check((outcome == MahjongBoardOutcome::GO_ON) == board.isNextMovePossible());
    }
}

void checkChange(const MahjongBoard& board, const MahjongBoardChange& change) {
    for (const MahjongTileId& id : change.removed) check(board.tiles().find(id) == nullptr);
    for (const MahjongTileId& id : change.added) check(board.tiles().find(id) != nullptr);
    std::set<std::string> seen;
    for (const MahjongBoardChange::TileStyle& style : change.restyled) {
        check(seen.insert(style.id.text()).second);
        const mj::MahjongTileRecord* record = board.tiles().find(style.id);
        check(record != nullptr);
        check(style.enabled == record->enabled);
        check(style.selected == board.isSelected(style.id));
        check(style.hint == board.isHint(style.id));
    }
    if (!change.removed.empty()) check(change.outcome == board.outcome());
}

// Footprints dropped on a grid of up to 4 layers, 12 rows and 16 columns,
// each where its four cells are still empty.
MahjongLayoutDetail placedLayout(FuzzedDataProvider& in) {
    const int layers = in.ConsumeIntegralInRange(1, 4);
    const int rows = in.ConsumeIntegralInRange(2, 12);
    const int columns = in.ConsumeIntegralInRange(2, 16);
    MahjongLayoutDetail grid(std::vector<MahjongLayoutDetail::Layer>(
        static_cast<std::size_t>(layers),
        MahjongLayoutDetail::Layer(static_cast<std::size_t>(rows),
                                   MahjongLayoutDetail::Row(static_cast<std::size_t>(columns),
                                                            std::string(MahjongLayoutDetail::EMPTY)))));
    const int tiles = in.ConsumeIntegralInRange(0, 64);
    for (int t = 0; t < tiles; ++t) {
        const int l = in.ConsumeIntegralInRange(0, layers - 1);
        const int r = in.ConsumeIntegralInRange(0, rows - 2);
        const int c = in.ConsumeIntegralInRange(0, columns - 2);
        if (grid.isOccupied(l, r, c) || grid.isOccupied(l, r, c + 1) || grid.isOccupied(l, r + 1, c) ||
            grid.isOccupied(l, r + 1, c + 1)) {
            continue;
        }
        grid.writeFootprintCodes(l, r, c);
    }
    return grid;
}

// Builds the board, or checks that a refused layout left it as it was.
bool build(MahjongBoard& board, MahjongLayoutDetail layout, const std::vector<int>& faces) {
    const std::string before = board.layoutDetail().format();
    const std::size_t tilesBefore = board.tiles().size();
    const bool valid = !layout.validate();
    try {
        board.build(std::move(layout), faces);
        check(valid);
        return true;
    } catch (const std::invalid_argument&) {
        check(!valid);
    } catch (const std::logic_error&) {
        // More tiles than faces: refused as a whole too.
    }
    check(board.layoutDetail().format() == before && board.tiles().size() == tilesBefore);
    return false;
}

const MahjongTileId* pick(FuzzedDataProvider& in, const std::vector<MahjongTileId>& ids) {
    if (ids.empty()) return nullptr;
    return &ids[in.ConsumeIntegralInRange<std::size_t>(0, ids.size() - 1)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    MahjongBoard board;
    // A first board, so that a refused layout has something to leave alone.
    build(board, MahjongLayoutDetail::parse("A,B;C,D"), {1});

    MahjongLayoutDetail layout =
        in.ConsumeBool() ? MahjongLayoutDetail::parse(in.ConsumeRandomLengthString(512)) : placedLayout(in);
    std::vector<int> faces(in.ConsumeIntegralInRange<std::size_t>(0, 80));
    for (int& face : faces) face = in.ConsumeIntegralInRange(1, 6);
    if (!build(board, std::move(layout), faces)) return 0;
    board.newLevel();
    checkInvariants(board);

    const fw::ArrayUtility::UniformRandom random = [&in] { return in.ConsumeProbability<double>(); };
    std::size_t removed = 0;
    while (in.remaining_bytes() > 0) {
        std::vector<MahjongTileId> onBoard;
        for (const auto& [id, record] : board.tiles().records()) onBoard.push_back(id);
        MahjongBoardChange change;
        switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0:
            case 1:
            case 2:
                if (const MahjongTileId* id = pick(in, onBoard)) change = board.select(*id);
                break;
            case 3:
                // Mostly an id of no tile, or no id at all: nothing happens.
                change = board.select(in.ConsumeRandomLengthString(24));
                break;
            case 4: {
                const MahjongTileId* first = pick(in, board.enabledTiles());
                const MahjongTileId* second = pick(in, board.enabledTiles());
                if (first && second && !(*first == *second)) {
                    const MahjongTileId a = *first, b = *second;
                    change = board.removePair(a, b);
                }
                break;
            }
            case 5:
                change = board.undo();
                break;
            case 6:
                change = board.hint();
                break;
            case 7:
                change = board.redeal(in.ConsumeBool(), random);
                break;
        }
        removed += change.removed.size();
        removed -= std::min(removed, change.added.size());
        check(board.history().size() * 2 == removed);
        checkInvariants(board);
        checkChange(board, change);
    }
    return 0;
}
