/*
 * Turns the deployment settings into the manifest's meta-data entries, application id first and
 * services version second, and refuses with std::runtime_error when the id is absent or empty.
 */
#include "framework/googleServices/GoogleGamesSettings.h"

#include <stdexcept>

namespace fw {

std::vector<std::pair<std::string, std::string>> GoogleGamesSettings::manifestMetaData() const {
    if (!applicationId || applicationId->empty()) {
        throw std::runtime_error("Google Play Games application id is not set");
    }
    return {{APP_ID_META_DATA, *applicationId}, {VERSION_META_DATA, REQUIRED_SERVICES_VERSION}};
}

}  // namespace fw
