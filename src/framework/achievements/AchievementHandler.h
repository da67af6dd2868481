#pragma once

#include <string>

namespace fw {

// What carries achievement requests to a game-services platform.
class AchievementHandler {
public:
    virtual ~AchievementHandler() = default;
    // Asks the platform to unlock the achievement whose platform id is `name`.
    virtual void publish(const std::string& name) = 0;
    // Shows the platform's achievements view.
    virtual void displayAchievements() = 0;
};

}  // namespace fw
