// The status summary that closes the character overview: the state words, the form, fighting
// and death's door sentences, the traits line and the abilities line.
#pragma once

#include <string>

class player;

// What the summary needs beyond the player record, as the game's rules compute it.
struct status_summary_facts {
    int magic_resistance = 0;
    int stealth = 0;
    int action_delay = 10;  // player_action_delay
    int movement_time = 10;  // player_movement_time
    int twice_to_hit = 0;  // twice the average melee to-hit without a defender
    bool airborne = false;
    bool walks_on_water = false;
    std::string abilities_line = "\n<w>a:</w> ";  // begins "\n<w>a:</w> "
};

// The colour-tagged block, wrapped to width, with "\n" between lines.
std::string character_status_summary(const player& p, const status_summary_facts& facts, int width);
// The same for the player and the console.
std::string character_status_summary();
// The facts for the player as they stand now (no abilities line).
status_summary_facts current_status_summary_facts();

// The traits line after its "A:" label: the species trait, unfitting armour, water walking,
// one item per mutation, then the AC, EV, Str, Int and Dex sums; "no striking features" for
// none.
std::string character_traits(const player& p, bool walks_on_water);
