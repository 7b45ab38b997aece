// Byte-wise string helpers shared by the whole game: trimming, case, replacing, searching, splitting, formatting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Removes leading and trailing spaces, tabs, line feeds and carriage returns; returns s.
std::string& strip_whitespace(std::string& s);
std::string trimmed_string(std::string s);

// Case changes touch only A-Z and a-z, as the C locale does.
std::string& lowercase_in_place(std::string& s);
// s with piece appended, the appended characters lowered.
void append_lowercased(std::string& s, std::string_view piece);
std::string lowercase_copy(std::string s);
std::string& uppercase_in_place(std::string& s);

// Every occurrence of find replaced left to right; inserted text is never searched again.
// An empty find changes nothing.
std::string replace_all(std::string s, const std::string& find, const std::string& with);
// Every single character of s that occurs in chars replaced by the text with.
std::string replace_any_of(std::string s, const std::string& chars, const std::string& with);

// Non-overlapping occurrences, counted left to right; 0 for an empty sub.
int count_occurrences(const std::string& s, const std::string& sub);
// A view, so that a literal suffix builds no string.
bool ends_with(const std::string& s, std::string_view suffix);
// list is null-terminated (or null): 1 + the index of the first entry s ends with, else 0.
int ends_with_any(const std::string& s, const char* const* list);

// The pieces of s between occurrences of sep. A trailing separator gives no empty
// last piece even with keep_empty; max_splits -1 means no limit. An empty sep
// gives the whole text as the one piece.
std::vector<std::string> split_string(const std::string& sep, std::string s, bool trim = true,
                                      bool keep_empty = false, int max_splits = -1);

// The leading decimal integer of text as atoi reads it (0 when there is none), with
// numbers beyond an int held at its ends instead of overflowing.
int leading_int(const char* text);

// Formatted text in a fixed buffer: results longer than this are cut.
constexpr int format_buffer_size = 400;

// printf-style formatting; at most 399 characters.
std::string format_to_string(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
