/*
 * Parses with one token of lookahead held in the parser object. Most directives of a map turn into
 * Lua calls appended to current_map.main, and a map is completed when a token arrives that cannot
 * belong to it. The parser works on globals: map_lexer, yylval, current_map, current_map_file and
 * the default depths, which is why only one parse may run at a time. Errors travel as
 * des_fatal_error to the entry points, which either end the program or return the error line.
 */
#include "leveldesign/des_parser.h"

#include <cstdio>

#include "core/end_program.h"
#include "core/string_util.h"
#include "leveldesign/des_fatal_error.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_registry.h"
#include "lua/lua_state_manager.h"
#include "ui/console_session.h"

des_lexer map_lexer;
des_token_value yylval;

namespace {

// The parser's stacks hold at most this many entries.
constexpr int max_parser_depth = 10000;
// Entries below a right-recursive list of a map, and each item and comma of it.
constexpr int list_base_depth = 6;

// Builds the error line for the current file and line.
std::string error_line(const std::string& message, bool located) {
    // The empty check matters, because every string starts with an empty file name and the prefix
    // would be left out.
    if (located || (!current_map_file.empty() && message.starts_with(current_map_file)))
        return message + "\n";
    return format_to_string("%s:%d: ", current_map_file.c_str(), map_lexer.line) + message + "\n";
}

// Carries no position; the catcher adds file and line, which still hold because the lexer does not
// move after the throw.
[[noreturn]] void fail(const std::string& message) { throw des_fatal_error(message, false); }

[[noreturn]] void unexpected(int token, int wanted) {
    fail(std::string("syntax error, unexpected ") + des_token_name(token) + ", expecting " + des_token_name(wanted));
}

class des_parser {
public:
    void parse_file();

private:
    int lex() { return token = yylex(); }
    // Checks without consuming, so yylval can still be read before the next lex() replaces it.
    void expect(int wanted) {
        if (token != wanted)
            unexpected(token, wanted);
    }
    void append(const std::string& text) { current_map.main.add_line(map_lexer.line, text); }
    // A KFEAT line with the argument text abc becomes the Lua line kfeat("abc").
    void append_call(const char* function, const std::string& argument) {
        append(std::string(function) + "(\"" + quote_lua_string(argument) + "\")");
    }

    void default_depth(const std::string& text);
    void start_map(const std::string& map_name);
    void complete_map();
    void map_specs();
    bool map_spec();
    void optional_argument(const char* function);
    void required_argument(const char* function);
    void spec_list(const char* function, int item_token, bool right_recursive);
    void lua_lines(dlua_chunk& chunk);
    void marker();

