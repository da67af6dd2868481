#include "framework/core/Singleton.h"

#include <vector>

#include "framework/core/SingletonTesting.h"

namespace fw {
namespace singleton_detail {

bool& constructing() {
    static bool flag = false;
    return flag;
}

static std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}

void registerReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

}  // namespace singleton_detail

void resetSingletonsForTesting() {
    auto list = std::move(singleton_detail::resets());
    singleton_detail::resets().clear();
    // Newest first: a later singleton may hold references into an earlier one.
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

}  // namespace fw
