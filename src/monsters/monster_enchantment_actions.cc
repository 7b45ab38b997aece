// The shared creature operations that put an enchantment on a monster: berserk rage, disease
// and rot.
#include <algorithm>

#include "core/random.h"
#include "items/item_name.h"
#include "world/monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "ui/message.h"

// Fatigue bars a new rage, and berserk_action in the timeouts leaves fatigue behind, so one rage
// cannot follow straight on another.
void monsters::become_berserk(bool) {
    if (monster_holiness(*this) != MH_NATURAL || monster_has_enchantment(*this, ench_fatigue))
        return;
    if (monster_has_enchantment(*this, ench_slow)) {
        monster_remove_enchantment(*this, ench_slow, true);
        monster_text_message(*this, " shakes off " + name(DESC_NOCAP_YOUR) + " lethargy.");
    }
    // Haste is dropped first so that the one added below counts as new, instead of merging with
    // what was left of the old one.
    monster_remove_enchantment(*this, ench_haste, true);
    monster_remove_enchantment(*this, ench_fatigue, true);
    // A rage of 6 gives both enchantments 220, so they start out equally long. A duration other
    // than 0 is not rolled again when added.
    const int rage = random2avg(13, 2);
    monster_add_enchantment(*this, monster_enchantment(ench_berserk, 0, ench_source_other, 160 + 10 * rage));
    monster_add_enchantment(*this, monster_enchantment(ench_haste, 0, ench_source_other, 10 * (rage + 16)));
    monster_text_message(*this, " goes berserk!");
}

// The amount is halved, rounding down: 1 does nothing and 5 gives a duration of 20.
bool monsters::sicken(int amount) {
    if (monster_holiness(*this) != MH_NATURAL || amount / 2 < 1)
        return false;
    if (!monster_has_enchantment(*this, ench_sick) && perceptible_to_player())
        mpr(name(DESC_CAP_THE) + " looks sick.");
    monster_add_enchantment(*this, monster_enchantment(ench_sick, 0, ench_source_other, 10 * (amount / 2)));
    return true;
}

void monsters::rot(actor* agent, int rotting, int immediate) {
    if (monster_holiness(*this) != MH_NATURAL)
        return;
    if (immediate >= 1) {
        if (perceptible_to_player())
            mpr(name(DESC_CAP_THE) + (rotting ? " rots!" : " looks less resilient!"));
        // The damage is this monster's, credited to the agent.
        take_damage(agent ? agent : this, immediate);
        // Only a survivor loses maximum: 3 points of immediate rot lower it by 6, and hit points
        // above the new maximum are cut to it.
        if (is_alive()) {
            max_hit_points -= 2 * immediate;
            hit_points = std::min(hit_points, max_hit_points);
        }
    }
    // The duration of 0 has monster_add_enchantment work one out from the degree, which is capped
    // at 4.
    if (rotting >= 1 && type != -1) {
        const int source = agent ? agent->kill_category() : ench_source_other;
        monster_add_enchantment(*this, monster_enchantment(ench_rot, std::min(rotting, 4), source, 0));
    }
}
