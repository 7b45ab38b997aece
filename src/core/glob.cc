#include "core/glob.h"

#include <string>

namespace {

struct compiled_glob {
    std::string text;
    bool ignore_case;
};

struct glob_token {
    enum kind_type { literal, any_one, any_run } kind;
    char ch;
    int width;
};

char fold(char c, bool ignore_case) {
    return ignore_case && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The token at p, which must not be the terminating NUL. A backslash makes the next
// character literal unless it is the last one, when it stands for itself.
glob_token read_token(const char* p, bool ignore_case) {
    if (p[0] == '\\' && p[1] != '\0')
        return {glob_token::literal, fold(p[1], ignore_case), 2};
    if (p[0] == '*')
        return {glob_token::any_run, '*', 1};
    if (p[0] == '?')
        return {glob_token::any_one, '?', 1};
    return {glob_token::literal, fold(p[0], ignore_case), 1};
}

}  // namespace

void* compile_pattern(const char* pattern, bool ignore_case) {
    if (!pattern)
        return nullptr;
    return new compiled_glob{std::string("*") + pattern + "*", ignore_case};
}

// Matches the whole text against the whole pattern. Only the most recent star ever
// needs to swallow another character, so one resume point replaces the recursion:
// the same answers, without allocating, in time bounded by pattern times text length.
bool pattern_match(void* compiled, const char* text, int /*length*/) {
    if (!compiled)
        return false;
    const auto& glob = *static_cast<const compiled_glob*>(compiled);
    const char* const pattern = glob.text.c_str();
    const bool ignore_case = glob.ignore_case;
    if (!text)
        text = "";

    const char* p = pattern;
    const char* t = text;
    const char* star_rest = nullptr;  // the pattern behind the most recent star
    const char* star_text = nullptr;  // where that star's run currently ends

    for (;;) {
        if (*p != '\0') {
            const glob_token token = read_token(p, ignore_case);
            if (token.kind == glob_token::any_run) {
                p += token.width;
                if (*p == '\0')
                    return true;
                star_rest = p;
                star_text = t;
                continue;
            }
            if (*t != '\0' && (token.kind == glob_token::any_one || token.ch == fold(*t, ignore_case))) {
                p += token.width;
                ++t;
                continue;
            }
        } else if (*t == '\0') {
            return true;
        }
        if (!star_rest || *star_text == '\0')
            return false;
        p = star_rest;
        t = ++star_text;
    }
}

void free_compiled_pattern(void* compiled) {
    delete static_cast<compiled_glob*>(compiled);
}
