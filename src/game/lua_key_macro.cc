#include "game/lua_key_macro.h"

#include "lua/lua_state_manager.h"
#include "ui/message.h"

void run_lua_key_macro(const char* name) {
    // TODO: return at once while an activity other than a macro is current.
    if (user_lua.manager_state()) {
        if (user_lua.call_lua_predicate(false, "c_macro", "s", name)) {
            // TODO: start_activity (macro, 1, 0, 0) once the activity queue exists.
            return;
        }
        if (!user_lua.error.empty())
            mpr_fmt_channel(MSGCH_WARN, "Lua error: %s", user_lua.error.c_str());
    } else {
        mpr("Lua not initialized", MSGCH_DIAGNOSTICS);
    }
    // TODO: halt_activity: the macro is over.
}
