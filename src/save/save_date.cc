/*
 * Turns a time into fixed-width local-time digits and back; both directions rely on the same
 * offsets, 0, 4, 6, 8, 10 and 12, with the daylight flag at 14.
 */
#include "save/save_date.h"

#include <cstdio>

std::string format_save_date(std::time_t when) {
    if (when <= 0)
        return "";
    std::tm local{};
    if (!localtime_r(&when, &local))
        return "";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%4d%02d%02d%02d%02d%02d%s", local.tm_year + 1900, local.tm_mon,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_isdst > 0 ? "D" : "S");
    return buffer;
}

int parse_decimal_digits(const char* first, int count) {
    int value = 0;
    int power = 1;
    // Works from the last digit up: "207" adds 7, then 0 * 10, then 2 * 100.
    for (int i = count - 1; i >= 0; --i, power *= 10)
        value += (first[i] - '0') * power;
    return value;
}

std::time_t parse_save_date(const std::string& text) {
    // Only a text of the written form is taken apart; the game writes no other.
    if (text.size() < 15)
        return 0;
    const char* s = text.c_str();
    std::tm local{};
    local.tm_year = parse_decimal_digits(s, 4) - 1900;
    local.tm_mon = parse_decimal_digits(s + 4, 2);
    local.tm_mday = parse_decimal_digits(s + 6, 2);
    local.tm_hour = parse_decimal_digits(s + 8, 2);
    local.tm_min = parse_decimal_digits(s + 10, 2);
    local.tm_sec = parse_decimal_digits(s + 12, 2);
    // The flag tells mktime which of two equal clock readings is meant in the hour repeated when
    // daylight saving ends.
    local.tm_isdst = s[14] == 'D';
    return std::mktime(&local);
}
