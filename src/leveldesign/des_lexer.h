// The lexer of level-design files: a scanner driven by modes that the directive keywords
// switch, cutting the text into the parser's tokens and counting lines.
#pragma once

#include <string>

// The parser's tokens; 0 is the end of the input.
enum des_token : int {
    TOKEN_END = 0,
    DEFAULT_DEPTH = 258,
    SHUFFLE,
    SUBST,
    TAGS,
    KFEAT,
    KITEM,
    KMONS,
    NAME,
    DEPTH,
    ORIENT,
    PLACE,
    CHANCE,
    MONS,
    ITEM,
    MARKER,
    COLOUR,
    PRELUDE,
    MAIN,
    VALIDATE,
    VETO,
    NSUBST,
    WELCOME,
    COMMA,
    INTEGER,
    CHARACTER,
    STRING,
    MAP_LINE,
    MONSTER_NAME,
    ITEM_INFO,
    LUA_LINE,
};

// "NAME", "ITEM_INFO", "$end", ... as syntax errors name them.
const char* des_token_name(int token);

enum des_lexer_mode : int {
    MODE_INITIAL,
    MODE_MAP_TEXT,
    MODE_LUA_BLOCK,
    MODE_LUA_LINE,
    MODE_ARGUMENT,
    MODE_MONSTER_LIST,
    MODE_TAG_LIST,
    MODE_SPEC_LIST,
    MODE_MARKER_TEXT,
};

struct des_token_value {
    std::string text;  // string tokens
    int number = 0;    // INTEGER
};

class des_lexer {
public:
    // Windows line endings read as Unix ones. Starts at line 1 in the initial mode.
    void set_input(std::string content);
    // The next token and its value; TOKEN_END (and nothing more) at the end of the input.
    int next(des_token_value& value);

    // Bumped for every newline consumed.
    int line = 1;
    int mode = MODE_INITIAL;

private:
    struct match {
        std::size_t length = 0;
        int token = -1;  // -1: nothing is returned
        int next_mode = -1;  // -1: the mode stays
        int text_rule = 0;
    };

    void consider(match& best, const match& candidate) const;
    void initial_rules(match& best) const;
    void own_rules(match& best) const;
    void map_text_rules(match& best) const;
    void lua_block_rules(match& best) const;
    void lua_line_rules(match& best) const;
    void argument_rules(match& best) const;
    void monster_list_rules(match& best) const;
    void tag_list_rules(match& best) const;
    void spec_list_rules(match& best) const;
    void marker_text_rules(match& best) const;
    bool inclusive() const;
    std::string token_text(const match& m) const;

    std::string input;
    std::size_t pos = 0;
    bool line_start = true;
};
