#pragma once
// The device's games-services extension as the game's bridge sees it:
// whether the platform has the service, who is signed in, the requests, and
// the outcome notifications. Requests return at once; every outcome arrives
// later as a notification, delivered on the event loop in turn with
// everything else, never from inside the request that caused it.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/games/GamesServicesEvents.h"
#include "platform/loop/Subscription.h"

namespace platform {

enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

class GamesServicesExtension {
public:
    using Listener = std::function<void(const GamesServicesEvent&)>;

    virtual ~GamesServicesExtension() = default;

    virtual bool isSupported() const = 0;
    // A stand-in where the device has no games-services platform (desktop,
    // web): there is no platform screen to show, and the game shows its own
    // achievements instead.
    virtual bool isStandIn() const { return false; }
    virtual std::string version() const = 0;
    // Makes the extension's games service; before any request.
    virtual void createGamesService() = 0;

    virtual bool isSignedIn() const = 0;
    // The current player; empty texts when nobody is signed in.
    virtual std::string currentPlayerId() const = 0;
    virtual std::string currentPlayerName() const = 0;

    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual void showAllLeaderboards() = 0;
    virtual void showAchievements() = 0;
    virtual void submitScore(const std::string& leaderboardId, std::int32_t score) = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;
    virtual void revealAchievement(const std::string& achievementId) = 0;
    virtual void incrementAchievement(const std::string& achievementId, std::int32_t numberOfSteps) = 0;
    virtual void loadAchievements() = 0;
    virtual void loadLeaderboards() = 0;
    virtual void loadScores(const std::string& leaderboardId, LeaderboardTimeSpan span, bool forceReload) = 0;

    // Every outcome notification goes to the listener until the subscription ends.
    virtual Subscription subscribe(Listener listener) = 0;
};

}  // namespace platform
