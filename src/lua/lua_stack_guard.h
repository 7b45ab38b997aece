// A scope object that puts a Lua interpreter's stack back to the height it had at its start.
#pragma once

#include <lua.hpp>

class lua_stack_guard {
public:
    explicit lua_stack_guard(lua_State* ls) : state(ls), top(ls ? lua_gettop(ls) : 0) {}
    ~lua_stack_guard() {
        if (state)
            lua_settop(state, top);
    }
    lua_stack_guard(const lua_stack_guard&) = delete;
    lua_stack_guard& operator=(const lua_stack_guard&) = delete;

private:
    lua_State* state;
    int top;
};
