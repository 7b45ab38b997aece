// One piece of level-design Lua with the file and line it came from: loaded into an
// interpreter, run, and its error messages turned back into level-design locations.
#pragma once

#include <cstdio>
#include <string>

struct lua_State;
class lua_state_manager;

// load's answer for a chunk with nothing to load.
inline constexpr int chunk_empty_status = -1000;
// The cache record keeps at most this many bytes of code, and of file name.
inline constexpr int max_chunk_code_length = 524288;
inline constexpr int max_chunk_file_length = 1000;

// Compiled Lua is never loaded: what the cache and the saves hold as the chunk's "compiled"
// code is its Lua text, checked by a first successful load. A chunk made from a function
// holds the text "return <name>", naming the global (or global table's field) that holds it.
class dlua_chunk {
public:
    explicit dlua_chunk(const std::string& context_name = "");
    // From the function on top of ls's stack (left there). error is set when the function
    // has no name to be found again by.
    explicit dlua_chunk(lua_State* ls);
    static dlua_chunk from_compiled(const std::string& code);

    // Empties file, text, code and error; both lines -1; the context stays.
    void clear();
    // Keeps text line k on source line first_line + k - 1 while lines come in order.
    void add_line(int source_line, const std::string& line);
    void set_file(const std::string& file) { source_file = file; }
    void set_text(const std::string& source) { text = source; }

    // No code, and no text but blanks.
    bool empty() const;
    // 0 with the function on top of the interpreter's stack; chunk_empty_status for an
    // empty chunk (its text emptied); else the failing status, the text in error.
    int load(lua_state_manager& lua);
    // 0 when it ran (an empty chunk runs without a call); else non-zero with error set.
    int run(lua_state_manager& lua);
    int take_error(lua_state_manager& lua, int status);

    // error with its chunk locations rewritten.
    std::string error_text();
    // True when s named this chunk; s is rewritten into file and line.
    bool rewrite_error_text(std::string& s) const;
    std::string map_error_location(const std::string& s, bool location_only) const;
    std::string error_location(const std::string& s) const { return map_error_location(s, true); }

    const std::string& compiled_code() const { return compiled; }
    const std::string& file() const { return source_file; }
    const std::string& chunk_text() const { return text; }
    const std::string& chunk_context() const { return context; }
    int first() const { return first_line; }
    int last() const { return last_line; }

    // The cache record: a kind byte (0 empty, 1 text, 2 checked code), the code, the file
    // name and the first line. Failures raise save_format_error.
    void write_cache(std::FILE* file) const;
    void read_cache(std::FILE* file);

    std::string error;

private:
    // The text Lua names this chunk by in its messages.
    std::string location_marker() const;

    std::string source_file;
    std::string text;
    std::string compiled;
    std::string context;
    int first_line = -1;
    int last_line = -1;
};
