/*
 * Filters and joins text for file names and command lines, one character or one separator at a
 * time.
 */
#include "core/file_name_text.h"

#include <cstring>
#include <string_view>

static constexpr std::string_view unsafe_filename_chars = " .&`\"'|;{}()[]<>*%$#@!~?/\\";

static bool is_control_char(char c) {
    // Where char is signed, bytes from 0x80 up would compare below 0x20 and be stripped as control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

std::string strip_unsafe_filename_chars(const std::string& s) {
    std::string clean;
    clean.reserve(s.size());
    for (const char c : s)
        if (!is_control_char(c) && unsafe_filename_chars.find(c) == std::string_view::npos)
            clean += c;
    return clean;
}

bool text_is_shell_safe(const char* s) {
    return !s || std::strpbrk(s, "\\`$*?|><&\n!") == nullptr;
}

std::string join_path(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir.back() == '/')
        return dir + name;
    return dir + '/' + name;
}
