#pragma once

#include <string>

#include "framework/achievements/AchievementHandler.h"
#include "framework/core/Singleton.h"

namespace fw {

// The one place the game sends achievement requests. Forwards to at most one
// handler and says whether achievements are supported at all.
//
// The handler is not owned: whoever made it keeps it, and a handler that goes
// away first takes itself off with removeAchievementsHandler, so the publisher
// never calls into a destroyed object.
class AchievementPublisher : public Singleton<AchievementPublisher> {
public:
    static constexpr const char* CLASS_NAME = "AchievementPublisher";

    AchievementPublisher() = default;

    // Makes it the one handler, replacing any earlier one.
    void addAchievementsHandler(AchievementHandler& achievementHandler) { _achievementsHandler = &achievementHandler; }
    // Forgets the handler if it is the registered one.
    void removeAchievementsHandler(const AchievementHandler& achievementHandler) {
        if (_achievementsHandler == &achievementHandler) _achievementsHandler = nullptr;
    }
    bool hasAchievementsHandler() const { return _achievementsHandler != nullptr; }

    void publish(const std::string& name) {
        if (_achievementsHandler) _achievementsHandler->publish(name);
    }
    void displayAchievements() {
        if (_achievementsHandler) _achievementsHandler->displayAchievements();
    }

    bool isSupported() const { return _isSupported; }
    void setIsSupported(bool supported) { _isSupported = supported; }

private:
    AchievementHandler* _achievementsHandler = nullptr;
    bool _isSupported = false;
};

}  // namespace fw
