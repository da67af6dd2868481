/*
 * Splits a millisecond count into units by repeated division and renders them as text in the
 * requested format. getDuration() fills the numeric fields first, because convertToString() reads
 * them to make the string field.
 */
#include "framework/date/ConvertMsToTime.h"

namespace fw {

ConvertMsToTime::Duration ConvertMsToTime::getDuration(std::int64_t x, std::string_view format) {
    Duration d;
    // Truncating remainders keep the sign of x, as the units of a negative
    // duration do.
    std::int64_t* units[] = {&d.millis, &d.seconds, &d.minutes, &d.hours, &d.days, &d.weeks};
    const std::int64_t moduli[] = {1000, 60, 60, 24, 7, 52};
    for (int i = 0; i < 6; ++i) {
        *units[i] = x % moduli[i];
        // Takes off the remainder and hands the whole units to the next step: 65000 leaves 0
        // millis and 65, then 5 seconds and 1, then 1 minute.
        x = (x - *units[i]) / moduli[i];
    }
    d.string = convertToString(d, format);
    return d;
}

static std::string twoDigits(std::int64_t v) {
    std::string s = std::to_string(v);
    return v < 10 ? "0" + s : s;
}

std::string ConvertMsToTime::convertToString(const Duration& d, std::string_view format) {
    std::string out;
    if (format == SHOW_COLON) {
        for (std::int64_t v : {d.weeks, d.days, d.hours, d.minutes}) {
            if (v != 0) out += twoDigits(v) + ":";
        }
        // With nothing above the seconds to show, 5 s still reads "00:05".
        if (out.empty()) out = "00:";
        out += d.seconds == 0 ? std::string("00") : twoDigits(d.seconds);
    } else if (format == SHOW_INITIALS) {
        const std::pair<std::int64_t, const char*> parts[] = {
            {d.weeks, " w "}, {d.days, " d "}, {d.hours, " h "}, {d.minutes, " m "}, {d.seconds, " s "}};
        for (const auto& [v, unit] : parts) {
            if (v != 0) out += std::to_string(v) + unit;
        }
    }
    // A format that is neither of the two constants gives empty text.
    return out;
}

}  // namespace fw
