// Asking a user Lua hook for a text about an item, as the stash search and the pickup rules do.
#include "travel/lua_item_text_hook.h"

#include "items/lua_item_handle.h"
#include "lua/lua_state_manager.h"
#include "ui/message.h"

// With set_current_item the hook may look at that item only.
std::string lua_item_text_hook(const char* hook, const item_record& item, bool set_current_item) {
    const lua_item_restriction_scope restriction(set_current_item ? &item : lua_item_restriction);
    std::string text;
    if (user_lua.call_lua_function(hook, "u>s", static_cast<const void*>(&item), &text))
        return text;
    if (!user_lua.error.empty())
        mpr("Lua error: " + user_lua.error, MSGCH_WARN);
    return std::string();
}
