// The parser of level-design files: directives become Lua lines of the map under
// construction, each at its own line of the file; every complete map is validated and
// handed to the map registry.
#pragma once

#include <string>

#include "leveldesign/des_lexer.h"

// The scanner the parser reads; the map registry points it at each file.
extern des_lexer map_lexer;

// The next token of map_lexer into yylval.
int yylex();
extern des_token_value yylval;

// Parses the text map_lexer was given, as the file current_map_file. Any error is written
// to the error stream as one line and ends the program with exit code 1.
int yyparse();
// Writes the error ("file:line: text" unless it already starts with the file's name) and
// ends the program.
[[noreturn]] void yyerror(const std::string& message);

// True while a file is being parsed.
bool des_parser_running();

// The same for a text: the parser state is reset, and the text parsed as the file path.
void parse_des_text(const std::string& path, const std::string& content);
// As parse_des_text, but the error line is returned (empty when the text parsed) instead of
// ending the program.
std::string parse_des_text_checked(const std::string& path, const std::string& content);
