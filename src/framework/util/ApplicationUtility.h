#pragma once
// Which kind of device the application runs on, from the three-letter prefix
// of the runtime's platform-and-version text.

#include <string>

namespace fw {

class ApplicationUtility {
public:
    static bool isAndroid();
    static bool isIOS();
    static bool isMobile() { return isAndroid() || isIOS(); }

    // The same tests over a given text; the three above use the runtime's.
    static bool isAndroid(const std::string& platformVersion);
    static bool isIOS(const std::string& platformVersion);
};

}  // namespace fw
