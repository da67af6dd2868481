#pragma once
// The tweens of one feedback piece, kept alive on a frame clock until they
// complete: the clock itself holds them only weakly.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace mj {

class RunningTweens {
public:
    platform::Tween& run(platform::Juggler& juggler, std::shared_ptr<platform::Tween> tween) {
        std::erase_if(_tweens, [](const auto& t) { return t->isComplete(); });
        juggler.add(tween);
        _tweens.push_back(std::move(tween));
        return *_tweens.back();
    }

    // Brings every running tween to its end state at once.
    void finishAll() {
        auto tweens = std::move(_tweens);
        for (const auto& t : tweens) t->finish();
    }

    bool empty() const {
        return std::all_of(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->isComplete(); });
    }

private:
    std::vector<std::shared_ptr<platform::Tween>> _tweens;
};

}  // namespace mj
