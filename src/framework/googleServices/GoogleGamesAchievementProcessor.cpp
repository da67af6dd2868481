/*
 * Listens to the achievement publisher and passes publish and display requests to the
 * games-services bridge. The bridge pointer doubles as the switch: it is set only on a mobile
 * device, together with the registration, and the two request methods do nothing while it is null.
 */
#include "framework/googleServices/GoogleGamesAchievementProcessor.h"

#include "framework/util/ApplicationUtility.h"

namespace fw {

GoogleGamesAchievementProcessor::GoogleGamesAchievementProcessor(GoogleGamesAPI& googleGamesAPI,
                                                                 AchievementPublisher& achievementManager)
    : GoogleGamesAchievementProcessor(googleGamesAPI, achievementManager, ApplicationUtility::isMobile()) {}

GoogleGamesAchievementProcessor::GoogleGamesAchievementProcessor(GoogleGamesAPI& googleGamesAPI,
                                                                 AchievementPublisher& achievementManager,
                                                                 bool onMobileDevice)
    : _publisher(achievementManager) {
    if (!onMobileDevice) return;
    _googleGamesAPI = &googleGamesAPI;
    // The publisher keeps hearing from this object until the destructor removes it, so both the
    // publisher and the bridge must outlive the processor.
    _publisher.addAchievementsHandler(*this);
}

// Removal is unconditional, so it is also requested when the constructor returned before
// registering.
GoogleGamesAchievementProcessor::~GoogleGamesAchievementProcessor() { _publisher.removeAchievementsHandler(*this); }

void GoogleGamesAchievementProcessor::publish(const std::string& name) {
    if (_googleGamesAPI) _googleGamesAPI->publishAchievement(name);
}

void GoogleGamesAchievementProcessor::displayAchievements() {
    if (_googleGamesAPI) _googleGamesAPI->displayAchievements();
}

}  // namespace fw
