/*
 * Plain value types for the answers to games-services requests, gathered into the variant
 * GamesServicesEvent that a GamesServicesExtension listener receives. A success carries the ids,
 * numbers or lists it concerns; a failure carries just its inherited reason, so the event alone
 * does not tell which achievement or leaderboard was asked for. The Info structs and
 * GamesServicesFailure are building blocks, not alternatives of the variant. A new outcome needs
 * both its struct and an entry in the variant.
 */
#pragma once
// The outcome notifications of the games-services extension, one type each.
// Every type carries its notification's type name, TYPE; failures carry the
// platform's reason.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Each failure derives from this, so a function taking a const GamesServicesFailure& accepts them
// all and can read the reason without knowing which request failed.
struct GamesServicesFailure {
    std::string reason;
};

// Names no player; ask the extension's currentPlayerId() for that. As the variant's first
// alternative, it is also what a default-constructed GamesServicesEvent holds.
struct SignInSucceeded {
    static constexpr const char* TYPE = "signInSucceeded";
};
struct SignInFailed : GamesServicesFailure {
    static constexpr const char* TYPE = "signInFailed";
};
struct SignedOut {
    static constexpr const char* TYPE = "signedOut";
};

struct SubmitScoreSucceeded {
    static constexpr const char* TYPE = "submitScoreSucceeded";
    std::string leaderboardId;
    // Wider than the 32-bit score submitScore() takes, so no submitted value is cut.
    std::int64_t score = 0;
};
struct SubmitScoreFailed : GamesServicesFailure {
    static constexpr const char* TYPE = "submitScoreFailed";
};

struct UnlockAchievementSucceeded {
    static constexpr const char* TYPE = "unlockAchievementSucceeded";
    std::string achievementId;
};
struct UnlockAchievementFailed : GamesServicesFailure {
    static constexpr const char* TYPE = "unlockAchievementFailed";
};

struct IncrementAchievementSucceeded {
    static constexpr const char* TYPE = "incrementAchievementSucceeded";
    std::string achievementId;
    std::int32_t numberOfSteps = 0;
};
struct IncrementAchievementFailed : GamesServicesFailure {
    static constexpr const char* TYPE = "incrementAchievementFailed";
};

struct RevealAchievementSucceeded {
    static constexpr const char* TYPE = "revealAchievementSucceeded";
    std::string achievementId;
};
struct RevealAchievementFailed : GamesServicesFailure {
    static constexpr const char* TYPE = "revealAchievementFailed";
};

struct AchievementsViewDismissed {
    static constexpr const char* TYPE = "achievementsViewDismissed";
};
struct LeaderboardViewDismissed {
    static constexpr const char* TYPE = "leaderboardViewDismissed";
};

// One entry of LoadAchievementsSucceeded. Both step counts start at 0, so check totalSteps before
// dividing by it for a progress fraction.
struct AchievementInfo {
    std::string id;
    std::string name;
    std::string description;
    std::int64_t lastUpdatedMs = 0;  // since the Unix epoch
    bool unlocked = false;
    bool incremental = false;
    std::int32_t currentSteps = 0;
    std::int32_t totalSteps = 0;
};
// An empty list is still a success, distinct from LoadAchievementsFailed.
struct LoadAchievementsSucceeded {
    static constexpr const char* TYPE = "loadAchievementsSucceeded";
    std::vector<AchievementInfo> achievements;
};
struct LoadAchievementsFailed : GamesServicesFailure {
    static constexpr const char* TYPE = "loadAchievementsFailed";
};

// Says which way scores compare: under SmallerIsBetter 42 beats 57, under LargerIsBetter 57 wins.
enum class ScoreOrder { LargerIsBetter, SmallerIsBetter };
struct LeaderboardInfo {
    std::string id;
    std::string name;
    ScoreOrder order = ScoreOrder::LargerIsBetter;
};
struct LoadLeaderboardsSucceeded {
    static constexpr const char* TYPE = "loadLeaderboardsSucceeded";
    std::vector<LeaderboardInfo> leaderboards;
};
struct LoadLeaderboardsFailed : GamesServicesFailure {
    static constexpr const char* TYPE = "loadLeaderboardsFailed";
};

// Score and rank come both as text and as number. Compare the numbers: as text, "9" sorts after
// "10".
struct ScoreInfo {
    std::string displayScore;
    std::int64_t score = 0;
    std::string displayRank;
    std::int64_t rank = 0;
    std::string playerId;
    std::string playerName;
    std::int64_t timestampMs = 0;  // since the Unix epoch
};
// Carries the leaderboard but not the time span, so two loads of one leaderboard with different
// spans give events that their fields cannot tell apart.
struct LoadScoresSucceeded {
    static constexpr const char* TYPE = "loadScoresSucceeded";
    std::string leaderboardId;
    std::vector<ScoreInfo> scores;
};
struct LoadScoresFailed : GamesServicesFailure {
    static constexpr const char* TYPE = "loadScoresFailed";
};

using GamesServicesEvent =
    std::variant<SignInSucceeded, SignInFailed, SignedOut, SubmitScoreSucceeded, SubmitScoreFailed,
                 UnlockAchievementSucceeded, UnlockAchievementFailed, IncrementAchievementSucceeded,
                 IncrementAchievementFailed, RevealAchievementSucceeded, RevealAchievementFailed,
                 AchievementsViewDismissed, LeaderboardViewDismissed, LoadAchievementsSucceeded,
                 LoadAchievementsFailed, LoadLeaderboardsSucceeded, LoadLeaderboardsFailed,
                 LoadScoresSucceeded, LoadScoresFailed>;

}  // namespace platform
