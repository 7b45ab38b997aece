// The per-turn effects of the wielded fixed artefacts and the lantern of shadows.
#include "items/special_wield_turn.h"

#include <algorithm>

#include "core/number_helpers.h"
#include "core/random.h"
#include "items/item_properties.h"
#include "items/pack_curses.h"
#include "items/special_wield.h"
#include "magic/corpse_spells.h"
#include "magic/spell_power.h"
#include "magic/torment.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "names/skill_names.h"
#include "religion/god_reactions.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// One pair of limits serves both plusses of the mace, through clamped_mace_plus.
constexpr int mace_lowest_plus = -4;
constexpr int mace_highest_plus = 16;
constexpr int shadow_summon_degree = 2;

// With chance 2/5, one step up or down on a coin flip.
int varied(int plus) {
    // The roll gives 0 to 4, and only 0 and 1 go on to the coin flip, so the plus stays put three
    // times in five.
    if (random2(5) >= 2)
        return plus;
    return plus + (coinflip() ? 1 : -1);
}

// The limit is applied after the step: 16 stepping up stays 16, and a mace that comes in at 20
// drops to 16 even when no step is drawn. Clamping happens in int, before the narrowing to short.
short clamped_mace_plus(int plus) {
    return static_cast<short>(std::clamp(plus, mace_lowest_plus, mace_highest_plus));
}

// Both values are overwritten, not adjusted, so whatever plusses the item had before are lost.
void set_plusses(item_record& item, int plus, int plus2) {
    item.plus = static_cast<short>(plus);
    item.plus2 = static_cast<short>(plus2);
}

void scythe_of_curses_turn() {
    if (one_chance_in(30))
        curse_an_item(false);
}

void sceptre_of_torment_turn() {
    // Nothing below happens on the other 199 turns in 200; the torment and the god's notice come
    // as a pair.
    if (!one_chance_in(200))
        return;
    torment(torment_by_sceptre, you.grid_pos.x, you.grid_pos.y);
    god_conduct(conduct_unholy, 1);
}

void sword_of_zonguldrok_turn() {
    if (!one_chance_in(5))
        return;
    // The strength argument is 1 to 3, and the raised dead are hostile with the player as their
    // target. The conduct that follows does not depend on whether a corpse was raised.
    animate_dead(1 + random2(3), beh_hostile, FOE_PLAYER, true);
    god_conduct(conduct_necromancy, 1);
}

void shadow_turn() {
    // The roll is 0 to 7, so a boost of 0 succeeds one time in eight, a boost of 2 three times in
    // eight, and 7 or more every time.
    if (random2(8) > player_necromancy_boost())
        return;
    // The conduct is reported before the summoning, so it counts even when no shadow finds room.
    god_conduct(conduct_necromancy, 1);
    summon_near_player(MONS_SHADOW, shadow_summon_degree, beh_friendly, you.pet_target);
}

}  // namespace

// The division drops the remainder, so the value fed into the curve moves once per five hit
// points: 40 gives 4, 39 gives 3 and 15 gives -1.
int sword_of_power_plus(int hit_points) { return diminishing_value(hit_points / 5 - 4, 4, 4, 4, 20); }

weapon_plusses wucad_mu_plusses(int intelligence) {
    // The cap continues the formula without a jump: intelligence 25 still gives 22 and 12 by the
    // sums below, and 26 or more gives 22 and 13. Intelligence below 3 makes the first plus
    // negative.
    if (intelligence > 25)
        return {22, 13};
    return {intelligence - 3, intelligence / 2};
}

// Whole thirds only: skill 2 gives 0 and skill 8 gives 2.
int olgreb_plus(int poison_magic_skill) { return poison_magic_skill / 3; }

void vary_mace(item_record& mace) {
    // The curse is lifted on every call, before the plusses change, so a cursed mace does not stay
    // cursed past its next turn effect.
    uncurse_item(mace);
    mace.plus = clamped_mace_plus(varied(mace.plus));
    mace.plus2 = clamped_mace_plus(varied(mace.plus2));
    mace.colour = static_cast<unsigned char>(random_colour());
}

// The three states that compute plusses rewrite them on each call, so the weapon follows the
// player's current hit points, intelligence or skill. The scythe, the sceptre, Zonguldrok's sword
// and the shadow leave the wielded item parameter untouched and work through the player and the
// level instead.
void special_wield_turn(int state, item_record& wielded) {
    switch (state) {
    case SPECIAL_WIELD_SCYTHE_OF_CURSES: scythe_of_curses_turn(); break;
    case SPECIAL_WIELD_MACE_OF_VARIABILITY: vary_mace(wielded); break;
    case SPECIAL_WIELD_SCEPTRE_OF_TORMENT: sceptre_of_torment_turn(); break;
    case SPECIAL_WIELD_SWORD_OF_ZONGULDROK: sword_of_zonguldrok_turn(); break;
    // The braces give the local its own scope; without them the later case labels would jump over
    // its initialisation, which does not compile.
    case SPECIAL_WIELD_SWORD_OF_POWER: {
        const int plus = sword_of_power_plus(you.hp);
        set_plusses(wielded, plus, plus);
        break;
    }
    case SPECIAL_WIELD_STAFF_OF_WUCAD_MU: {
        const weapon_plusses plusses = wucad_mu_plusses(you.intel);
        set_plusses(wielded, plusses.plus, plusses.plus2);
        break;
    }
    case SPECIAL_WIELD_STAFF_OF_OLGREB: {
        const int plus = olgreb_plus(you.skills[SKILL_POISON_MAGIC]);
        set_plusses(wielded, plus, plus);
        break;
    }
    case SPECIAL_WIELD_SHADOW: shadow_turn(); break;
    default: break;
    }
}
