/*
 * Recognises the device by comparing the first three characters, case-sensitively; a text shorter
 * than that, even an empty one, matches neither system.
 */
#include "framework/util/ApplicationUtility.h"

#include "platform/system/PlatformInfo.h"

namespace fw {

bool ApplicationUtility::isAndroid(const std::string& text) { return text.substr(0, 3) == "AND"; }
bool ApplicationUtility::isIOS(const std::string& text) { return text.substr(0, 3) == "IOS"; }
bool ApplicationUtility::isAndroid() { return isAndroid(platform::platformVersionText()); }
bool ApplicationUtility::isIOS() { return isIOS(platform::platformVersionText()); }

}  // namespace fw
