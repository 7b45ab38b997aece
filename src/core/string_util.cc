/*
 * Edits, searches, splits and formats text byte by byte, keeping no state between calls.
 * trimmed_string and lowercase_copy take their argument by value and run the in-place function on
 * that copy, so the caller's string stays as it was. Both lowercasing routes share lowercase_from,
 * and split_string passes its pieces through add_piece, which trims with strip_whitespace.
 */
#include "core/string_util.h"

#include <cstdarg>
#include <climits>
#include <cstdio>
#include <cstdlib>

static constexpr const char* whitespace_chars = " \t\n\r";

std::string& strip_whitespace(std::string& s) {
    const size_t first = s.find_first_not_of(whitespace_chars);
    if (first == std::string::npos) {
        s.clear();
        return s;
    }
    // A non-blank character exists here, so find_last_not_of cannot fail, and cutting the tail
    // leaves first valid for the second erase.
    s.erase(s.find_last_not_of(whitespace_chars) + 1);
    s.erase(0, first);
    return s;
}

std::string trimmed_string(std::string s) {
    strip_whitespace(s);
    return s;
}

namespace {

void lowercase_from(std::string& s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (s[i] >= 'A' && s[i] <= 'Z')
            s[i] = static_cast<char>(s[i] - 'A' + 'a');
}

}  // namespace

std::string& lowercase_in_place(std::string& s) {
    lowercase_from(s, 0);
    return s;
}

void append_lowercased(std::string& s, std::string_view piece) {
    // The old length marks where piece begins, so text already in s keeps its case: "Ab" with "CD"
    // appended gives "AbCD" and then "Abcd".
    const std::size_t length = s.size();
    s += piece;
    lowercase_from(s, length);
}

std::string lowercase_copy(std::string s) {
    lowercase_in_place(s);
    return s;
}

std::string& uppercase_in_place(std::string& s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string replace_all(std::string s, const std::string& find, const std::string& with) {
    // An empty find matches at every position up to the end, so the loop below would never finish.
    if (find.empty())
        return s;
    size_t pos = 0;
    while ((pos = s.find(find, pos)) != std::string::npos) {
        s.replace(pos, find.size(), with);
        // Stepping over the inserted text keeps the loop finite when with contains find: "a"
        // replaced by "aa" in "aba" gives "aabaa".
        pos += with.size();
    }
    return s;
}

std::string replace_any_of(std::string s, const std::string& chars, const std::string& with) {
    if (chars.empty())
        return s;
    size_t pos = 0;
    while ((pos = s.find_first_of(chars, pos)) != std::string::npos) {
        s.replace(pos, 1, with);
        pos += with.size();
    }
    return s;
}

int count_occurrences(const std::string& s, const std::string& sub) {
    if (sub.empty())
        return 0;
    int count = 0;
    // The search resumes behind the whole match, so "aa" is counted once in "aaa".
    for (size_t pos = s.find(sub); pos != std::string::npos; pos = s.find(sub, pos + sub.size()))
        ++count;
    return count;
}

bool ends_with(const std::string& s, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a suffix longer
    // than s.
    return suffix.size() <= s.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int ends_with_any(const std::string& s, const char* const* list) {
    if (!list)
        return 0;
    for (int i = 0; list[i]; ++i)
        if (ends_with(s, list[i]))
            return i + 1;
    return 0;
}

// Emptiness is judged after trimming, so a piece of blanks alone is dropped too unless keep_empty
// is set.
static void add_piece(std::vector<std::string>& pieces, std::string piece, bool trim, bool keep_empty) {
    if (trim && !piece.empty())
        strip_whitespace(piece);
    if (keep_empty || !piece.empty())
        pieces.push_back(std::move(piece));
}

std::vector<std::string> split_string(const std::string& sep, std::string s, bool trim, bool keep_empty,
                                      int max_splits) {
    std::vector<std::string> pieces;
    // Walks an offset in place of erasing the front, which gives the same pieces.
    size_t start = 0;
    if (!sep.empty()) {
        size_t pos;
        // A negative max_splits is never counted down and so never stops the loop. With a limit of
        // 1, "a,b,c" gives "a" and "b,c"; a split whose piece is dropped still uses up the limit.
        while (max_splits != 0 && (pos = s.find(sep, start)) != std::string::npos) {
            add_piece(pieces, s.substr(start, pos - start), trim, keep_empty);
            start = pos + sep.size();
            if (max_splits > 0)
                --max_splits;
        }
    }
    // An empty s gives no pieces at all, even with keep_empty.
    if (start < s.size())
        add_piece(pieces, s.substr(start), trim, keep_empty);
    return pieces;
}

std::string format_to_string(const char* fmt, ...) {
    char buffer[format_buffer_size];
    va_list args;
    va_start(args, fmt);
    // A cut result returns the length it would have needed, not an error, so only a negative
    // return yields the empty text.
    const int written = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    if (written < 0)
        return std::string();
    return std::string(buffer);
}

int leading_int(const char* text) {
    // strtoll holds numbers beyond a long long at its ends, so the two tests below still clamp
    // them the right way.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}
