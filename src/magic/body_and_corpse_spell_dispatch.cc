/*
 * Maps spell numbers to the functions that carry them out, turning their differing results into
 * one dispatch result. The healing rows are asked first and the remaining rows after them. In both
 * tables -1 means the number is not held here, so a caller can go on to another table.
 */
#include "magic/body_and_corpse_spell_dispatch.h"

#include "magic/corpse_spells.h"
#include "magic/detection_spells.h"
#include "magic/entomb.h"
#include "magic/healing_spells.h"
#include "magic/portal_spell.h"
#include "magic/projected_noise.h"
#include "magic/recall_allies.h"
#include "magic/selective_amnesia.h"
#include "magic/spell_dispatch.h"
#include "monsters/monster_setup.h"
#include "player/stat_restore.h"
#include "player/stat_modify.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Prints a message in either case, so the spell counts as carried out even when no trap is found.
void detect_traps_spell(int power) {
    mpr(detect_traps(power) > 0 ? "You detect some traps!" : "You detect nothing.");
}

// Works only on the player's own cell and reports success whether or not anything rose;
// animate_dead_spell ignores its outcome in the same way.
int animate_skeleton() {
    mpr("You attempt to give life to the dead...");
    animate_corpses_at(you.grid_pos.x, you.grid_pos.y, beh_friendly, you.pet_target, true);
    return SPELL_CARRIED_OUT;
}

int animate_dead_spell(int power) {
    mpr("You call on the dead to walk for you.");
    animate_dead(power, beh_friendly, you.pet_target, true);
    return SPELL_CARRIED_OUT;
}

// The spells that mend or restore the caster or a neighbour; -1 for any other number.
int carry_out_healing_spell(int spell, int power) {
    // Rows that break out of the switch share the carried-out result at the end; rows that can
    // fail return their own.
    switch (spell) {
    case 32: restore_stat(STAT_STRENGTH, false); break;
    case 33: restore_stat(STAT_INTELLIGENCE, false); break;
    case 34: restore_stat(STAT_DEXTERITY, false); break;
    // The two healing spells differ only in the strength passed, 5 or 25, and a result of 0 from
    // cast_healing means the spell was not carried out.
    case 38: return carried_out_unless(cast_healing(5) == 0);
    case 39: return carried_out_unless(cast_healing(25) == 0);
    case 40: case 138: cast_cure_poison(power); break;
    case 42: cast_deaths_door(power); break;
    case 74: cast_revivification(power); break;
    case 116: cast_sublimation_of_blood(power); break;
    default: return -1;
    }
    return SPELL_CARRIED_OUT;
}

}  // namespace

int carry_out_body_and_corpse_spell(int spell, int power, bolt& beam) {
    const int healing = carry_out_healing_spell(spell, power);
    // Depends on real dispatch results being 0 or more, because a negative one would be mistaken
    // for an unknown number and looked up again below.
    if (healing >= 0)
        return healing;
    switch (spell) {
    case 43: return carried_out_unless(cast_selective_amnesia(false) == 0);
    case 58: detect_traps_spell(power); break;
    case 66: return animate_dead_spell(power);
    case 70: return animate_skeleton();
    case 73: cast_detect_items(power); break;
    case 110: cast_twisted_resurrection(power, beh_friendly, you.pet_target); break;
    case 112: cast_bone_shards(power, beam); break;
    case 122: cast_corpse_rot(); break;
    case 130: entomb(power); break;
    case 137: cast_detect_creatures(power); break;
    case 143: cast_projected_noise(); break;
    case 146: recall_allies(RECALL_ALL_ALLIES); break;
    // Failure is marked by -1 here, unlike the 0 used by the healing and amnesia rows.
    case 147: return carried_out_unless(cast_portal() == -1);
    default: return -1;
    }
    return SPELL_CARRIED_OUT;
}
