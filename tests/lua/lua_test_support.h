// Helpers of the Lua tests: a clock that records the count hook's sleeps, and running a
// Lua expression for its value.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include <lua.hpp>

#include "lua/lua_state_manager.h"
#include "platform/clock.h"

// Installed for its lifetime: sleeps are recorded, never taken.
class recorded_sleeps : public clock_source {
public:
    recorded_sleeps() : previous(install_clock_source(this)) {}
    ~recorded_sleeps() override { install_clock_source(previous); }
    recorded_sleeps(const recorded_sleeps&) = delete;
    recorded_sleeps& operator=(const recorded_sleeps&) = delete;

    void sleep_ms(int ms) override { sleeps.push_back(ms); }
    std::time_t now() override { return 0; }

    std::vector<int> sleeps;

private:
    clock_source* previous;
};

// The value of a Lua expression through tostring, or "error: <message>".
inline std::string lua_eval(lua_state_manager& lua, const std::string& expression) {
    if (lua.run_lua_string("return tostring(" + expression + ")", "eval", 1) != 0)
        return "error: " + lua.error;
    lua_State* ls = lua.manager_state();
    std::string value = lua_tostring(ls, -1);
    lua_pop(ls, 1);
    return value;
}
