/*
 * Takes tags and prefixed values out of a line, changing the caller's string, so each call works
 * on what earlier calls left. strip_number_tag relies on extract_tag_value for the search and
 * removal and only converts the text it gets back. A successful removal ends with a trim of the
 * whole line.
 */
#include "core/tag_words.h"

#include "core/string_util.h"

bool strip_tag(std::string& s, const std::string& tag, bool nospace) {
    if (s == tag) {
        s.clear();
        return true;
    }
    if (nospace) {
        const size_t pos = s.find(tag);
        if (pos == std::string::npos)
            return false;
        s.erase(pos, tag.size());
        strip_whitespace(s);
        return true;
    }
    size_t pos;
    // Only one of the two spaces goes with the tag, so its neighbours stay apart: "a tag b"
    // becomes "a b".
    if ((pos = s.find(" " + tag + " ")) != std::string::npos)
        s.erase(pos, tag.size() + 1);
    else if ((pos = s.find(tag + " ")) != std::string::npos)
        s.erase(pos, tag.size() + 1);
    else if ((pos = s.find(" " + tag)) != std::string::npos)
        s.erase(pos, tag.size() + 1);
    else
        return false;
    strip_whitespace(s);
    return true;
}

std::string extract_tag_value(std::string& s, const std::string& prefix) {
    const size_t pos = s.find(prefix);
    if (pos == std::string::npos)
        return std::string();
    const size_t value_start = pos + prefix.size();
    // The value ends at the first space behind the prefix, so a prefix that itself
    // holds a space still yields the text that follows it.
    const size_t space = s.find(' ', value_start);
    const size_t value_end = space == std::string::npos ? s.size() : space;
    std::string value = s.substr(value_start, value_end - value_start);
    // The space behind the value goes too: with prefix "q:", "x q:5 y" gives "5" and leaves "x y".
    s.erase(pos, (space == std::string::npos ? value_end : value_end + 1) - pos);
    strip_whitespace(s);
    return value;
}

int strip_number_tag(std::string& s, const std::string& prefix) {
    const std::string value = extract_tag_value(s, prefix);
    // A prefix with no value behind it has already been removed from s by now.
    if (value.empty())
        return TAG_UNFOUND;
    return leading_int(value.c_str());
}
