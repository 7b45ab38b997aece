/*
 * Carries out the evocable powers of four fixed artefacts, chosen by the weapon's special value.
 * Each power tests its conditions first and returns an empty result when they fail, which still
 * costs the turn, unlike no_power. Once past the tests it charges its costs, produces its effect
 * and returns how often Evocations is to be trained. Spell power and several of the chances depend
 * on evocations_level.
 */
#include "items/evoke_artefacts.h"

#include "core/random.h"
#include "items/artefact.h"
#include "magic/miscast.h"
#include "magic/spell_casting.h"
#include "magic/spell_schools.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "monsters/monster_spell_sets.h"
#include "player/damage.h"
#include "player/hunger.h"
#include "player/magic_points.h"
#include "player/player_checks.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int spell_olgrebs_toxic_radiance = 36;
constexpr int servant_summon_degree = 6;

evocation_result staff_of_dispater() {
    // Tested before anything is paid; at least 12 hit points are needed.
    if (you.duration[DURATION_DEATHS_DOOR] != 0 || you.hp <= 11 || !have_magic_for(5, true))
        return {};
    mpr("You feel the staff feeding on your energy!");
    lose_hit_points(5 + random2avg(19, 2), false, "Staff of Dispater");
    spend_magic_points(2 + random2avg(5, 2));
    use_nutrition(100, true);
    // Power is eight times the skill: 80 at level 10, 216 at level 27.
    dispatch_spell(SPELL_HELLFIRE, 8 * evocations_level(), false);
    return {true, coinflip() ? 2 : 1, false};
}

// A Fiend one time in four, else one of the ten devils from the hellion on.
int asmodeus_servant_type() { return one_chance_in(4) ? MONS_FIEND : MONS_HELLION + random2(10); }

void summon_asmodeus_servant() {
    const int type = asmodeus_servant_type();
    const int slot = summon_near_player(type, servant_summon_degree, beh_hostile, FOE_PLAYER);
    // When no monster could be placed there is no message, yet sceptre_of_asmodeus still counts
    // the evocation as done.
    if (slot < 0)
        return;
    mpr(type == MONS_FIEND ? "\"Your arrogance condemns you, mortal!\"" : "The Sceptre summons one of its servants.");
}

// For a roll of 0 to 239, fire takes 114 values (126 and up), lightning 57 (69 to 125), draining
// 57 (12 to 68) and hellfire the lowest 12. The tests must stay in descending order.
int asmodeus_bolt(int roll) {
    if (roll > 125)
        return SPELL_BOLT_OF_FIRE;
    if (roll > 68)
        return SPELL_LIGHTNING_BOLT;
    if (roll > 11)
        return SPELL_BOLT_OF_DRAINING;
    return SPELL_HELLFIRE;
}

evocation_result sceptre_of_asmodeus() {
    // One time in 21 nothing happens and no nutrition is used, one time in 21 a servant is
    // summoned, and the other 19 give a bolt.
    const int roll = random2(21);
    if (roll == 0)
        return {};
    use_nutrition(200, true);
    if (roll == 1)
        summon_asmodeus_servant();
    else
        dispatch_spell(asmodeus_bolt(random2(240)), 8 * evocations_level(), false);
    return {true, 1, false};
}

evocation_result staff_of_olgreb() {
    // The draw is 0 to 5, so skill 5 and above does not fail; at level 0 one try in six succeeds.
    if (!have_magic_for(4, true) || evocations_level() < random2(6))
        return {};
    spend_magic_points(4);
    use_nutrition(50, true);
    const int power = 8 * evocations_level() + 10;
    dispatch_spell(spell_olgrebs_toxic_radiance, power, false);
    // A bonus on top of the radiance at no further cost: 5 chances in 10 at level 4, certain from
    // level 9.
    if (evocations_level() >= random2(10))
        dispatch_spell(SPELL_VENOM_BOLT, power, false);
    return {true, 1, false};
}

evocation_result staff_of_wucad_mu() {
    // Full magic refuses before the draw. From level 24 the skill test no longer fails.
    if (you.magic_points >= you.max_magic_points || evocations_level() < random2(25))
        return {};
    mpr("Magical energy flows into your mind!");
    // At level 10 this gives 6 to 10 points: 3, plus 0 to 4, plus 10 / 3 = 3.
    gain_magic_points(3 + random2(5) + evocations_level() / 3);
    use_nutrition(50, true);
    if (one_chance_in(3)) {
        // Drawn into named values because C++ does not fix the order in which arguments are
        // evaluated; drawing inside the call could swap the two rolls.
        const int level = random2(9);
        const int margin = random2(70);
        miscast_effect(SCHOOL_DIVINATION, level, margin, MISCAST_SEVERITY_COMPUTED, "the Staff of Wucad Mu");
    }
    return {true, 1, false};
}

}  // namespace

evocation_result evoke_artefact_power(const item_record& weapon) {
    if (!item_is_fixed_artefact(weapon))
        return no_power;
    switch (weapon.special) {
    case SPWPN_STAFF_OF_DISPATER: return staff_of_dispater();
    case SPWPN_SCEPTRE_OF_ASMODEUS: return sceptre_of_asmodeus();
    case SPWPN_STAFF_OF_OLGREB: return staff_of_olgreb();
    case SPWPN_STAFF_OF_WUCAD_MU: return staff_of_wucad_mu();
    default: return no_power;
    }
}
