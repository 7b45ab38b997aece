/*
 * Maps indexes to letters and back, and builds possessives and play times, where format_duration
 * takes off whole days and hands the rest to format_duration_without_days.
 */
#include "core/text_helpers.h"

#include <cstdio>

char index_to_letter(int i) {
    // From 26 on the offset is 'A' - 26, so 26 gives 'A' and 51 gives 'Z'.
    return static_cast<char>(i + (i < 26 ? 'a' : 'A' - 26));
}

int letter_to_index(int c) {
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 26;
    return c;
}

std::string possessive_name(const std::string& name) {
    if (name.empty())
        return name;
    const char last = name.back();
    return name + (last == 's' || last == 'x' ? "'" : "'s");
}

std::string format_duration(long seconds, bool terse) {
    // 90061 seconds split into 1 day and 3661 seconds, which the terse form writes as "1,
    // 01:01:01".
    const long days = seconds / 86400;
    const long rest = seconds % 86400;
    std::string result;
    if (days >= 1) {
        if (terse)
            result = std::to_string(days) + ", ";
        else
            result = std::to_string(days) + (days == 1 ? "day" : " days");
    }
    return result + format_duration_without_days(rest);
}

std::string format_duration_without_days(long seconds) {
    char time_text[64];
    std::snprintf(time_text, sizeof time_text, "%02ld:%02ld:%02ld", seconds / 3600,
                  (seconds % 3600) / 60, seconds % 60);
    return time_text;
}
