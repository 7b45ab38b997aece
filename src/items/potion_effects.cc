#include "items/potion_effects.h"

#include <algorithm>

#include "core/random.h"
#include "names/species.h"
#include "player/hit_points.h"
#include "player/player_conditions.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int max_power = 150;
constexpr int invisibility_cap = 100;

// Vampires get half of most effects.
int vampire_divisor() { return you.species == SPECIES_VAMPIRE ? 2 : 1; }

void heal_wounds(int d) {
    heal_player((random2avg(28, 3) + 10) / d);
    mpr("You feel much better.");
    if (you.species != SPECIES_VAMPIRE && you.hp == you.hp_max) {
        restore_rotted_hit_points(2 + random2avg(5, 2));
        set_hit_points(you.hp_max, false);
    }
}

void slowing(int power, int d) {
    if (slow_down_player((random2(power) + 10) / d))
        xom_react_to_interest(64 / d);
}

void paralysis() {
    you.paralyse(2 + random2(you.duration[DURATION_PARALYSED] + 6));
    xom_react_to_interest(64);
}

void confusion(int d) {
    if (add_player_confusion((random2(8) + 3) / d, true))
        xom_react_to_interest(128 / d);
}

void invisibility(int power) {
    int& invisible = you.duration[DURATION_INVISIBLE];
    mpr(invisible == 0 ? "You fade into invisibility!" : "You fade further into invisibility.");
    you.duration[DURATION_OUTLINED] = 0;
    invisible = invisible == 0 ? random2(power) + 15 : invisible + random2(power);
    invisible = std::min(invisible, invisibility_cap);
}

}  // namespace

bool apply_potion_effect(int kind, int power) {
    power = std::min(power, max_power);
    const int d = vampire_divisor();
    switch (kind) {
    case POT_HEAL_WOUNDS: heal_wounds(d); break;
    case POT_SPEED: speed_up_player((random2(power) + 40) / d); break;
    case POT_SLOWING: slowing(power, d); break;
    case POT_PARALYSIS: paralysis(); break;
    case POT_CONFUSION: confusion(d); break;
    case POT_INVISIBILITY: invisibility(power); break;
    // TODO: the other potion kinds, once drinking potions is built.
    default: break;
    }
    return true;
}
