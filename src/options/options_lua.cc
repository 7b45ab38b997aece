/*
 * Runs option Lua in the shared user_lua state and shows any error text left there as a warning;
 * the two queries ask that same state.
 */
#include "options/options_lua.h"

#include "lua/lua_state_manager.h"
#include "ui/message.h"

void report_user_lua_error() {
    if (!user_lua.error.empty())
        mpr_fmt_channel(MSGCH_WARN, "Lua error: %s\n", user_lua.error.c_str());
}

// The name passed is fixed, whichever options file the text came from.
void run_options_lua(const std::string& code) {
    user_lua.run_lua_string(code, "init.txt", 0);
    report_user_lua_error();
}

void run_options_lua_file(const std::string& file_name) {
    user_lua.run_lua_file(file_name, false, false);
    report_user_lua_error();
}

bool lua_takes_option(const std::string& key, const std::string& value) {
    return user_lua.call_lua_predicate(false, "c_process_lua_option", "ss", key, value);
}

bool lua_runs_untrusted_script() {
    return user_lua.in_untrusted_run();
}
