// The player's ability letters and the 'a' command: choosing an ability, the failure roll and
// paying its costs; the abilities line of the overview and the names Lua sees.
#pragma once

#include <string>
#include <vector>

struct ability_def;
struct talent;

// The slot 0-51 that holds the ability, giving it the first free one on first sight (from f
// with lowercase_invocations, else from a; then e down to a with the option); -1 when full.
int find_ability_slot(int ability);
// Puts the ability on the letter when the ability has no slot yet and that slot is free;
// anything but a to z and A to Z does nothing.
void set_ability_letter(int ability, int letter);
// Renounce Religion on X; other gods' powers lose their letters; the own god's powers take
// a, b, c ... (A, B, C ... without lowercase_invocations) in rank order.
void refresh_god_ability_slots();
// The 'a' command; false when nothing was done.
bool use_ability_command();
// The hunger, magic and vitality checks, the failure roll (the turn ends, nothing is paid),
// then the effect, and the costs when it happened; false when refused, failed or cancelled.
bool activate_talent(const talent& chosen);
// Ends the turn unless instant, then food, piety, magic, hit points in the rolled amounts.
void pay_ability_costs(const ability_def& ability);
// "\n<w>a:</w> " and the usable abilities' names, or "no special abilities".
std::string describe_abilities_for_dump();
// The names of the usable abilities, in list order.
std::vector<std::string> ability_names_for_lua();
