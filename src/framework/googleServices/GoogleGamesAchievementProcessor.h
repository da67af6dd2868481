#pragma once

#include <string>

#include "framework/achievements/AchievementHandler.h"
#include "framework/achievements/AchievementPublisher.h"
#include "framework/googleServices/GoogleGamesAPI.h"

namespace fw {

// Carries the publisher's requests to the games-services bridge. Only on a
// mobile device does it keep the bridge and register with the publisher;
// elsewhere it does neither and every request ends here.
class GoogleGamesAchievementProcessor : public AchievementHandler {
public:
    GoogleGamesAchievementProcessor(GoogleGamesAPI& googleGamesAPI, AchievementPublisher& achievementManager);
    // `onMobileDevice` stands in for the runtime's platform test.
    GoogleGamesAchievementProcessor(GoogleGamesAPI& googleGamesAPI, AchievementPublisher& achievementManager,
                                    bool onMobileDevice);
    ~GoogleGamesAchievementProcessor() override;
    GoogleGamesAchievementProcessor(const GoogleGamesAchievementProcessor&) = delete;
    GoogleGamesAchievementProcessor& operator=(const GoogleGamesAchievementProcessor&) = delete;

    void publish(const std::string& name) override;
    void displayAchievements() override;

private:
    GoogleGamesAPI* _googleGamesAPI = nullptr;
    AchievementPublisher& _publisher;
};

}  // namespace fw
