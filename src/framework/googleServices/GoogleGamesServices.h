#pragma once

#include <memory>

#include "framework/achievements/AchievementPublisher.h"
#include "framework/googleServices/GoogleGamesAPI.h"
#include "framework/googleServices/GoogleGamesAchievementProcessor.h"
#include "platform/games/GamesServicesExtension.h"

namespace fw {

// What the start-up hook builds after the game: the bridge and its
// achievement processor, kept for the rest of the run. A failure to build
// them leaves the game without achievements rather than stopping it.
class GoogleGamesServices {
public:
    // Builds both and sets the publisher's isSupported to true; if anything
    // fails, sets it to false, traces "Failed initializing Google Service"
    // and returns null. The extension must outlive what is returned.
    static std::unique_ptr<GoogleGamesServices> initialise(AchievementPublisher& publisher,
                                                            platform::GamesServicesExtension& extension);
    static std::unique_ptr<GoogleGamesServices> initialise(AchievementPublisher& publisher,
                                                            platform::GamesServicesExtension& extension,
                                                            bool onMobileDevice);

    GoogleGamesServices(AchievementPublisher& publisher, platform::GamesServicesExtension& extension,
                        bool onMobileDevice)
        : _api(extension), _processor(_api, publisher, onMobileDevice) {}

    GoogleGamesAPI& api() { return _api; }
    GoogleGamesAchievementProcessor& processor() { return _processor; }

private:
    GoogleGamesAPI _api;
    GoogleGamesAchievementProcessor _processor;
};

}  // namespace fw
