/*
 * Builds the bridge and its achievement processor as one object and tells the publisher whether
 * that worked. An exception during construction is turned into a null result, so callers must test
 * the pointer before use.
 */
#include "framework/googleServices/GoogleGamesServices.h"

#include "framework/core/Trace.h"
#include "framework/util/ApplicationUtility.h"

namespace fw {

std::unique_ptr<GoogleGamesServices> GoogleGamesServices::initialise(AchievementPublisher& publisher,
                                                                     platform::GamesServicesExtension& extension) {
    return initialise(publisher, extension, ApplicationUtility::isMobile());
}

std::unique_ptr<GoogleGamesServices> GoogleGamesServices::initialise(AchievementPublisher& publisher,
                                                                     platform::GamesServicesExtension& extension,
                                                                     bool onMobileDevice) {
    try {
        auto services = std::make_unique<GoogleGamesServices>(publisher, extension, onMobileDevice);
        // Set only after construction has succeeded. The call is inside the try block, so if it
        // throws, the new object is destroyed and the failure path runs.
        publisher.setIsSupported(true);
        return services;
    } catch (...) {
        publisher.setIsSupported(false);
        trace("Failed initializing Google Service");
        return nullptr;
    }
}

}  // namespace fw
