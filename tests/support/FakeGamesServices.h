#pragma once
// A scriptable games-services extension for tests. The platform is supported
// unless told otherwise; sign-in succeeds or fails when the test says so;
// every request is recorded as a line ("unlockAchievement ACH_1"); and every
// notification is queued and delivered only when the test pumps, as the event
// loop would, never from inside the request that caused it.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/games/GamesServicesExtension.h"

namespace test {

class FakeGamesServices final : public platform::GamesServicesExtension {
public:
    bool supported = true;
    bool gamesServiceCreated = false;
    // Makes createGamesService throw, as a broken extension would.
    bool failToCreate = false;
    // A desktop-like stand-in: the game shows its own achievements.
    bool standIn = false;
    std::vector<std::string> requests;

    // Queued: the player counts as signed in from the notification's delivery on.
    void completeSignIn(std::string playerId, std::string playerName);
    void failSignIn(std::string reason);
    // Queues any notification.
    void notify(platform::GamesServicesEvent event);
    // Delivers everything queued, including what deliveries queue; returns how many.
    int pump();
    std::size_t pending() const { return _queue.size(); }
    std::size_t listenerCount() const { return _listeners.size(); }

    bool isSupported() const override { return supported; }
    bool isStandIn() const override { return standIn; }
    std::string version() const override { return "fake 1.0"; }
    void createGamesService() override;
    bool isSignedIn() const override { return _signedIn; }
    std::string currentPlayerId() const override { return _signedIn ? _playerId : std::string(); }
    std::string currentPlayerName() const override { return _signedIn ? _playerName : std::string(); }

    void signIn() override { requests.push_back("signIn"); }
    // Signing out succeeds: "signedOut" follows on the next pump.
    void signOut() override;
    void showAllLeaderboards() override { requests.push_back("showAllLeaderboards"); }
    void showAchievements() override { requests.push_back("showAchievements"); }
    void submitScore(const std::string& leaderboardId, std::int32_t score) override;
    void unlockAchievement(const std::string& achievementId) override;
    void revealAchievement(const std::string& achievementId) override;
    void incrementAchievement(const std::string& achievementId, std::int32_t numberOfSteps) override;
    void loadAchievements() override { requests.push_back("loadAchievements"); }
    void loadLeaderboards() override { requests.push_back("loadLeaderboards"); }
    void loadScores(const std::string& leaderboardId, platform::LeaderboardTimeSpan span, bool forceReload) override;

    platform::Subscription subscribe(Listener listener) override;

private:
    void deliver(const platform::GamesServicesEvent& event);

    bool _signedIn = false;
    std::string _playerId;
    std::string _playerName;
    std::deque<std::function<void()>> _queue;
    std::map<int, Listener> _listeners;
    int _nextListener = 0;
};

}  // namespace test
