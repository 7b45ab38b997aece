#include "lua/lua_bounded_strings.h"

#include <cctype>
#include <cstring>

#include <lua.hpp>

// Everything here is plain data: Lua errors unwind these frames without destructors.
namespace {

constexpr char escape = '%';
constexpr const char* specials = "^$*+?.([%-";
constexpr int max_captures = 32;
constexpr std::ptrdiff_t capture_unfinished = -1;
constexpr std::ptrdiff_t capture_position = -2;

struct capture {
    const char* init;
    std::ptrdiff_t len;
};

struct match_state {
    lua_State* ls;
    const char* src_init;
    const char* src_end;
    int level;
    int depth;
    long long steps_left;
    capture captures[max_captures];
};

void begin_budget(match_state& ms, std::size_t subject_length) {
    ms.steps_left = lua_pattern_base_steps + lua_pattern_steps_per_byte * static_cast<long long>(subject_length);
}

void spend(match_state& ms, long long steps = 1) {
    ms.steps_left -= steps;
    if (ms.steps_left < 0)
        luaL_error(ms.ls, "%s", lua_pattern_budget_error);
}

unsigned char uchar(char c) {
    return static_cast<unsigned char>(c);
}

std::ptrdiff_t relative_position(lua_Integer position, std::size_t length) {
    if (position < 0)
        position += static_cast<lua_Integer>(length) + 1;
    return position >= 0 ? static_cast<std::ptrdiff_t>(position) : 0;
}

int check_capture(match_state& ms, int l) {
    l -= '1';
    if (l < 0 || l >= ms.level || ms.captures[l].len == capture_unfinished)
        return luaL_error(ms.ls, "invalid capture index");
    return l;
}

int capture_to_close(match_state& ms) {
    int level = ms.level;
    for (level--; level >= 0; level--)
        if (ms.captures[level].len == capture_unfinished)
            return level;
    return luaL_error(ms.ls, "invalid pattern capture");
}

const char* class_end(match_state& ms, const char* p) {
    switch (*p++) {
    case escape:
        if (*p == '\0')
            luaL_error(ms.ls, "malformed pattern (ends with '%%')");
        return p + 1;
    case '[':
        if (*p == '^')
            p++;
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
    default: return cl == c;
    }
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

bool single_match(int c, const char* p, const char* ep) {
    switch (*p) {
    case '.': return true;
    case escape: return match_class(c, uchar(*(p + 1)));
    case '[': return match_bracket_class(c, p, ep - 1);
    default: return uchar(*p) == c;
    }
}

const char* match(match_state& ms, const char* s, const char* p);

const char* match_balance(match_state& ms, const char* s, const char* p) {
    if (*p == '\0' || *(p + 1) == '\0')
        luaL_error(ms.ls, "unbalanced pattern");
    if (s >= ms.src_end || *s != *p)
        return nullptr;
    const char b = *p;
    const char e = *(p + 1);
    int open = 1;
    while (++s < ms.src_end) {
        spend(ms);
        if (*s == e) {
            if (--open == 0)
                return s + 1;
        } else if (*s == b) {
            open++;
        }
    }
    return nullptr;
}

const char* max_expand(match_state& ms, const char* s, const char* p, const char* ep) {
    std::ptrdiff_t i = 0;
    while (s + i < ms.src_end && single_match(uchar(*(s + i)), p, ep)) {
        spend(ms);
        i++;
    }
    while (i >= 0) {
        if (const char* res = match(ms, s + i, ep + 1))
            return res;
        i--;
    }
    return nullptr;
}

const char* min_expand(match_state& ms, const char* s, const char* p, const char* ep) {
    for (;;) {
        if (const char* res = match(ms, s, ep + 1))
            return res;
        if (s < ms.src_end && single_match(uchar(*s), p, ep))
            s++;
        else
            return nullptr;
    }
}

const char* start_capture(match_state& ms, const char* s, const char* p, std::ptrdiff_t what) {
    if (ms.level >= max_captures)
        luaL_error(ms.ls, "too many captures");
    ms.captures[ms.level].init = s;
    ms.captures[ms.level].len = what;
    ms.level++;
    const char* res = match(ms, s, p);
    if (!res)
        ms.level--;
    return res;
}

const char* end_capture(match_state& ms, const char* s, const char* p) {
    const int l = capture_to_close(ms);
    ms.captures[l].len = s - ms.captures[l].init;
    const char* res = match(ms, s, p);
    if (!res)
        ms.captures[l].len = capture_unfinished;
    return res;
}

const char* match_capture(match_state& ms, const char* s, int l) {
    l = check_capture(ms, l);
    const std::size_t len = static_cast<std::size_t>(ms.captures[l].len);
    spend(ms, static_cast<long long>(len));
    if (static_cast<std::size_t>(ms.src_end - s) >= len && std::memcmp(ms.captures[l].init, s, len) == 0)
        return s + len;
    return nullptr;
}

const char* match_item(match_state& ms, const char* s, const char* p);

const char* match(match_state& ms, const char* s, const char* p) {
    spend(ms);
    if (++ms.depth > lua_pattern_depth_limit)
        luaL_error(ms.ls, "%s", lua_pattern_budget_error);
    const char* res = match_item(ms, s, p);
    --ms.depth;
    return res;
}

// Lua's rules for one pattern item and the rest of the pattern after it.
const char* match_item(match_state& ms, const char* s, const char* p) {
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
                p += 4;
                continue;
            }
            if (*(p + 1) == 'f') {
                p += 2;
                if (*p != '[')
                    luaL_error(ms.ls, "missing '[' after '%%f' in pattern");
                const char* ep = class_end(ms, p);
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
            if (*(p + 1) == '\0')
                return s == ms.src_end ? s : nullptr;
            break;
        default:
            break;
        }
        const char* ep = class_end(ms, p);
        const bool m = s < ms.src_end && single_match(uchar(*s), p, ep);
        switch (*ep) {
        case '?':
            if (m) {
                if (const char* res = match(ms, s + 1, ep + 1))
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

void push_one_capture(match_state& ms, int i, const char* s, const char* e) {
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
    if (l == capture_position)
        lua_pushinteger(ms.ls, ms.captures[i].init - ms.src_init + 1);
    else
        lua_pushlstring(ms.ls, ms.captures[i].init, static_cast<std::size_t>(l));
}

int push_captures(match_state& ms, const char* s, const char* e) {
    const int levels = ms.level == 0 && s ? 1 : ms.level;
    luaL_checkstack(ms.ls, levels, "too many captures");
    for (int i = 0; i < levels; i++)
        push_one_capture(ms, i, s, e);
    return levels;
}

void begin_match(match_state& ms, lua_State* ls, const char* s, std::size_t length) {
    ms.ls = ls;
    ms.src_init = s;
    ms.src_end = s + length;
    ms.level = 0;
    ms.depth = 0;
    begin_budget(ms, length);
}

// A plain search whose comparisons are paid for.
const char* find_plain(match_state& ms, const char* s, std::size_t l1, const char* p, std::size_t l2) {
    if (l2 == 0)
        return s;
    if (l2 > l1)
        return nullptr;
    const char* const last = s + (l1 - l2);
    while (s <= last) {
        const void* found = std::memchr(s, *p, static_cast<std::size_t>(last - s) + 1);
        if (!found)
            return nullptr;
        s = static_cast<const char*>(found);
        spend(ms, static_cast<long long>(l2));
        if (std::memcmp(s + 1, p + 1, l2 - 1) == 0)
            return s;
        s++;
    }
    return nullptr;
}

int find_or_match(lua_State* ls, bool find) {
    std::size_t l1, l2;
    const char* s = luaL_checklstring(ls, 1, &l1);
    const char* p = luaL_checklstring(ls, 2, &l2);
    std::ptrdiff_t init = relative_position(luaL_optinteger(ls, 3, 1), l1) - 1;
    if (init < 0)
        init = 0;
    else if (static_cast<std::size_t>(init) > l1)
        init = static_cast<std::ptrdiff_t>(l1);
    match_state ms;
    begin_match(ms, ls, s, l1);
    if (find && (lua_toboolean(ls, 4) || !std::strpbrk(p, specials))) {
        if (const char* found = find_plain(ms, s + init, l1 - static_cast<std::size_t>(init), p, l2)) {
            lua_pushinteger(ls, found - s + 1);
            lua_pushinteger(ls, static_cast<lua_Integer>(found - s + static_cast<std::ptrdiff_t>(l2)));
            return 2;
        }
    } else {
        const bool anchor = *p == '^';
        if (anchor)
            p++;
        const char* s1 = s + init;
        do {
            ms.level = 0;
            if (const char* res = match(ms, s1, p)) {
                if (find) {
                    lua_pushinteger(ls, s1 - s + 1);
                    lua_pushinteger(ls, res - s);
                    return push_captures(ms, nullptr, nullptr) + 2;
                }
                return push_captures(ms, s1, res);
            }
        } while (s1++ < ms.src_end && !anchor);
    }
    lua_pushnil(ls);
    return 1;
}

int bounded_find(lua_State* ls) {
    return find_or_match(ls, true);
}

int bounded_match(lua_State* ls) {
    return find_or_match(ls, false);
}

int gmatch_step(lua_State* ls) {
    std::size_t length;
    const char* s = lua_tolstring(ls, lua_upvalueindex(1), &length);
    const char* p = lua_tostring(ls, lua_upvalueindex(2));
    match_state ms;
    begin_match(ms, ls, s, length);
    for (const char* src = s + static_cast<std::size_t>(lua_tointeger(ls, lua_upvalueindex(3))); src <= ms.src_end;
         src++) {
        ms.level = 0;
        if (const char* e = match(ms, src, p)) {
            lua_Integer next = e - s;
            if (e == src)
                next++;  // an empty match: go on at least one position
            lua_pushinteger(ls, next);
            lua_replace(ls, lua_upvalueindex(3));
            return push_captures(ms, src, e);
        }
    }
    return 0;
}

int bounded_gmatch(lua_State* ls) {
    luaL_checkstring(ls, 1);
    luaL_checkstring(ls, 2);
    lua_settop(ls, 2);
    lua_pushinteger(ls, 0);
    lua_pushcclosure(ls, gmatch_step, 3);
    return 1;
}

void add_replacement_text(match_state& ms, luaL_Buffer& b, const char* s, const char* e) {
    std::size_t l;
    const char* text = lua_tolstring(ms.ls, 3, &l);
    for (std::size_t i = 0; i < l; i++) {
        if (text[i] != escape) {
            luaL_addchar(&b, text[i]);
            continue;
        }
        i++;
        const char c = i < l ? text[i] : '\0';
        if (!std::isdigit(uchar(c))) {
            luaL_addchar(&b, c);
        } else if (c == '0') {
            luaL_addlstring(&b, s, static_cast<std::size_t>(e - s));
        } else {
            push_one_capture(ms, c - '1', s, e);
            luaL_addvalue(&b);
        }
    }
}

void add_replacement(match_state& ms, luaL_Buffer& b, const char* s, const char* e) {
    lua_State* ls = ms.ls;
    switch (lua_type(ls, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
        add_replacement_text(ms, b, s, e);
        return;
    case LUA_TFUNCTION: {
        lua_pushvalue(ls, 3);
        const int n = push_captures(ms, s, e);
        lua_call(ls, n, 1);
        break;
    }
    case LUA_TTABLE:
        push_one_capture(ms, 0, s, e);
        lua_gettable(ls, 3);
        break;
    }
    if (!lua_toboolean(ls, -1)) {
        lua_pop(ls, 1);
        lua_pushlstring(ls, s, static_cast<std::size_t>(e - s));
    } else if (!lua_isstring(ls, -1)) {
        luaL_error(ls, "invalid replacement value (a %s)", luaL_typename(ls, -1));
    }
    luaL_addvalue(&b);
}

int bounded_gsub(lua_State* ls) {
    std::size_t length;
    const char* src = luaL_checklstring(ls, 1, &length);
    const char* p = luaL_checkstring(ls, 2);
    const int replacement = lua_type(ls, 3);
    const int max_substitutions = luaL_optint(ls, 4, static_cast<int>(length + 1));
    luaL_argcheck(ls,
                  replacement == LUA_TNUMBER || replacement == LUA_TSTRING || replacement == LUA_TFUNCTION ||
                      replacement == LUA_TTABLE,
                  3, "string/function/table expected");
    const bool anchor = *p == '^';
    if (anchor)
        p++;
    luaL_Buffer b;
    luaL_buffinit(ls, &b);
    match_state ms;
    begin_match(ms, ls, src, length);
    int n = 0;
    while (n < max_substitutions) {
        ms.level = 0;
        const char* e = match(ms, src, p);
        if (e) {
            n++;
            add_replacement(ms, b, src, e);
        }
        if (e && e > src)
            src = e;
        else if (src < ms.src_end)
            luaL_addchar(&b, *src++);
        else
            break;
        if (anchor)
            break;
    }
    luaL_addlstring(&b, src, static_cast<std::size_t>(ms.src_end - src));
    luaL_pushresult(&b);
    lua_pushinteger(ls, n);
    return 2;
}

int bounded_rep(lua_State* ls) {
    std::size_t length;
    const char* s = luaL_checklstring(ls, 1, &length);
    const int n = luaL_checkint(ls, 2);
    if (n <= 0 || length == 0) {
        lua_pushliteral(ls, "");
        return 1;
    }
    if (length > lua_string_size_limit / static_cast<std::size_t>(n))
        return luaL_error(ls, "resulting string too large");
    luaL_Buffer b;
    luaL_buffinit(ls, &b);
    for (int i = 0; i < n; ++i)
        luaL_addlstring(&b, s, length);
    luaL_pushresult(&b);
    return 1;
}

}  // namespace

void bound_string_library(lua_State* ls) {
    const luaL_Reg functions[] = {
        {"rep", bounded_rep},       {"find", bounded_find}, {"match", bounded_match},
        {"gmatch", bounded_gmatch}, {"gsub", bounded_gsub}, {nullptr, nullptr},
    };
    lua_getglobal(ls, LUA_STRLIBNAME);
    if (lua_istable(ls, -1)) {
        luaL_openlib(ls, nullptr, functions, 0);
        // The old name of gmatch, where the library still has it.
        lua_getfield(ls, -1, "gfind");
        const bool has_gfind = !lua_isnil(ls, -1);
        lua_pop(ls, 1);
        if (has_gfind) {
            lua_pushcfunction(ls, bounded_gmatch);
            lua_setfield(ls, -2, "gfind");
        }
    }
    lua_pop(ls, 1);
}