    int token = TOKEN_END;
    // Keeps the global prelude to one run per parser.
    bool first_map = true;
};

void des_parser::parse_file() {
    // From here on, each case leaves in token the first token it did not use.
    lex();
    while (true) {
        switch (token) {
        case DEFAULT_DEPTH:
            lex();
            expect(STRING);
            default_depth(yylval.text);
            lex();
            break;
        // Lua met at this level goes to the global prelude; inside a map, map_spec takes the same
        // token for the map's own main chunk.
        case MAIN:
            lex();
            lua_lines(global_prelude);
            break;
        case NAME:
            lex();
            expect(STRING);
            start_map(yylval.text);
            lex();
            map_specs();
            complete_map();
            break;
        case TOKEN_END:
            return;
        default:
            unexpected(token, TOKEN_END);
        }
    }
}

void des_parser::default_depth(const std::string& text) {
    // A new directive replaces the old depths. It also ends the map before it, which is completed
    // first and so still gets the old ones.
    default_depths.clear();
    for (const std::string& item : split_string(",", text)) {
        try {
            // A bad range is reported as a thrown std::string, turned here into the parser's own
            // error.
            default_depths.push_back(level_range::parse(item));
        } catch (const std::string& error) {
            fail(format_to_string("Bad default-depth: %s (%s)", text.c_str(), error.c_str()));
        }
    }
}

void des_parser::start_map(const std::string& map_name) {
    current_map.reset();
    current_map.name = map_name;
    const auto known = map_name_places.find(map_name);
    // Names must be unique among the places recorded, and the message names the earlier
    // definition.
    if (known != map_name_places.end())
        fail(format_to_string("Map named '%s' already loaded at %s:%d", map_name.c_str(), known->second.file.c_str(),
                              known->second.line));
    current_map.defined_at = {current_map_file, map_lexer.line};
    map_name_places[map_name] = current_map.defined_at;
}

void des_parser::complete_map() {
    current_map.set_file(current_map_file);
    if (first_map && !global_prelude.empty()) {
        global_prelude.set_file(current_map_file);
        first_map = false;
        // Runs before validation, so what the prelude defines already exists when the first map is
        // validated.
        if (global_prelude.run(level_design_lua) != 0)
            fail(global_prelude.error_text());
    }
    const std::string invalid = current_map.validate_definition();
    if (!invalid.empty())
        fail(invalid);
    // DEPTH only queues a depth(...) line for Lua, so the map's depths are asked for after
    // validate_definition, and the defaults fill in only when there are none.
    if (!current_map.has_depths() && !default_depths.empty())
        current_map.add_depths(default_depths.begin(), default_depths.end());
    add_parsed_map(current_map);
}

void des_parser::map_specs() {
    // Ends only because each directive that returns true has consumed at least its keyword; a new
    // case must do so too.
    while (map_spec()) {
    }
}

// False, with the token left for the caller, when the token starts no part of a map.
bool des_parser::map_spec() {
    switch (token) {
    // PLACE and WELCOME insist on an argument; the optional ones below add no Lua line when theirs
    // is absent.
    case PLACE: required_argument("place"); return true;
    case WELCOME: required_argument("welcome"); return true;
    case DEPTH: optional_argument("depth"); return true;
    case ORIENT: optional_argument("orient"); return true;
    case KFEAT: optional_argument("kfeat"); return true;
    case KITEM: optional_argument("kitem"); return true;
    case KMONS: optional_argument("kmons"); return true;
    case CHANCE:
        lex();
        expect(INTEGER);
        append(format_to_string("chance(\"%d\")", yylval.number));
        lex();
        return true;
    case TAGS:
        // Two tags on one line give two tags(...) calls; the first token that is not a STRING
        // stays for the caller.
        while (lex() == STRING)
            append_call("tags", yylval.text);
        return true;
    case SUBST: spec_list("subst", ITEM_INFO, true); return true;
    case NSUBST: spec_list("nsubst", ITEM_INFO, false); return true;
    case COLOUR: spec_list("colour", ITEM_INFO, false); return true;
    case SHUFFLE: spec_list("shuffle", ITEM_INFO, false); return true;
    case ITEM:
        // Reading ahead lets an empty list pass; otherwise spec_list starts with the first item
        // already in token.
        if (lex() == ITEM_INFO)
            spec_list("item", ITEM_INFO, false);
        return true;
    case MONS:
        if (lex() == MONSTER_NAME)
            spec_list("mons", MONSTER_NAME, true);
        return true;
    case MARKER: marker(); return true;
    case MAIN: lex(); lua_lines(current_map.main); return true;
    case PRELUDE: lex(); lua_lines(current_map.prelude); return true;
    case VALIDATE: lex(); lua_lines(current_map.validate); return true;
    case VETO: lex(); lua_lines(current_map.veto); return true;
    case MAP_LINE:
        // The token is already the first row, so it is used before lex() is called.
        do
            append_call("map", yylval.text);
        while (lex() == MAP_LINE);
        return true;
    case CHARACTER: fail("Unexpected character sequence.");
    default: return false;
    }
}

void des_parser::optional_argument(const char* function) {
    if (lex() != STRING)
        return;
    append_call(function, yylval.text);
    lex();
}

void des_parser::required_argument(const char* function) {
    lex();
    expect(STRING);
    append_call(function, yylval.text);
    lex();
}

// The keyword has been read, or (for ITEM and MONS) the first item already is the token.
void des_parser::spec_list(const char* function, int item_token, bool right_recursive) {
    if (token != item_token)
        lex();
    int depth = list_base_depth;
    while (true) {
        expect(item_token);
        // Depth is 6 at the first item and grows by 2 with each comma, so item 4997 stands at 9998
        // and item 4998 reaches 10000 and fails.
        if (right_recursive && depth >= max_parser_depth)
            fail("memory exhausted");
        append_call(function, yylval.text);
        if (lex() != COMMA)
            return;
        // A comma promises another item, so a trailing one is a syntax error at expect.
        lex();
        depth += 2;
    }
}

void des_parser::lua_lines(dlua_chunk& chunk) {
    while (token == LUA_LINE) {
        // Each line is stored with its own line number in the file, which must be read before
        // lex() moves on.
        chunk.add_line(map_lexer.line, yylval.text);
        lex();
    }
}

void des_parser::marker() {
    append("marker(");
    bool first_segment = true;
    while (lex() == STRING) {
        // Continued lines become one Lua expression: segments a and b give marker( "a" .. "b" ),
        // with each piece a separate line of the chunk.
        append(std::string(first_segment ? "" : " .. ") + "\"" + quote_lua_string(yylval.text) + "\"");
        first_segment = false;
    }
    append(")");
}

// The parser's state is global: a second parse may not start inside the first.
bool parser_running = false;

// Reported with located set, since a file and line would point into the parse that is already
// running.
const char* const reentry_error = "A level-design file cannot be read while another is being read.";

// Parses what map_lexer holds as the file current_map_file.
void run_parser() {
    // The callers have already set current_map_file and the lexer's input, so this reset must
    // leave both alone.
    reset_map_parser();
    parser_running = true;
    // The destructor clears the flag on a throw as well; otherwise one failed text would block
    // later parses.
    struct running_scope {
        ~running_scope() { parser_running = false; }
    } scope;
    des_parser parser;
    parser.parse_file();
}

[[noreturn]] void end_reading(const des_fatal_error& error) {
    // The console is stopped before the line is written to the error stream.
    stop_console();
    std::fputs(error_line(error.what(), error.located).c_str(), stderr);
    end_program(1, false);
}

}  // namespace

bool des_parser_running() { return parser_running; }

int yylex() { return map_lexer.next(yylval); }

// Expects current_map_file and the text of map_lexer to be set. It returns only on success, as an
// error ends the program.
int yyparse() {
    try {
        run_parser();
    } catch (const des_fatal_error& error) {
        end_reading(error);
    }
    return 0;
}

void yyerror(const std::string& message) { end_reading(des_fatal_error(message, false)); }

void parse_des_text(const std::string& path, const std::string& content) {
    // Tested before the assignments, which would otherwise overwrite the file name and input of
    // the running parse.
    if (parser_running)
        end_reading(des_fatal_error(reentry_error, true));
    current_map_file = path;
    map_lexer.set_input(content);
    yyparse();
}

std::string parse_des_text_checked(const std::string& path, const std::string& content) {
    if (parser_running)
        return std::string(reentry_error) + "\n";
    current_map_file = path;
    map_lexer.set_input(content);
    try {
        // Maps completed before an error have already gone to add_parsed_map and are not withdrawn
        // here. Only des_fatal_error becomes a returned line; other exceptions pass through.
        run_parser();
    } catch (const des_fatal_error& error) {
        return error_line(error.what(), error.located);
    }
    return "";
}
