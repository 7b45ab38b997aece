// The date text of saved games and score lines: year, 0-based month, day, hours, minutes,
// seconds, then "D" in daylight saving time or "S".
#pragma once

#include <ctime>
#include <string>

// Empty for a time of 0 or below; otherwise 15 characters in local time, e.g.
// 20070205140709S for 5 March 2007, 14:07:09 in winter.
std::string format_save_date(std::time_t when);
// The reverse; 0 for a text shorter than 15 characters.
std::time_t parse_save_date(const std::string& text);
// The decimal value of count characters from first, each taken as its code minus '0'.
int parse_decimal_digits(const char* first, int count);
