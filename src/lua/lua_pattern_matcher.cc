/*
 * Matches one pattern against one subject by backtracking and counts its work in lua_match_state.
 * lua_pattern_match enters match_item, which loops over simple items and hands captures and
 * repetitions to helpers that call lua_pattern_match again for the rest of the pattern. A null
 * result means that this path failed and an earlier choice may be tried; a broken pattern or a
 * spent budget raises a Lua error instead. begin_lua_match must come first. The budget and the
 * capture level carry over between matches on the same state, as lua_pattern_match resets neither.
 */
#include "lua/lua_pattern_matcher.h"

#include <cctype>
#include <cstring>

#include <lua.hpp>

#include "lua/lua_state_manager.h"

namespace {

constexpr char escape = '%';
// Both marks are negative, so neither can be mistaken for a real capture length, which is zero or
// more.
constexpr std::ptrdiff_t capture_unfinished = -1;
constexpr std::ptrdiff_t capture_position = -2;

void begin_budget(lua_match_state& ms, std::size_t subject_length) {
    // A subject of 1000 bytes gets 1000000 + 64 * 1000 = 1064000 steps.
    ms.steps_left = lua_pattern_base_steps + lua_pattern_steps_per_byte * static_cast<long long>(subject_length);
}

// Takes steps from the match's own budget, then saves them up for the interpreter's budget, which
// is charged only once a whole chunk has gathered. Using the last step is allowed; going below
// zero raises the error.
void spend(lua_match_state& ms, long long steps = 1) {
    ms.steps_left -= steps;
    if (ms.steps_left < 0)
        luaL_error(ms.ls, "%s", lua_pattern_budget_error);
    ms.steps_uncharged += steps;
    if (ms.steps_uncharged >= lua_pattern_charge_chunk)
        charge_lua_match(ms);
}

// The ctype functions are undefined for negative values other than EOF, and bracket ranges compare
// bytes as 0 to 255, so a plain char has to pass through here first.
unsigned char uchar(char c) {
    return static_cast<unsigned char>(c);
}

// Turns the digit of a back reference into an index: '1' gives 0, while '0' gives -1 and is
// refused. A capture that is still open, as in "(a%1)", is refused too, since it has no length
// yet.
int check_capture(lua_match_state& ms, int l) {
    l -= '1';
    if (l < 0 || l >= ms.level || ms.captures[l].len == capture_unfinished)
        return luaL_error(ms.ls, "invalid capture index");
    return l;
}

// Searches from the newest capture down, so a ')' closes the innermost open one: in "((a)b)" the
// first ')' closes index 1 and the second index 0.
int capture_to_close(lua_match_state& ms) {
    int level = ms.level;
    for (level--; level >= 0; level--)
        if (ms.captures[level].len == capture_unfinished)
            return level;
    return luaL_error(ms.ls, "invalid pattern capture");
}

// Returns the position just past one single-character item, where a repetition sign may stand: for
// "%a+" that is the '+'. The pattern must end in a zero byte, which is what stops the scan.
const char* class_end(lua_match_state& ms, const char* p) {
    switch (*p++) {
    case escape:
        if (*p == '\0')
            luaL_error(ms.ls, "malformed pattern (ends with '%%')");
        return p + 1;
    case '[':
        if (*p == '^')
            p++;
        // The body runs before the test for ']', so a ']' directly after '[' or "[^" is a member
        // of the set: "[]]" matches a ']'.
        do {
            if (*p == '\0')
                luaL_error(ms.ls, "malformed pattern (missing ']')");
            if (*(p++) == escape && *p != '\0')
                p++;
        } while (*p != ']');
        return p + 1;
    default:
        return p;
    }
}

bool match_class(int c, int cl) {
    bool res;
    switch (std::tolower(cl)) {
    case 'a': res = std::isalpha(c); break;
    case 'c': res = std::iscntrl(c); break;
    case 'd': res = std::isdigit(c); break;
    case 'l': res = std::islower(c); break;
    case 'p': res = std::ispunct(c); break;
    case 's': res = std::isspace(c); break;
    case 'u': res = std::isupper(c); break;
    case 'w': res = std::isalnum(c); break;
    case 'x': res = std::isxdigit(c); break;
    case 'z': res = c == 0; break;
    // A character that names no class stands for itself, which is how "%." matches a dot.
    default: return cl == c;
    }
    // An upper-case letter negates its class: "%D" matches whatever "%d" does not.
    return std::isupper(cl) ? !res : res;
}

// p at '[', ec at the closing ']'.
bool match_bracket_class(int c, const char* p, const char* ec) {
    bool sig = true;
    if (*(p + 1) == '^') {
        sig = false;
        p++;
    }
    while (++p < ec) {
        if (*p == escape) {
            p++;
            // The class counts as one member of the set, so a hit returns sig, which is already
            // false for a "[^" set.
            if (match_class(c, uchar(*p)))
                return sig;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if (uchar(*(p - 2)) <= c && c <= uchar(*p))
                return sig;
        } else if (uchar(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

// The caller must have checked that a subject character exists. ep is what class_end returned for
// p, so ep - 1 is the closing ']' of a set.
bool single_match(int c, const char* p, const char* ep) {
    switch (*p) {
    case '.': return true;
    case escape: return match_class(c, uchar(*(p + 1)));
    case '[': return match_bracket_class(c, p, ep - 1);
    default: return uchar(*p) == c;
    }
}

const char* match_balance(lua_match_state& ms, const char* s, const char* p) {
    if (*p == '\0' || *(p + 1) == '\0')
        luaL_error(ms.ls, "unbalanced pattern");
    if (s >= ms.src_end || *s != *p)
        return nullptr;
    const char b = *p;
    const char e = *(p + 1);
    int open = 1;
    while (++s < ms.src_end) {
        spend(ms);
        // The closing character is tested first, so with two equal delimiters, as in "%bxx", the
        // next 'x' ends the match instead of nesting.
        if (*s == e) {
            if (--open == 0)
                return s + 1;
        } else if (*s == b) {
            open++;
        }
    }
    return nullptr;
}

// Takes as many characters as it can, then gives them back one at a time until the rest matches.
// For "a*ab" on "aaab", i reaches 3, the rest "ab" fails there and succeeds at i = 2.
const char* max_expand(lua_match_state& ms, const char* s, const char* p, const char* ep) {
    std::ptrdiff_t i = 0;
    while (s + i < ms.src_end && single_match(uchar(*(s + i)), p, ep)) {
        spend(ms);
        i++;
    }
    while (i >= 0) {
        if (const char* res = lua_pattern_match(ms, s + i, ep + 1))
            return res;
        i--;
    }
    return nullptr;
}

// Tries the rest of the pattern first and takes one more character only after a failure, so the
// shortest repetition wins. The steps are paid in lua_pattern_match.
const char* min_expand(lua_match_state& ms, const char* s, const char* p, const char* ep) {
    for (;;) {
        if (const char* res = lua_pattern_match(ms, s, ep + 1))
            return res;
        if (s < ms.src_end && single_match(uchar(*s), p, ep))
            s++;
        else
            return nullptr;
    }
}

const char* start_capture(lua_match_state& ms, const char* s, const char* p, std::ptrdiff_t what) {
    if (ms.level >= lua_pattern_max_captures)
        luaL_error(ms.ls, "too many captures");
    ms.captures[ms.level].init = s;
    ms.captures[ms.level].len = what;
    ms.level++;
    const char* res = lua_pattern_match(ms, s, p);
    // A failed path must drop its capture, or the next alternative would number its captures
    // wrongly.
    if (!res)
        ms.level--;
    return res;
}

const char* end_capture(lua_match_state& ms, const char* s, const char* p) {
    const int l = capture_to_close(ms);
    ms.captures[l].len = s - ms.captures[l].init;
    const char* res = lua_pattern_match(ms, s, p);
    // Opens the capture again, so that another path can close it at a different place.
    if (!res)
        ms.captures[l].len = capture_unfinished;
    return res;
}

const char* match_capture(lua_match_state& ms, const char* s, int l) {
    l = check_capture(ms, l);
    const std::size_t len = static_cast<std::size_t>(ms.captures[l].len);
    // Paid before the comparison, because a long capture makes a single back reference costly.
    spend(ms, static_cast<long long>(len));
    if (static_cast<std::size_t>(ms.src_end - s) >= len && std::memcmp(ms.captures[l].init, s, len) == 0)
        return s + len;
    return nullptr;
}

// Lua's rules for one pattern item and the rest of the pattern after it.
const char* match_item(lua_match_state& ms, const char* s, const char* p) {
    // Simple items advance s and p and go round again without recursion, so a long plain pattern
    // uses no depth. A '^' has no special meaning here and matches itself.
    for (;;) {
        spend(ms);
        switch (*p) {
        case '(':
            if (*(p + 1) == ')')
                return start_capture(ms, s, p + 2, capture_position);
            return start_capture(ms, s, p + 1, capture_unfinished);
        case ')':
            return end_capture(ms, s, p + 1);
        case escape:
            if (*(p + 1) == 'b') {
                s = match_balance(ms, s, p + 2);
                if (!s)
                    return nullptr;
                // Skips '%', 'b' and the two delimiters.
                p += 4;
                continue;
            }
            if (*(p + 1) == 'f') {
                p += 2;
                if (*p != '[')
                    luaL_error(ms.ls, "missing '[' after '%%f' in pattern");
                const char* ep = class_end(ms, p);
                // Both ends of the subject count as a zero byte, so "%f[%w]" matches before the
                // first letter of "ab".
                const char previous = s == ms.src_init ? '\0' : *(s - 1);
                const char current = s < ms.src_end ? *s : '\0';
                if (!match_bracket_class(uchar(previous), p, ep - 1) && match_bracket_class(uchar(current), p, ep - 1)) {
                    p = ep;
                    continue;
                }
                return nullptr;
            }
            if (std::isdigit(uchar(*(p + 1)))) {
                s = match_capture(ms, s, uchar(*(p + 1)));
                if (!s)
                    return nullptr;
                p += 2;
                continue;
            }
            break;
        case '\0':
            return s;
        case '$':
            // Only a '$' at the very end of the pattern is an anchor; elsewhere it is an ordinary
            // character.
            if (*(p + 1) == '\0')
                return s == ms.src_end ? s : nullptr;
            break;
        default:
            break;
        }
        const char* ep = class_end(ms, p);
        // At the end of the subject m is false, but '?', '*' and '-' can still match nothing
        // there.
        const bool m = s < ms.src_end && single_match(uchar(*s), p, ep);
        switch (*ep) {
        case '?':
            // Tries with the character first; if the rest then fails, the loop goes on without it.
            if (m) {
                if (const char* res = lua_pattern_match(ms, s + 1, ep + 1))
                    return res;
            }
            p = ep + 1;
            continue;
        case '*':
            return max_expand(ms, s, p, ep);
        case '+':
            return m ? max_expand(ms, s + 1, p, ep) : nullptr;
        case '-':
            return min_expand(ms, s, p, ep);
        default:
            if (!m)
                return nullptr;
            s++;
            p = ep;
            continue;
        }
    }
}

}  // namespace

const char* lua_pattern_match(lua_match_state& ms, const char* s, const char* p) {
    spend(ms);
    // Counts nested calls, not pattern length. An error skips the decrement below, so the state
    // needs begin_lua_match before it is used again.
    if (++ms.depth > lua_pattern_depth_limit)
        luaL_error(ms.ls, "%s", lua_pattern_budget_error);
    const char* res = match_item(ms, s, p);
    --ms.depth;
    return res;
}

void push_lua_capture(lua_match_state& ms, int i, const char* s, const char* e) {
    if (i >= ms.level) {
        if (i == 0)
            lua_pushlstring(ms.ls, s, static_cast<std::size_t>(e - s));
        else
            luaL_error(ms.ls, "invalid capture index");
        return;
    }
    const std::ptrdiff_t l = ms.captures[i].len;
    if (l == capture_unfinished)
        luaL_error(ms.ls, "unfinished capture");
    // Positions count from 1: a "()" at the start of the subject pushes 1.
    if (l == capture_position)
        lua_pushinteger(ms.ls, ms.captures[i].init - ms.src_init + 1);
    else
        lua_pushlstring(ms.ls, ms.captures[i].init, static_cast<std::size_t>(l));
}

int push_lua_captures(lua_match_state& ms, const char* s, const char* e) {
    const int levels = ms.level == 0 && s ? 1 : ms.level;
    luaL_checkstack(ms.ls, levels, "too many captures");
    for (int i = 0; i < levels; i++)
        push_lua_capture(ms, i, s, e);
    return levels;
}

void begin_lua_match(lua_match_state& ms, lua_State* ls, const char* s, std::size_t length) {
    ms.ls = ls;
    ms.src_init = s;
    ms.src_end = s + length;
    ms.level = 0;
    ms.depth = 0;
    ms.steps_uncharged = 0;
    begin_budget(ms, length);
}

void charge_lua_match(lua_match_state& ms) {
    const long long steps = ms.steps_uncharged;
    // Cleared before the charge, so an error raised by it cannot leave the same steps to be
    // charged twice.
    ms.steps_uncharged = 0;
    lua_charge_work(ms.ls, steps / lua_pattern_steps_per_instruction);
}

// A plain search whose comparisons are paid for.

const char* lua_find_plain(lua_match_state& ms, const char* s, std::size_t l1, const char* p, std::size_t l2) {
    if (l2 == 0)
        return s;
    if (l2 > l1)
        return nullptr;
    // The last start that leaves room for p: with l1 = 10 and l2 = 3 it is s + 7, so the first
    // memchr looks at 8 bytes. l2 > l1 was ruled out above, so the subtraction cannot wrap.
    const char* const last = s + (l1 - l2);
    while (s <= last) {
        const void* found = std::memchr(s, *p, static_cast<std::size_t>(last - s) + 1);
        if (!found)
            return nullptr;
        s = static_cast<const char*>(found);
        // Each candidate costs the full l2, even if the comparison stops early.
        spend(ms, static_cast<long long>(l2));
        if (std::memcmp(s + 1, p + 1, l2 - 1) == 0)
            return s;
        s++;
    }
    return nullptr;
}
