/*
 * Cuts the text into tokens by longest match. At each position next() lets the rules of the
 * current mode, and in some modes the initial rules too, offer candidates; the winner says how far
 * to advance, which token to return, which mode follows and how the text is trimmed. Ties go to
 * the candidate offered first, so the order of rules is part of the grammar. The position, line
 * count, mode and line-start flag carry over between calls, and set_input resets them together.
 */
#include "leveldesign/des_lexer.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/string_util.h"

namespace {

// Indexed by token - DEFAULT_DEPTH, so the order must be that of des_token: token 259 gives index
// 1, "SHUFFLE".
constexpr const char* token_names[] = {
    "DEFAULT_DEPTH", "SHUFFLE", "SUBST",    "TAGS",    "KFEAT",        "KITEM",     "KMONS",   "NAME",
    "DEPTH",         "ORIENT",  "PLACE",    "CHANCE",  "MONS",         "ITEM",      "MARKER",  "COLOUR",
    "PRELUDE",       "MAIN",    "VALIDATE", "VETO",    "NSUBST",       "WELCOME",   "COMMA",   "INTEGER",
    "CHARACTER",     "STRING",  "MAP_LINE", "MONSTER_NAME", "ITEM_INFO", "LUA_LINE",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(sizeof token_names / sizeof token_names[0] == LUA_LINE - DEFAULT_DEPTH + 1);

// A directive word, its token and the mode that reads what follows it. Here mode -1 means back to
// the initial mode, whereas in a match it means the mode stays.
struct keyword {
    const char* text;
    int token;
    int mode;
};

constexpr keyword keywords[] = {
    {"NAME:", NAME, MODE_ARGUMENT},         {"default-depth:", DEFAULT_DEPTH, MODE_ARGUMENT},
    {"DEPTH:", DEPTH, MODE_ARGUMENT},       {"ORIENT:", ORIENT, MODE_ARGUMENT},
    {"PLACE:", PLACE, MODE_ARGUMENT},       {"WELCOME:", WELCOME, MODE_ARGUMENT},
    {"CHANCE:", CHANCE, -1},                {"WEIGHT:", CHANCE, -1},
    {"FLAGS:", TAGS, MODE_TAG_LIST},        {"TAGS:", TAGS, MODE_TAG_LIST},
    {"SUBST:", SUBST, MODE_SPEC_LIST},      {"NSUBST:", NSUBST, MODE_SPEC_LIST},
    {"COLOUR:", COLOUR, MODE_SPEC_LIST},    {"MONS:", MONS, MODE_MONSTER_LIST},
    {"ITEM:", ITEM, MODE_SPEC_LIST},        {"MARKER:", MARKER, MODE_MARKER_TEXT},
    {"SHUFFLE:", SHUFFLE, MODE_SPEC_LIST},  {"KFEAT:", KFEAT, MODE_ARGUMENT},
    {"KITEM:", KITEM, MODE_ARGUMENT},       {"KMONS:", KMONS, MODE_ARGUMENT},
};

// The Lua blocks a word at the start of a line opens.
struct block_opener {
    // Matches only when "{{" follows on the same line, with optional blanks between.
    const char* word;
    int token;
};

constexpr block_opener block_openers[] = {
    {"prelude", PRELUDE}, {"lua", MAIN}, {"validate", VALIDATE}, {"veto", VETO},
};

// How a token's text comes from its match.
enum text_rule_kind : int { TEXT_AS_MATCHED, TEXT_TRIMMED, TEXT_LUA_CLOSE, TEXT_MARKER_CONTINUED };

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

const char* des_token_name(int token) {
    if (token == TOKEN_END)
        return "$end";
    if (token >= DEFAULT_DEPTH && token <= LUA_LINE)
        return token_names[token - DEFAULT_DEPTH];
    return "$undefined";
}

// Must be called before each new text; a mode left over from the last one would otherwise read the
// first line by the wrong rules.
void des_lexer::set_input(std::string content) {
    input = replace_all(std::move(content), "\r\n", "\n");
    pos = 0;
    line = 1;
    mode = MODE_INITIAL;
    line_start = true;
}

namespace {

// Helpers over the input from a position.
struct scan {
    // Refers to the lexer's input without copying it, so a scan is good only while that string is
    // unchanged.
    const std::string& s;

    // Past the end this gives '\0', so rules can test for a given character without a bounds
    // check.
    char at(std::size_t p) const { return p < s.size() ? s[p] : '\0'; }
    bool end_of_line(std::size_t p) const { return p >= s.size() || s[p] == '\n'; }
    std::size_t blanks(std::size_t p) const {
        while (p < s.size() && is_blank(s[p]))
            ++p;
        return p;
    }
    std::size_t spaces(std::size_t p) const {
        while (p < s.size() && s[p] == ' ')
            ++p;
        return p;
    }
    std::size_t line_end(std::size_t p) const {
        const std::size_t n = s.find('\n', p);
        return n == std::string::npos ? s.size() : n;
    }
    // p may equal the size but not exceed it, as compare throws beyond that; a text cut short by
    // the end of the input simply does not match.
    bool has(std::size_t p, const char* text) const { return s.compare(p, std::char_traits<char>::length(text), text) == 0; }
    // An optional carriage return and a newline at p: the position after them, or 0.
    std::size_t newline(std::size_t p) const {
        // A carriage return without a newline after it gives 0, which cannot be a real result,
        // since a match ends at 1 or later.
        if (at(p) == '\r')
            ++p;
        return at(p) == '\n' ? p + 1 : 0;
    }
    // The longest run from p, at least min long, of characters outside stop whose first and
    // last are not blank; 0 when there is none.
    std::size_t trimmed_run(std::size_t p, const char* stop, std::size_t min) const {
        if (p >= s.size() || is_blank(s[p]))
            return 0;
        std::size_t q = p;
        std::size_t last_good = p;
        while (q < s.size() && !std::char_traits<char>::find(stop, std::char_traits<char>::length(stop), s[q])) {
            // Blanks move q but not last_good, so inner blanks are kept and trailing ones dropped:
            // "a b  " gives 3, and "x " with min 2 gives 0.
            if (!is_blank(s[q]))
                last_good = q + 1;
            ++q;
        }
        return last_good - p >= min ? last_good - p : 0;
    }
};

}  // namespace

void des_lexer::consider(match& best, const match& candidate) const {
    // Strictly longer, so the earlier of two equal matches stays and a zero length never wins.
    if (candidate.length > best.length)
        best = candidate;
}

// In these modes directives, comments and numbers are still recognised beside the mode's own
// rules; the other modes shut them out.
bool des_lexer::inclusive() const {
    return mode == MODE_ARGUMENT || mode == MODE_MONSTER_LIST || mode == MODE_TAG_LIST;
}

void des_lexer::initial_rules(match& best) const {
    const scan sc{input};
    const std::size_t p = pos;
    if (line_start) {
        // Leading blanks are part of these matches, because consuming them separately would clear
        // line_start and the rules below would no longer apply.
        const std::size_t q = sc.blanks(p);
        if (sc.at(q) == '#')
            consider(best, {sc.line_end(q) - p, -1, -1, 0});
        // MAP must stand in the first column with only blanks after it. The newline is left for
        // map_text_rules, which drops it, so the first map row begins at a line start.
        if (sc.has(p, "MAP")) {
            const std::size_t r = sc.blanks(p + 3);
            if (sc.end_of_line(r))
                consider(best, {r - p, -1, MODE_MAP_TEXT, 0});
        }
        if (sc.at(q) == ':')
            consider(best, {q + 1 - p, MAIN, MODE_LUA_LINE, 0});
        for (const block_opener& opener : block_openers) {
            if (!sc.has(q, opener.word))
                continue;
            const std::size_t r = sc.blanks(q + std::char_traits<char>::length(opener.word));
            if (sc.has(r, "{{"))
                consider(best, {r + 2 - p, opener.token, MODE_LUA_BLOCK, 0});
        }
        if (sc.has(q, "{{"))
            consider(best, {q + 2 - p, MAIN, MODE_LUA_BLOCK, 0});
    }
    // Keywords need no line start. No keyword text is a prefix of another, so the first hit is the
    // only one and the loop can stop.
    for (const keyword& k : keywords) {
        if (sc.has(p, k.text)) {
            consider(best, {std::char_traits<char>::length(k.text), k.token, k.mode == -1 ? MODE_INITIAL : k.mode, 0});
            break;
        }
    }
    if (sc.at(p) == ',')
        consider(best, {1, COMMA, -1, 0});
    std::size_t d = p;
    while (std::isdigit(static_cast<unsigned char>(sc.at(d))))
        ++d;
    // Offered before CHARACTER, so a lone digit, a tie at length 1, is an INTEGER.
    if (d > p)
        consider(best, {d - p, INTEGER, -1, 0});
    if (const std::size_t b = sc.blanks(p); b > p)
        consider(best, {b - p, -1, -1, 0});
    if (const std::size_t n = sc.newline(p))
        consider(best, {n - p, -1, -1, 0});
    // The fallback: together with the newline rule it makes sure that the initial rules match
    // something at every position.
    if (p < input.size() && input[p] != '\n')
        consider(best, {1, CHARACTER, -1, 0});
}

void des_lexer::map_text_rules(match& best) const {
    const scan sc{input};
    const std::size_t p = pos;
    if (line_start) {
        // Offered before MAP_LINE to win the tie on a plain "ENDMAP". "ENDMAPx" is 7 characters
        // against 6 and so remains a map row.
        if (sc.has(p, "ENDMAP"))
            consider(best, {sc.spaces(p + 6) - p, -1, MODE_INITIAL, 0});
        std::size_t q = p;
        while (q < input.size() && input[q] != '\t' && input[q] != '\r' && input[q] != '\n')
            ++q;
        if (q > p)
            consider(best, {q - p, MAP_LINE, -1, TEXT_TRIMMED});
        // An empty row, or one of spaces only, is one longer than its MAP_LINE and comes out as
        // CHARACTER, which the parser rejects.
        if (const std::size_t n = sc.newline(sc.spaces(p)))
            consider(best, {n - p, CHARACTER, -1, 0});
        return;
    }
    if (sc.at(p) == '#')
        consider(best, {1, CHARACTER, -1, 0});
    if (sc.at(p) == ' ' && p + 1 < input.size() && !std::strchr(" \r\n", input[p + 1]))
        consider(best, {2, CHARACTER, -1, 0});
    // The line end after a row or after MAP itself is dropped, and the next row starts at a line
    // start.
    if (const std::size_t n = sc.newline(sc.spaces(p)))
        consider(best, {n - p, -1, -1, 0});
}

void des_lexer::lua_block_rules(match& best) const {
    const scan sc{input};
    const std::size_t p = pos;
    std::size_t q = p;
    while (q < input.size() && input[q] != '\r' && input[q] != '\n')
        ++q;
    // The last "}}" of the line when only blanks follow it.
    std::size_t t = q;
    while (t > p && is_blank(input[t - 1]))
        --t;
    // "}}" closes the block only as the last thing on a line; elsewhere it is ordinary Lua text.
    const bool closes = t - p >= 2 && input.compare(t - 2, 2, "}}") == 0 && sc.end_of_line(q);
    if (closes && t - p == 2)
        consider(best, {q - p, -1, MODE_INITIAL, 0});
    // Has the same length as the plain LUA_LINE below, so it must be offered first or the block
    // would not end. "x = 1 }}" yields the text "x = 1 " and returns to the initial mode.
    if (closes && t - p > 2)
        consider(best, {q - p, LUA_LINE, MODE_INITIAL, TEXT_LUA_CLOSE});
    if (q > p)
        consider(best, {q - p, LUA_LINE, -1, 0});
    if (const std::size_t n = sc.newline(p))
        consider(best, {n - p, -1, -1, 0});
}

void des_lexer::lua_line_rules(match& best) const {
    const scan sc{input};
    const std::size_t p = pos;
    std::size_t q = p;
    while (q < input.size() && input[q] != '\r' && input[q] != '\n')
        ++q;
    if (q > p && sc.end_of_line(q))
        consider(best, {q - p, LUA_LINE, -1, 0});
    // The newline, not the text, ends this mode, so a ':' line gives at most one line of Lua.
    if (const std::size_t n = sc.newline(p))
        consider(best, {n - p, -1, MODE_INITIAL, 0});
}

void des_lexer::argument_rules(match& best) const {
    const scan sc{input};
    // Needs two characters; a single one falls to the initial rules. "12" is as long for INTEGER
    // as for STRING, and STRING wins because it is offered first.
    if (const std::size_t n = sc.trimmed_run(pos, "\r\n", 2))
        consider(best, {n, STRING, MODE_INITIAL, 0});
    // Ties with the newline rule of the initial set, which keeps the mode; being first is what
    // ends the argument.
    if (const std::size_t n = sc.newline(pos))
        consider(best, {n - pos, -1, MODE_INITIAL, 0});
}

void des_lexer::monster_list_rules(match& best) const {
    const scan sc{input};
    std::size_t q = pos;
    while (q < input.size() && (is_blank(input[q]) || input[q] == '\r'))
        ++q;
    if (sc.at(q) == '\n')
        consider(best, {q + 1 - pos, -1, MODE_INITIAL, 0});
    // Inner blanks belong to the name: "orc, big kobold" gives MONSTER_NAME, COMMA, MONSTER_NAME.
    if (const std::size_t n = sc.trimmed_run(pos, ",\r\n", 3))
        consider(best, {n, MONSTER_NAME, -1, 0});
    if (sc.at(pos) == ',')
        consider(best, {1, COMMA, -1, 0});
    if (q > pos)
        consider(best, {q - pos, -1, -1, 0});
}

void des_lexer::tag_list_rules(match& best) const {
    const scan sc{input};
    std::size_t q = pos;
    while (q < input.size() && (std::isalnum(static_cast<unsigned char>(input[q])) || input[q] == '_' || input[q] == '-'))
        ++q;
    // Each word is its own STRING. A keyword with its colon is one character longer than the bare
    // word, so "TAGS:" still reads as a directive here.
    if (q > pos)
        consider(best, {q - pos, STRING, -1, 0});
    if (const std::size_t b = sc.blanks(pos); b > pos)
        consider(best, {b - pos, -1, -1, 0});
    if (const std::size_t n = sc.newline(pos))
        consider(best, {n - pos, -1, MODE_INITIAL, 0});
}

void des_lexer::spec_list_rules(match& best) const {
    const scan sc{input};
    if (const std::size_t n = sc.trimmed_run(pos, ",\r\n", 2))
        consider(best, {n, ITEM_INFO, -1, 0});
    const char c = sc.at(pos);
    // Covers the one-character item that the run above, with its minimum of 2, leaves out.
    if (pos < input.size() && !std::strchr(", \t\r\n", c))
        consider(best, {1, ITEM_INFO, -1, 0});
    if (c == ',')
        consider(best, {1, COMMA, -1, 0});
    if (const std::size_t b = sc.blanks(pos); b > pos)
        consider(best, {b - pos, -1, -1, 0});
    // Takes trailing blanks and the newline together, which beats the blanks alone and ends the
    // list.
    if (const std::size_t n = sc.newline(sc.blanks(pos)))
        consider(best, {n - pos, -1, MODE_INITIAL, 0});
}

void des_lexer::marker_text_rules(match& best) const {
    const scan sc{input};
    const std::size_t q = sc.line_end(pos);
    std::size_t t = q;
    while (t > pos && is_blank(input[t - 1]))
        --t;
    // Keeps the mode, so the next line is read as marker text too. It is as long as the plain rule
    // below and must come first.
    if (t > pos && input[t - 1] == '\\')
        consider(best, {q - pos, STRING, -1, TEXT_MARKER_CONTINUED});
    if (q > pos)
        consider(best, {q - pos, STRING, MODE_INITIAL, 0});
    if (sc.at(pos) == '\n')
        consider(best, {1, -1, -1, 0});
}

void des_lexer::own_rules(match& best) const {
    switch (mode) {
    case MODE_MAP_TEXT: map_text_rules(best); break;
    case MODE_LUA_BLOCK: lua_block_rules(best); break;
    case MODE_LUA_LINE: lua_line_rules(best); break;
    case MODE_ARGUMENT: argument_rules(best); break;
    case MODE_MONSTER_LIST: monster_list_rules(best); break;
    case MODE_TAG_LIST: tag_list_rules(best); break;
    case MODE_SPEC_LIST: spec_list_rules(best); break;
    case MODE_MARKER_TEXT: marker_text_rules(best); break;
    default: break;
    }
}

// Shapes the text from the rule that won. Leading blanks survive in all cases, so a map row keeps
// its columns.
std::string des_lexer::token_text(const match& m) const {
    std::string text = input.substr(pos, m.length);
    switch (m.text_rule) {
    case TEXT_TRIMMED:
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        break;
    case TEXT_LUA_CLOSE:
    case TEXT_MARKER_CONTINUED:
        // Blanks after the mark have to go first, or the erase below would remove them instead of
        // the mark.
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        // The closing "}}", or the backslash that continues the line, which the rule saw.
        text.erase(text.size() - std::min<std::size_t>(text.size(), m.text_rule == TEXT_LUA_CLOSE ? 2 : 1));
        break;
    default: break;
    }
    return text;
}

int des_lexer::next(des_token_value& value) {
    while (pos < input.size()) {
        match best;
        // The mode's own rules go first so that they win ties against the initial ones.
        if (mode != MODE_INITIAL)
            own_rules(best);
        if (mode == MODE_INITIAL || inclusive())
            initial_rules(best);
        // Reached only in exclusive modes; moving one character on guarantees that the loop ends.
        if (best.length == 0) {
            // What no rule of an exclusive mode matches is skipped.
            line_start = input[pos] == '\n';
            line += line_start ? 1 : 0;
            ++pos;
            continue;
        }
        const std::string matched = input.substr(pos, best.length);
        // Other tokens leave value as it was, so its text and number mean something only right
        // after a token that sets them.
        if (best.token == STRING || best.token == MAP_LINE || best.token == MONSTER_NAME ||
            best.token == ITEM_INFO || best.token == LUA_LINE)
            value.text = token_text(best);
        if (best.token == INTEGER)
            value.number = leading_int(matched.c_str());
        pos += best.length;
        // Counted before returning. Text tokens hold no newline, so after one of them line is
        // still the line it stands on.
        line += count_occurrences(matched, "\n");
        line_start = matched.back() == '\n';
        if (best.next_mode != -1)
            mode = best.next_mode;
        if (best.token != -1)
            return best.token;
    }
    return TOKEN_END;
}
