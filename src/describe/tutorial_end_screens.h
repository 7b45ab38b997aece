// The tutorial's opening screens and its two endings.
#pragma once

#include <string>

// The five intro screens over the game screen; Escape after any of them skips the rest.
void tutorial_intro();
// Reaching the last level of the tutorial: congratulations, one last hint, the tutorial off.
void tutorial_completed();

// The screens' markup.
std::string tutorial_welcome_text(int width);
std::string tutorial_map_screen_text();
std::string tutorial_stats_screen_text();
std::string tutorial_message_screen_text();
std::string tutorial_movement_hint();

// The last hint after the tutorial is completed: the first of auto-explore, travel and the
// item search still untried, else choice 0 to 2 of the others.
std::string tutorial_last_hint_text(int random_choice);
// The advice after a death: the character's own advice when its counters call for it, else
// choice 0 to 5 (a player who already fights at range never gets choice 0); choice -1 gives
// nothing when no advice of its own applies.
std::string tutorial_death_advice_text(int random_choice);
// Advice choice 0 to 5 for the death text, drawn the way the counters allow.
int tutorial_random_advice();
