#pragma once

#include <cstdint>
#include <string>

#include "platform/games/GamesServicesExtension.h"
#include "platform/loop/Subscription.h"

namespace fw {

// The bridge to the device's games services: every request goes through the
// extension once the platform is known to have the service and, for all but
// sign-in and sign-out, a player is signed in. Nothing is queued or retried;
// a dropped request is only traced. Every outcome notification is traced.
//
// It keeps no state of its own: sign-in and everything else are asked of the
// extension, which must outlive the bridge. Construction asks for sign-in.
class GoogleGamesAPI {
public:
    explicit GoogleGamesAPI(platform::GamesServicesExtension& extension);
    GoogleGamesAPI(const GoogleGamesAPI&) = delete;
    GoogleGamesAPI& operator=(const GoogleGamesAPI&) = delete;

    void signIn();
    void signOut();
    void showAllLeaderboards();
    void displayAchievements();
    void submitScore(const std::string& scoreId, std::int32_t score);
    void publishAchievement(const std::string& achievementId);
    void revealAchievement(const std::string& achievementId);
    void incrementAchievement(const std::string& achievementId, std::int32_t achievementIndex);
    void loadAchievements();
    void loadLeaderboards();
    void loadScores(const std::string& leaderBoardId);

private:
    bool supported() const { return _extension.isSupported(); }
    // Traces "Not signed in!" when nobody is.
    bool signedIn() const;
    void onNotification(const platform::GamesServicesEvent& event) const;

    platform::GamesServicesExtension& _extension;
    platform::Subscription _notifications;
};

}  // namespace fw
