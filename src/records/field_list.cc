/*
 * Keeps the fields of a line twice: a vector of pairs that preserves order and repeated keys, and
 * a map that answers lookups with the last value. Adding a field updates both, while reading a
 * line appends to the pairs and then rebuilds the map. Writing a line uses the pairs alone, so
 * repeated keys are all written. Doubling ":" inside values lets the splitter tell a value's own
 * colon from a separator.
 */
#include "records/field_list.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t field_buffer_size = 500;

// The position of the next separator at or after from: a ":" not followed by another ":"
// (a "::" pair is passed over whole); npos when there is none.
std::string::size_type find_separator(const std::string& line, std::string::size_type from) {
    // In "a::b:c" the pair at 1 and 2 is skipped and 4 is returned. In ":::" the first two form
    // the pair and the third is the separator, which is what a value ending in ":" needs.
    for (std::string::size_type i = from; i < line.size(); ++i) {
        if (line[i] != ':')
            continue;
        if (i + 1 < line.size() && line[i + 1] == ':') {
            ++i;
            continue;
        }
        return i;
    }
    return std::string::npos;
}

std::vector<std::string> split_line(const std::string& line) {
    std::vector<std::string> segments;
    std::string::size_type at = 0;
    for (auto sep = find_separator(line, at); sep != std::string::npos; sep = find_separator(line, at)) {
        segments.push_back(line.substr(at, sep - at));
        at = sep + 1;
    }
    // A line ending in a separator leaves nothing here, so no empty last segment is added.
    if (at < line.size())
        segments.push_back(line.substr(at));
    return segments;
}

// Keeps the first colon of a pair and steps over the second: "a::b" becomes "a:b" and "::::"
// becomes "::".
std::string unescape(const std::string& value) {
    std::string text;
    for (std::string::size_type i = 0; i < value.size(); ++i) {
        text += value[i];
        if (value[i] == ':' && i + 1 < value.size() && value[i + 1] == ':')
            ++i;
    }
    return text;
}

std::string escape(const std::string& value) {
    std::string text;
    for (const char c : value) {
        if (c == '\n' || c == '\r')
            continue;
        text += c;
        if (c == ':')
            text += ':';
    }
    return text;
}

}  // namespace

void field_list::add(const std::string& key, const char* format, ...) {
    char buffer[field_buffer_size];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    pairs.emplace_back(key, buffer);
    index[key] = buffer;
}

std::string field_list::get_text(const std::string& key) const {
    const auto it = index.find(key);
    return it == index.end() ? std::string() : it->second;
}

long field_list::get_long(const std::string& key) const {
    return std::strtol(get_text(key).c_str(), nullptr, 10);
}

int field_list::get_int(const std::string& key) const {
    const long value = get_long(key);
    // The number is parsed as a long and then clamped, so "3000000000" gives INT_MAX rather than a
    // wrapped negative.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string field_list::to_line() const {
    std::string line;
    for (const auto& [key, value] : pairs) {
        const std::string escaped = escape(value);
        // Tests the escaped text, so a value made of line breaks alone is left out too.
        if (escaped.empty())
            continue;
        if (!line.empty())
            line += ':';
        // The key is written unescaped, so it must contain no ":" or "=" if from_line is to read
        // the same pair back.
        line += key + "=" + escaped;
    }
    return line;
}

void field_list::from_line(const std::string& line) {
    for (const std::string& segment : split_line(line)) {
        // Later "=" signs stay in the value: "a=b=c" gives key "a" and value "b=c".
        const auto equals = segment.find('=');
        if (equals == std::string::npos)
            continue;
        pairs.emplace_back(segment.substr(0, equals), unescape(segment.substr(equals + 1)));
    }
    rebuild_index();
}

void field_list::rebuild_index() {
    index.clear();
    for (const auto& [key, value] : pairs)
        index[key] = value;
}
