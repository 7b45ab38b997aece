// What the options reader asks of the user's Lua interpreter: running the file's Lua, script
// files and the hook for unknown keys, with failures shown on the warning channel.
#pragma once

#include <string>

// "Lua error: %s\n" on the warning channel when the interpreter holds an error text.
void report_user_lua_error();

// Runs Lua text of the options file as one chunk named "init.txt".
void run_options_lua(const std::string& code);

// Runs a script named by "lua_file", the player's own as the options file is (a name of the
// game's own scripts is refused); a failure does not end the program.
void run_options_lua_file(const std::string& file_name);

// Offers an unknown key (lower case) and its value as written to "c_process_lua_option";
// true when the script took it.
bool lua_takes_option(const std::string& key, const std::string& value);

// True while untrusted Lua (a saved game's side file) runs; such Lua may not choose files
// or directories through the options. Its environment offers no way to the options at all;
// this holds should one ever be added.
bool lua_runs_untrusted_script();
