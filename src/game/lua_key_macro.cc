#include "game/lua_key_macro.h"

#include "game/activity_queue.h"
#include "lua/lua_state_manager.h"
#include "ui/message.h"

void run_lua_key_macro(const char* name) {
    if (activity_in_progress() && current_activity_kind() != ACT_MACRO)
        return;
    if (user_lua.manager_state()) {
        if (user_lua.call_lua_predicate(false, "c_macro", "s", name)) {
            // One macro entry stands for the whole macro: a step that goes on keeps it, so a
            // long macro cannot grow the queue by an entry per step.
            if (current_activity_kind() != ACT_MACRO)
                start_activity(ACT_MACRO, 1, 0, 0);
            return;
        }
        if (!user_lua.error.empty())
            mpr_fmt_channel(MSGCH_WARN, "Lua error: %s", user_lua.error.c_str());
    } else {
        mpr("Lua not initialized", MSGCH_DIAGNOSTICS);
    }
    halt_activity();
}

void continue_lua_macro() { run_lua_key_macro(nullptr); }
