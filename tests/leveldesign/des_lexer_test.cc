/*
 * Feeds short level-design texts to the lexer and compares the tokens that come out. A helper
 * flattens the token stream into one string, so a table can pair each input with its expected
 * result. The other tests cover line endings, the line counter, and termination on random input.
 * The lexer keeps its position between calls, so the tests set the input once and then ask for
 * tokens until the end token.
 */
#include "leveldesign/des_lexer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/random.h"

namespace {

// Each token as its name, with its text or number: "STRING(a b)" "INTEGER(10)".
std::string tokens_of(const std::string& text) {
    des_lexer lexer;
    lexer.set_input(text);
    std::string out;
    des_token_value value;
    // One value object serves every call, so its text and number are read only for the token kinds
    // that carry them.
    for (int token = lexer.next(value); token != TOKEN_END; token = lexer.next(value)) {
        if (!out.empty())
            out += ' ';
        out += des_token_name(token);
        // INTEGER is tested first because its content is in value.number. The comparison after it
        // relies on the tokens with text being numbered from STRING upwards.
        if (token == INTEGER)
            out += "(" + std::to_string(value.number) + ")";
        else if (token >= STRING)
            out += "(" + value.text + ")";
    }
    return out;
}

TEST(des_lexer, lines_cut_into_tokens) {
    // Several rows pin how close inputs part ways. "DEPTH: 5" is an INTEGER but "1-5" a STRING,
    // and a two-letter monster gives two CHARACTER tokens where a longer one gives a MONSTER_NAME.
    // Inside a map, "ENDMAPX" is an ordinary row, while "ENDMAP" followed by spaces closes the
    // block. WEIGHT and FLAGS come out as CHANCE and TAGS.
    const struct {
        const char* text;
        const char* tokens;
    } cases[] = {
        {"  prelude  {{ f()\n", "PRELUDE LUA_LINE( f())"},
        {"{{\nx = 1 }}\nNAME: a b\n", "MAIN LUA_LINE(x = 1 ) NAME STRING(a b)"},
        {"lua {{\n}}\n: y\n", "MAIN MAIN LUA_LINE( y)"},
        {"veto {{\n} x\n}}\n", "VETO LUA_LINE(} x)"},
        {"validate{{ return true }}\n", "VALIDATE LUA_LINE( return true )"},
        {"MARKER: a = lua:f \\\n   b\n", "MARKER STRING( a = lua:f ) STRING(   b)"},
        {"MARKER:\nwhole line\n", "MARKER STRING(whole line)"},
        {"MONS: ox\n", "MONS CHARACTER CHARACTER"},
        {"MONS: 12\n", "MONS INTEGER(12)"},
        {"MONS: goblin, big kobold \n", "MONS MONSTER_NAME(goblin) COMMA MONSTER_NAME(big kobold)"},
        {"TAGS: 1 a-b\n", "TAGS STRING(1) STRING(a-b)"},
        {"TAGS: a.b\n", "TAGS STRING(a) CHARACTER STRING(b)"},
        {"SUBST: a, b c ,d\n", "SUBST ITEM_INFO(a) COMMA ITEM_INFO(b c) COMMA ITEM_INFO(d)"},
        {"ITEM: d\n", "ITEM ITEM_INFO(d)"},
        {"CHANCE: 10\nWEIGHT: 3\n", "CHANCE INTEGER(10) CHANCE INTEGER(3)"},
        {"DEPTH: 5\nDEPTH: 1-5\n", "DEPTH INTEGER(5) DEPTH STRING(1-5)"},
        {"NAME: x\n", "NAME CHARACTER"},
        {"default-depth: D:1 \n", "DEFAULT_DEPTH STRING(D:1)"},
        {"FLAGS: a\nKFEAT: F = floor\nKITEM: I = dagger\nKMONS: M = orc\n",
         "TAGS STRING(a) KFEAT STRING(F = floor) KITEM STRING(I = dagger) KMONS STRING(M = orc)"},
        {"PLACE: D:3\nORIENT: north\nWELCOME: hi there\nNSUBST: x\nCOLOUR: y\nSHUFFLE: ab\n",
         "PLACE STRING(D:3) ORIENT STRING(north) WELCOME STRING(hi there) NSUBST ITEM_INFO(x) COLOUR ITEM_INFO(y) "
         "SHUFFLE ITEM_INFO(ab)"},
        {"MAP\nab  \nENDMAPX\nENDMAP  \n", "MAP_LINE(ab) MAP_LINE(ENDMAPX)"},
        {"MAP\na\tb c\nENDMAP\n", "MAP_LINE(a) CHARACTER"},
        {"MAP\n\n   \nENDMAP x\n", "CHARACTER CHARACTER MAP_LINE(ENDMAP x)"},
        {" MAP\n", "CHARACTER CHARACTER CHARACTER"},
        {"  # a comment\n#another\n", ""},
        {"?,", "CHARACTER COMMA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tokens_of(c.text), c.tokens);
    }
}

TEST(des_lexer, windows_line_endings_read_as_unix_ones) {
    // The text covers a continued line, a map with trailing spaces and a Lua block, places where a
    // stray carriage return could end up inside a token.
    const std::string unix_text = "NAME: a\nMARKER: b \\\nc\nMAP\nxx  \nENDMAP\nlua {{ y }}\nTAGS: t\n";
    std::string windows_text;
    for (char c : unix_text)
        windows_text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(tokens_of(windows_text), tokens_of(unix_text));
}

TEST(des_lexer, lines_are_counted_as_tokens_are_read) {
    des_lexer lexer;
    lexer.set_input("NAME: ab\n\nMAP\nx\nENDMAP\n: f()\n");
    des_token_value value;
    const int want[][2] = {{NAME, 1}, {STRING, 1}, {MAP_LINE, 4}, {MAIN, 6}, {LUA_LINE, 6}, {TOKEN_END, 7}};
    for (const auto& w : want) {
        EXPECT_EQ(lexer.next(value), w[0]);
        EXPECT_EQ(lexer.line, w[1]);
    }
    // Asking again after the end must give the end token again, not restart or read on.
    EXPECT_EQ(lexer.next(value), TOKEN_END);
}

TEST(des_lexer, random_input_always_ends) {
    seed_rng(22);
    const std::string alphabet = "NAME:MAPENDMAP{{}}:\\,#\t \r\n\n\nabc12SUBST:MONS:TAGS:MARKER:lua{{";
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = random2(400);
        // Odd rounds use arbitrary bytes, zero included. Even rounds draw from pieces of the
        // lexer's own syntax, which reach its map and Lua states more often.
        for (int i = 0; i < length; ++i)
            text += round % 2 ? static_cast<char>(random2(256)) : alphabet[random2(static_cast<int>(alphabet.size()))];
        des_lexer lexer;
        lexer.set_input(text);
        des_token_value value;
        int tokens = 0;
        // A token that consumes no input would repeat for ever. The bound of one token per
        // character, plus one, turns such a loop into a failure.
        while (lexer.next(value) != TOKEN_END)
            ASSERT_LE(++tokens, length + 1);
    }
}

}  // namespace
