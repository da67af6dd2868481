#pragma once
// Durations in milliseconds as units and as text: the colon format of every
// clock and best time ("01:05"), and the initials format ("1 m 5 s ").

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

class ConvertMsToTime {
public:
    static constexpr std::string_view SHOW_INITIALS = "SHOW_INITIALS";
    static constexpr std::string_view SHOW_COLON = "SHOW_COLON";

    struct Duration {
        std::int64_t millis = 0;
        std::int64_t seconds = 0;
        std::int64_t minutes = 0;
        std::int64_t hours = 0;
        std::int64_t days = 0;
        std::int64_t weeks = 0;
        std::string string;
    };

    static Duration getDuration(std::int64_t timeMillis, std::string_view format = SHOW_INITIALS);
    static std::string convertToString(const Duration& duration, std::string_view format);
};

}  // namespace fw
