#include "leveldesign/level_design_lua.h"

// TODO: when the level-design interpreter is opened, add Lua's debug library, the dgn
// libraries, quarn.args and the metatables "dgn.mtmap" and "dgn.devent".
lua_state_manager level_design_lua(false);
