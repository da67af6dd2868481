/*
 * Forwards game requests to the games-services extension and turns the extension's events into
 * trace lines. A request passes two gates, platform support and then a signed-in player, and
 * returns silently or with a trace when one is closed; signing in and out need only the first.
 * Requests return no result: the outcome arrives later as an event, which onNotification
 * dispatches by its type. The constructor creates the service, subscribes and then signs in, in
 * that order.
 */
#include "framework/googleServices/GoogleGamesAPI.h"

#include <type_traits>

#include "framework/core/Trace.h"

namespace fw {

namespace {

using namespace platform;

std::string text(std::int64_t n) { return std::to_string(n); }

// Shared by the failure events: the type name comes from the concrete event, the reason from the
// common base.
void traceFailure(const char* type, const GamesServicesFailure& failure) {
    trace(std::string("ERROR: ") + type + ": " + failure.reason);
}

void traceAchievements(const LoadAchievementsSucceeded& loaded) {
    for (const auto& a : loaded.achievements) {
        trace("Name:" + a.name + " (id=" + a.id + ")");
        trace("Description:" + a.description);
        trace("Updated at:" + text(a.lastUpdatedMs));
        trace(std::string("Unlocked? ") + (a.unlocked ? "YES" : "NO"));
        // Step counts are printed for incremental achievements only; others have just the unlocked
        // state above.
        if (a.incremental) trace(text(a.currentSteps) + " of " + text(a.totalSteps) + " steps completed.");
    }
    trace("Loaded " + text(static_cast<std::int64_t>(loaded.achievements.size())) + " achievements!");
}

void traceLeaderboards(const LoadLeaderboardsSucceeded& loaded) {
    std::string names;
    for (const auto& board : loaded.leaderboards) {
        trace("Leaderboard ID:" + board.id);
        trace("Leaderboard Name: " + board.name);
        // A two-way choice: an order other than SmallerIsBetter is printed as LARGER_IS_BETTER.
        trace(std::string("Leaderboard Order: ") +
              (board.order == ScoreOrder::SmallerIsBetter ? "SMALLER_IS_BETTER" : "LARGER_IS_BETTER"));
        // Each name is followed by a comma, the last one included, so boards A and B are traced as
        // "A,B,".
        names += board.name + ",";
    }
    trace("Loaded leaderboards: " + names);
}

void traceScores(const LoadScoresSucceeded& loaded) {
    for (const auto& s : loaded.scores) {
        trace("Score: " + s.displayScore + " (" + text(s.score) + ")");
        trace("Rank: " + s.displayRank + "(" + text(s.rank) + ")");
        trace("Player: " + s.playerName + " (id=" + s.playerId + ")");
        trace("Time: " + text(s.timestampMs));
    }
    trace("Loaded " + text(static_cast<std::int64_t>(loaded.scores.size())) + " scores for board " +
          loaded.leaderboardId);
}

}  // namespace

// On an unsupported platform the object is still constructed, but without a service or a
// subscription; the support test in each request then keeps it inert.
GoogleGamesAPI::GoogleGamesAPI(GamesServicesExtension& extension) : _extension(extension) {
    if (!supported()) {
        trace("Google Play Games services are not supported on this platform: it is not Android.");
        return;
    }
    _extension.createGamesService();
    // Subscribed before signIn so that the answer to the first sign-in has a listener. The
    // callback holds this object's address, which is why the class cannot be copied; the
    // subscription is the last member and is therefore destroyed first.
    _notifications = _extension.subscribe([this](const GamesServicesEvent& event) { onNotification(event); });
    trace("Harness Loaded version: " + _extension.version());
    signIn();
}

// The state is asked of the extension on each call, because a player can sign out between two
// requests. Callers test supported() first, and the short-circuit keeps this query and its trace
// from running without the service.
bool GoogleGamesAPI::signedIn() const {
    if (_extension.isSignedIn()) return true;
    trace("Not signed in!");
    return false;
}

void GoogleGamesAPI::signIn() {
    if (!supported()) return;
    trace("Attempting to sign in...");
    _extension.signIn();
    trace("Waiting for sign in response...");
}

void GoogleGamesAPI::signOut() {
    if (!supported()) return;
    trace("Signing out.");
    _extension.signOut();
}

void GoogleGamesAPI::showAllLeaderboards() {
    if (!supported() || !signedIn()) return;
    _extension.showAllLeaderboards();
    trace("Showing leaderboards...");
}

void GoogleGamesAPI::displayAchievements() {
    if (!supported() || !signedIn()) return;
    _extension.showAchievements();
    trace("Showing achievements...");
}

// Unlike most requests this one traces nothing when sent; the line appears when the success or
// failure event comes back.
void GoogleGamesAPI::submitScore(const std::string& scoreId, std::int32_t score) {
    if (!supported() || !signedIn()) return;
    _extension.submitScore(scoreId, score);
}

void GoogleGamesAPI::publishAchievement(const std::string& achievementId) {
    if (!supported() || !signedIn()) return;
    _extension.unlockAchievement(achievementId);
    trace("Unlocking achievement id " + achievementId);
}

void GoogleGamesAPI::revealAchievement(const std::string& achievementId) {
    if (!supported() || !signedIn()) return;
    _extension.revealAchievement(achievementId);
    trace("Revealing achievement id " + achievementId);
}

// achievementIndex is passed on as the extension's second argument and traced as the amount of the
// increment, not as a position in a list.
void GoogleGamesAPI::incrementAchievement(const std::string& achievementId, std::int32_t achievementIndex) {
    if (!supported() || !signedIn()) return;
    _extension.incrementAchievement(achievementId, achievementIndex);
    trace("Incrementing achievement " + achievementId + " by " + text(achievementIndex) + "...");
}

void GoogleGamesAPI::loadAchievements() {
    if (!supported() || !signedIn()) return;
    _extension.loadAchievements();
    trace("Loading achievements...");
}

void GoogleGamesAPI::loadLeaderboards() {
    if (!supported() || !signedIn()) return;
    _extension.loadLeaderboards();
    trace("Loading leaderboards metadata...");
}

void GoogleGamesAPI::loadScores(const std::string& leaderBoardId) {
    if (!supported() || !signedIn()) return;
    trace("Loading high scores...");
    _extension.loadScores(leaderBoardId, LeaderboardTimeSpan::AllTime, false);
}

// Exactly one branch is compiled for each event type in the variant, so the choice costs no type
// tests beyond std::visit itself.
void GoogleGamesAPI::onNotification(const GamesServicesEvent& event) const {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            // Tested first, by base class, so that a failure event of whichever request lands here
            // and the branches below deal with outcomes other than failure. A new failure type
            // needs no new branch as long as it derives from this base and has a TYPE.
            if constexpr (std::is_base_of_v<GamesServicesFailure, E>) {
                traceFailure(E::TYPE, e);
            } else if constexpr (std::is_same_v<E, SignInSucceeded>) {
                // The player's id and name are read from the extension while the event is handled;
                // they are not taken from the event.
                trace("Player signed in! : " + _extension.currentPlayerId() + "[" +
                      _extension.currentPlayerName() + "]");
            } else if constexpr (std::is_same_v<E, SignedOut>) {
                trace("Player signed out!");
            } else if constexpr (std::is_same_v<E, SubmitScoreSucceeded>) {
                trace("Score " + text(e.score) + " submitted to leaderboard " + e.leaderboardId);
            } else if constexpr (std::is_same_v<E, UnlockAchievementSucceeded>) {
                trace("The achievement '" + e.achievementId + "' was unlocked!");
            } else if constexpr (std::is_same_v<E, IncrementAchievementSucceeded>) {
                trace("The achievement '" + e.achievementId + "' incremented by " + text(e.numberOfSteps) +
                      " steps!");
            } else if constexpr (std::is_same_v<E, RevealAchievementSucceeded>) {
                trace("The achievement '" + e.achievementId + "' is revealed!");
            } else if constexpr (std::is_same_v<E, AchievementsViewDismissed> ||
                                 std::is_same_v<E, LeaderboardViewDismissed>) {
                trace("Games View dismissed.");
            } else if constexpr (std::is_same_v<E, LoadAchievementsSucceeded>) {
                traceAchievements(e);
            } else if constexpr (std::is_same_v<E, LoadLeaderboardsSucceeded>) {
                traceLeaderboards(e);
            } else {
                // Turns the last branch into a check: adding an event type to the variant without
                // a branch for it stops the build here instead of treating it as loaded scores.
                static_assert(std::is_same_v<E, LoadScoresSucceeded>, "every notification is traced");
                traceScores(e);
            }
        },
        event);
}

}  // namespace fw
