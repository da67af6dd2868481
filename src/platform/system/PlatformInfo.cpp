/*
 * Joins a prefix chosen at compile time with the kernel release that uname reports at run time, as
 * in "LNX 6.1.0".
 */
#include "platform/system/PlatformInfo.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {

std::string platformVersionText() {
    std::string prefix;
#if defined(__ANDROID__)
    // Tested ahead of __linux__, which Android toolchains define as well.
    prefix = "AND";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    prefix = "IOS";
#else
    prefix = "MAC";
#endif
#elif defined(_WIN32)
    prefix = "WIN";
#elif defined(__linux__)
    prefix = "LNX";
#else
    prefix = "UNX";
#endif
    std::string version = "0";
#if defined(__unix__) || defined(__APPLE__)
    utsname info{};
    // If uname fails, the "0" stays.
    if (uname(&info) == 0) version = info.release;
#endif
    return prefix + " " + version;
}

}  // namespace platform
