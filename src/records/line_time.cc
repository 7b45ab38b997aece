/*
 * Converts between a time and its fixed-width local text. Both directions keep the month as struct
 * tm counts it, from 0, so 5 March 2024, 14:07:09 in standard time is "20240205140709S".
 */
#include "records/line_time.h"

#include <cstdio>
#include <ctime>

namespace {

// The digits of text[first] .. text[first + count - 1], each its code less that of '0'.
int digits_at(const std::string& text, int first, int count) {
    int value = 0;
    for (int i = first; i < first + count; ++i)
        value = value * 10 + (text[static_cast<std::size_t>(i)] - '0');
    return value;
}

}  // namespace

std::string format_line_time(std::int32_t time) {
    if (time <= 0)
        return "";
    const std::time_t when = time;
    std::tm local{};
    // A time the library cannot convert gives the same empty text as a time of 0 or less.
    if (!localtime_r(&when, &local))
        return "";
    char text[64];
    std::snprintf(text, sizeof text, "%4d%02d%02d%02d%02d%02d%s", local.tm_year + 1900, local.tm_mon,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  local.tm_isdst > 0 ? "D" : "S");
    return text;
}

std::int32_t parse_line_time(const std::string& text) {
    if (text.size() < 15)
        return 0;
    std::tm local{};
    local.tm_year = digits_at(text, 0, 4) - 1900;
    local.tm_mon = digits_at(text, 4, 2);
    local.tm_mday = digits_at(text, 6, 2);
    local.tm_hour = digits_at(text, 8, 2);
    local.tm_min = digits_at(text, 10, 2);
    local.tm_sec = digits_at(text, 12, 2);
    // The letter tells mktime which of two instants is meant when a local hour occurs twice as
    // daylight saving time ends.
    local.tm_isdst = text[14] == 'D' ? 1 : 0;
    return static_cast<std::int32_t>(std::mktime(&local));
}
