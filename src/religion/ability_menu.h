// The ability menu: its lines, the cost texts and the menu itself.
#pragma once

#include <string>
#include <vector>

struct talent;

// "3 MP, Food, Piety" and the like, parts joined by ", "; "None" when it costs nothing.
std::string ability_cost_text(int ability);
// The name in 32 columns, the cost text in 24 and the success word in 10.
std::string ability_menu_line(const talent& entry);
// Other abilities first, then the invocations under their heading; the index of the chosen
// talent in the list, or -1.
int show_ability_menu(const std::vector<talent>& list);
// Asks with the prompt until the player names a talent by its letter or from the menu ('?' or
// '*'); Escape, space and Enter give "Okay, then.", a letter of no talent prints unknown_letter,
// and a cancelled menu gives up too unless it asks again. Null when no talent was chosen.
const talent* prompt_for_talent(const std::vector<talent>& list, const char* prompt, const char* unknown_letter,
                                bool cancelled_menu_asks_again);
