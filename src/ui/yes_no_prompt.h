// Yes/no questions answered with one key through the confirm key map.
#pragma once

// Asks until the answer is Y or N. Space, Escape and Enter give default_answer
// when it is not 0; lower-case answers count by the easy_confirm option (all
// prompts, or safe ones only) or when they are the default.
bool ask_yes_no(const char* prompt, bool safe, int default_answer = 0, bool clear_after = true,
                bool interrupt_activities = true, bool no_prompt = false);

// As ask_yes_no, and Escape, 'q' or 'Q' quit: 1 yes, 0 no, -1 quit.
int ask_yes_no_quit(const char* prompt, bool safe, int default_answer = 0, bool clear_after = true);
