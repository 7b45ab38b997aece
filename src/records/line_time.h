// Times in score-file and log-file lines: the save-date text of the local time.
#pragma once

#include <cstdint>
#include <string>

// "%4d%02d%02d%02d%02d%02d%s": year, month from 00, day, hour, minute, second, then "D"
// under daylight saving time, else "S". Empty for a time of 0 or less.
std::string format_line_time(std::int32_t time);
// The local time of the first 15 characters, each of the first 14 taken as a digit
// unchecked; 0 for a text of fewer than 15 characters.
std::int32_t parse_line_time(const std::string& text);
