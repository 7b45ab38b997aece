/*
 * Holds a piece of Lua text together with its place in a level-design file and carries it through
 * loading, running and caching. Lines gathered by add_line sit in text until a first load
 * succeeds; then the text moves to compiled, which later loads use. Messages from loading and
 * running land in error, and the location functions turn Lua's line numbers within the chunk back
 * into file lines by way of first_line.
 */
#include "leveldesign/dlua_chunk.h"

#include <lua.hpp>

#include "core/string_util.h"
#include "leveldesign/lua_function_names.h"
#include "lua/lua_state_manager.h"
#include "save/file_marshall.h"

namespace {

// These numbers are the kind byte of the cache record, so changing one would make existing records
// read wrongly.
enum chunk_record_kind : int { CHUNK_RECORD_EMPTY = 0, CHUNK_RECORD_TEXT = 1, CHUNK_RECORD_CODE = 2 };

}  // namespace

dlua_chunk::dlua_chunk(const std::string& context_name) : context(context_name) {}

dlua_chunk::dlua_chunk(lua_State* ls) {
    clear();
    const std::string name = lua_function_name(ls, -1);
    // What is kept is a way to find the function again, not its code: a function held as foo.bar
    // becomes "return foo.bar".
    if (name.empty())
        error = "Can't save a function that no global name holds";
    else
        compiled = "return " + name;
}

dlua_chunk dlua_chunk::from_compiled(const std::string& code) {
    dlua_chunk chunk("dlua_chunk");
    chunk.compiled = code;
    return chunk;
}

void dlua_chunk::clear() {
    source_file.clear();
    text.clear();
    compiled.clear();
    error.clear();
    first_line = -1;
    last_line = -1;
}

void dlua_chunk::add_line(int source_line, const std::string& line) {
    if (first_line == -1)
        first_line = source_line;
    if (last_line != -1 && source_line > last_line)
        text.append(static_cast<std::size_t>(source_line - last_line), '\n');
    text += ' ';
    text += line;
    last_line = source_line;
}

bool dlua_chunk::empty() const { return compiled.empty() && trimmed_string(text).empty(); }

int dlua_chunk::take_error(lua_state_manager& lua, int status) {
    error = lua.error;
    return status;
}

int dlua_chunk::load(lua_state_manager& lua) {
    // The code kept after the first load is Lua text too, and the loader refuses compiled Lua.
    if (!compiled.empty())
        return take_error(lua, lua.load_lua_buffer(compiled.data(), compiled.size(), context.c_str()));
    if (empty()) {
        text.clear();
        return chunk_empty_status;
    }
    const int status = take_error(lua, lua.load_lua_string(text, context));
    if (status != 0)
        return status;
    // Only text that has loaded gets here, so a failed load leaves it in text and compiled empty.
    compiled.swap(text);
    text.clear();
    return 0;
}

int dlua_chunk::run(lua_state_manager& lua) {
    const int status = load(lua);
    if (status == chunk_empty_status)
        return 0;
    if (status != 0)
        return status;
    const bool ran = lua.call_lua_function_stack(nullptr, 0, 0);
    return take_error(lua, ran ? 0 : 1);
}

std::string dlua_chunk::location_marker() const { return "[string \"" + context + "\"]:"; }

std::string dlua_chunk::map_error_location(const std::string& s, bool location_only) const {
    const std::string marker = location_marker();
    const std::size_t at = s.find(marker);
    if (at == std::string::npos)
        return s;
    const std::size_t p = at + marker.size();
    std::string rest = s.substr(p);
    const std::size_t colon = rest.find(':');
    if (colon != std::string::npos) {
        const long long line = static_cast<long long>(leading_int(rest.substr(0, colon).c_str())) + first_line - 1;
        rest.replace(0, colon, std::to_string(line));
    }
    const std::string& name = source_file.empty() ? context : source_file;
    const std::string located = location_only ? rest.substr(0, rest.find(':')) : rest;
    return s.substr(0, at) + name + ":" + located;
}

bool dlua_chunk::rewrite_error_text(std::string& s) const {
    const std::size_t at = s.find(location_marker());
    if (at == std::string::npos)
        return false;
    if (at == 0) {
        s = map_error_location(s, false);
        return true;
    }
    // A traceback: its first line is the message; the frames of this chunk say where.
    const std::vector<std::string> lines = split_string("\n", s);
    std::string result = lines.empty() ? "" : lines[0];
    bool located = false;
    // Starts behind the message and the line after it, and leaves out the last line. The first
    // frame that names this chunk puts its location before the message; later ones follow on lines
    // of their own.
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        if (lines[i].find(context) == std::string::npos)
            continue;
        if (!located)
            result = error_location(lines[i]) + ": " + result;
        else
            result += "\n" + map_error_location(lines[i], false);
        located = true;
    }
    s = result;
    return true;
}

std::string dlua_chunk::error_text() {
    rewrite_error_text(error);
    return error;
}

void dlua_chunk::write_cache(std::FILE* file) const {
    if (empty()) {
        file_write_byte(file, CHUNK_RECORD_EMPTY);
        return;
    }
    if (!compiled.empty()) {
        file_write_byte(file, CHUNK_RECORD_CODE);
        file_write_string(file, compiled, max_chunk_code_length);
    } else {
        file_write_byte(file, CHUNK_RECORD_TEXT);
        file_write_string(file, text, max_chunk_code_length);
    }
    file_write_string(file, source_file, max_chunk_file_length);
    // last_line is not part of the record, so it is -1 after reading back.
    file_write_long(file, first_line);
}

void dlua_chunk::read_cache(std::FILE* file) {
    // The fields below must be read in the order write_cache puts them. The context is not among
    // them and stays as the object had it.
    clear();
    const int kind = file_read_byte(file);
    if (kind == CHUNK_RECORD_EMPTY)
        return;
    if (kind == CHUNK_RECORD_TEXT)
        text = file_read_string(file, max_chunk_code_length);
    else if (kind == CHUNK_RECORD_CODE)
        compiled = file_read_string(file, max_chunk_code_length);
    else
        throw save_format_error(format_to_string("unknown Lua chunk record kind %d", kind));
    source_file = file_read_string(file, max_chunk_file_length);
    first_line = file_read_long(file);
}
