// Small text helpers: pack letters, possessive names, joined lists and play durations.
#pragma once

#include <iterator>
#include <string>
#include <type_traits>

// 0-25 give 'a'-'z'; 26 and above give 'A' onward.
char index_to_letter(int i);
// 'a'-'z' give 0-25, 'A'-'Z' give 26-51; any other value comes back unchanged.
int letter_to_index(int c);

// "Sigmund's", "Boris'"; an empty name stays empty.
std::string possessive_name(const std::string& name);

// The texts of [first, last) joined: the final separator goes before the last
// element, the separator before every other element but the first.
template <typename It>
std::string join_with_separators(It first, It last, const std::string& final_separator = " and ",
                                 const std::string& separator = ", ") {
    std::string result;
    for (It it = first; it != last; ++it) {
        if (it != first) {
            It next = it;
            ++next;
            result += next == last ? final_separator : separator;
        }
        result += *it;
    }
    return result;
}

// Days, then hours, minutes and seconds as 00:00:00. The terse form writes
// "N, " before the time; the long form "1day" or "N days", with nothing between
// it and the time.
std::string format_duration(long seconds, bool terse);
// Hours, minutes and seconds as 00:00:00, the hours going past 24.
std::string format_duration_without_days(long seconds);
