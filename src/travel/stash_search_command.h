// The stash search command (Ctrl-F): its prompt, its remembered text and line history.
#pragma once

#include <string>

#include "ui/line_input.h"

// The last search text of the run, offered by the prompt; not saved.
extern std::string stash_search_text;
// The lines entered at the search prompt, for this prompt only.
extern input_history stash_search_history;
void reset_stash_search_state();

// "Search for what [hints]?" on the prompt channel.
void stash_search_prompt();
// Reads a search text, searches every level's records and shows the results menu.
void stash_search_command();
