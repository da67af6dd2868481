#include "mahjong/model/MahjongLevels.h"

#include <map>
#include <string>

#include "mahjong/model/domain/MahjongGameModes.h"

// catalogue() and layoutOrder() are generated from assets/levels (see
// cmake/Generated.cmake); the lists are put together here.

namespace mj {

const std::vector<MahjongLevel>& MahjongLevels::LEVELS(std::string_view mode) {
    // Built on first use, per mode: most runs play one or two modes.
    static std::map<std::string, std::vector<MahjongLevel>, std::less<>> lists;
    if (auto it = lists.find(mode); it != lists.end()) return it->second;
    const auto& order = layoutOrder(mode);  // raises for a name that is no mode
    const auto& layouts = catalogue();
    std::vector<MahjongLevel> list;
    list.reserve(order.size());
    for (int number : order) list.push_back(layouts.at(static_cast<std::size_t>(number - 1)));
    return lists.emplace(std::string(mode), std::move(list)).first->second;
}

}  // namespace mj
