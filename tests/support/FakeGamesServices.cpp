/*
 * Requests are written down as text lines, while notifications become closures in a queue that
 * pump runs in order. A closure changes the sign-in state, where it has to, and then calls the
 * listeners, so nothing a test scripts shows before the pump. Closures and subscriptions hold
 * `this`, so none of them may run after the fake is gone.
 */
#include "support/FakeGamesServices.h"

#include <stdexcept>
#include <utility>

namespace test {

void FakeGamesServices::completeSignIn(std::string playerId, std::string playerName) {
    _queue.push_back([this, id = std::move(playerId), name = std::move(playerName)] {
        // State changes before the delivery, so a listener that asks for the player during the
        // event gets the new one.
        _signedIn = true;
        _playerId = id;
        _playerName = name;
        deliver(platform::SignInSucceeded{});
    });
}

void FakeGamesServices::failSignIn(std::string reason) {
    _queue.push_back([this, reason = std::move(reason)] {
        _signedIn = false;
        deliver(platform::SignInFailed{{reason}});
    });
}

void FakeGamesServices::notify(platform::GamesServicesEvent event) {
    _queue.push_back([this, event = std::move(event)] { deliver(event); });
}

void FakeGamesServices::createGamesService() {
    // Throws before the flag is set, so a failed creation leaves gamesServiceCreated as it was.
    if (failToCreate) throw std::runtime_error("games service unavailable");
    gamesServiceCreated = true;
}

int FakeGamesServices::pump() {
    int delivered = 0;
    while (!_queue.empty()) {
        // Taken off the queue before it runs, because a delivery may queue more. Those run in this
        // same call and are counted, so a listener that queues a new notification at every
        // delivery would keep the loop going for ever.
        auto next = std::move(_queue.front());
        _queue.pop_front();
        next();
        ++delivered;
    }
    return delivered;
}

void FakeGamesServices::signOut() {
    requests.push_back("signOut");
    _queue.push_back([this] {
        _signedIn = false;
        deliver(platform::SignedOut{});
    });
}

void FakeGamesServices::submitScore(const std::string& leaderboardId, std::int32_t score) {
    requests.push_back("submitScore " + leaderboardId + " " + std::to_string(score));
}

void FakeGamesServices::unlockAchievement(const std::string& achievementId) {
    requests.push_back("unlockAchievement " + achievementId);
}

void FakeGamesServices::revealAchievement(const std::string& achievementId) {
    requests.push_back("revealAchievement " + achievementId);
}

void FakeGamesServices::incrementAchievement(const std::string& achievementId, std::int32_t numberOfSteps) {
    requests.push_back("incrementAchievement " + achievementId + " " + std::to_string(numberOfSteps));
}

void FakeGamesServices::loadScores(const std::string& leaderboardId, platform::LeaderboardTimeSpan span,
                                   bool forceReload) {
    // Any span other than AllTime and Weekly is written as "daily".
    const char* spanText = span == platform::LeaderboardTimeSpan::AllTime  ? "allTime"
                           : span == platform::LeaderboardTimeSpan::Weekly ? "weekly"
                                                                           : "daily";
    requests.push_back("loadScores " + leaderboardId + " " + spanText + (forceReload ? " reload" : ""));
}

platform::Subscription FakeGamesServices::subscribe(Listener listener) {
    // Ids only grow, and the map is ordered by id, so listeners are called in the order they
    // subscribed.
    const int id = _nextListener++;
    _listeners.emplace(id, std::move(listener));
    return platform::Subscription([this, id] { _listeners.erase(id); });
}

void FakeGamesServices::deliver(const platform::GamesServicesEvent& event) {
    // Loops over a copy, since a listener may subscribe or unsubscribe during the call and erasing
    // from the map would break the loop. A listener removed meanwhile still gets this event; one
    // added waits for the next.
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners) listener(event);
}

}  // namespace test
