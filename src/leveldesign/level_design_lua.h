// The Lua interpreter of the level-design maps.
#pragma once

#include "lua/lua_state_manager.h"

// Not managed: no count hook, no memory ceiling, Lua's own pcall, no "clua/userbase.lua".
extern lua_state_manager level_design_lua;
