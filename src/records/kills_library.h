// The Lua library "kills", through which the user's "c_kill_list" hook reads the entries of
// the kill listing and writes lines into it.
#pragma once

#include <string>
#include <vector>

struct kill_entry;
struct lua_State;

// Registers the library under the global name "kills".
void open_kills_library(lua_State* ls);

// For its lifetime the registry key "cr_skill" refers to text, and the library takes
// exactly these entries as handles; afterwards both are unreachable again (what was there
// before comes back), so a handle a script kept is refused, never followed.
class kill_listing_scope {
public:
    kill_listing_scope(lua_State* ls, std::string& text, const std::vector<kill_entry>& entries);
    ~kill_listing_scope();
    kill_listing_scope(const kill_listing_scope&) = delete;
    kill_listing_scope& operator=(const kill_listing_scope&) = delete;

    // A table of the entries' handles at keys 1, 2, ...
    void push_entries() const;

private:
    lua_State* ls;
    const std::vector<kill_entry>& entries;
    int previous_text;
    int previous_live;
};
