// Tests, cleaning and joining of texts that become file names or reach a command line.
#pragma once

#include <string>

// s without the characters that are unsafe in a file name: space . & ` " ' | ; { } ( ) [ ] < > * % $ # @ ! ~ ?,
// and also without path separators (/ and \) and control characters, so that the
// result never leaves its directory. A name of only such characters becomes empty.
std::string strip_unsafe_filename_chars(const std::string& s);

// True when s holds none of \ ` $ * ? | > < & ! and line feed; a null s holds none.
bool text_is_shell_safe(const char* s);

// The file name within the directory: dir, a "/" unless dir is empty or already ends in one,
// then name. Every directory the game is given is joined to its file names here.
std::string join_path(const std::string& dir, const std::string& name);
