#pragma once
// The desktop has no games services: the platform is reported unsupported,
// and the bridge then sends nothing. It stands in for one, so the game shows
// its own achievements.

#include "platform/games/GamesServicesExtension.h"

namespace platform {

class DesktopGamesServices final : public GamesServicesExtension {
public:
    bool isSupported() const override { return false; }
    bool isStandIn() const override { return true; }
    std::string version() const override { return "desktop"; }
    void createGamesService() override {}

    bool isSignedIn() const override { return false; }
    std::string currentPlayerId() const override { return {}; }
    std::string currentPlayerName() const override { return {}; }

    void signIn() override {}
    void signOut() override {}
    void showAllLeaderboards() override {}
    void showAchievements() override {}
    void submitScore(const std::string&, std::int32_t) override {}
    void unlockAchievement(const std::string&) override {}
    void revealAchievement(const std::string&) override {}
    void incrementAchievement(const std::string&, std::int32_t) override {}
    void loadAchievements() override {}
    void loadLeaderboards() override {}
    void loadScores(const std::string&, LeaderboardTimeSpan, bool) override {}

    Subscription subscribe(Listener) override { return {}; }
};

}  // namespace platform
