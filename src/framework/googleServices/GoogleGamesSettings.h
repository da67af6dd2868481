#pragma once
// What the Android package declares for the games services in its manifest
// additions, kept as deployment settings. The application id belongs to the
// release's game-services configuration and has no built-in value; the
// required services version and the meta-data names are fixed.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

struct GoogleGamesSettings {
    static constexpr const char* APP_ID_META_DATA = "com.google.android.gms.games.APP_ID";
    static constexpr const char* VERSION_META_DATA = "com.google.android.gms.version";
    static constexpr const char* REQUIRED_SERVICES_VERSION = "4452000";
    static constexpr const char* INTERNET_PERMISSION = "android.permission.INTERNET";

    std::optional<std::string> applicationId;

    // The meta-data entries as name and value, in manifest order. A package
    // without an application id would fail only on the device, so packaging
    // stops here instead with "Google Play Games application id is not set".
    std::vector<std::pair<std::string, std::string>> manifestMetaData() const;
};

}  // namespace fw
