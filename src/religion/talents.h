// The abilities the player can use right now, each with its letter and failure chance.
#pragma once

#include <vector>

// One usable ability as the 'a' command offers it; built fresh for every use.
struct talent {
    // The ability; -1: not usable now.
    int which = -1;
    // The letter of its slot, 0 when it has none.
    int hotkey = 0;
    // Percent, at most 100; 0 or below never fails.
    int fail = 0;
    // Listed under the invocations heading.
    bool is_invocation = false;
};

// The talent of one ability; which is -1 when check_confused holds, the player is confused
// and the ability is not usable while confused. Gives the ability a letter on first sight.
talent get_talent(int ability, bool check_confused);
// Appends the ability's talent unless it is not usable now.
void add_talent(std::vector<talent>& list, int ability, bool check_confused);
// Every ability usable now, in the fixed order of the sources; talents that found no free
// slot take a letter no other talent in the list uses, from Z down to a.
std::vector<talent> check_ability_usable(bool check_confused);
// The talent on that letter, or null.
const talent* talent_with_hotkey(const std::vector<talent>& list, int letter);
