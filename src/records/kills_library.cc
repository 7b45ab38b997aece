#include "records/kills_library.h"

#include <lua.hpp>

namespace {

// TODO: nkills, exp, base_name, desc, monnum, modifier, places, place_name, holiness,
// symbol, isghost, write and rawwrite, once the kill records exist.
const luaL_Reg kills_functions[] = {
    {nullptr, nullptr},
};

}  // namespace

void open_kills_library(lua_State* ls) {
    luaL_openlib(ls, "kills", kills_functions, 0);
    lua_pop(ls, 1);
}
