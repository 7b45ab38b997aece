// The abilities of the player's own body, mutations, form and gear.
#include <optional>

#include "combat/zap_table.h"
#include "core/game_state.h"
#include "core/place.h"
#include "core/random.h"
#include "items/evocation_result.h"
#include "items/item_kinds.h"
#include "items/potion_effects.h"
#include "magic/banishment.h"
#include "magic/self_enchantments.h"
#include "magic/spell_casting.h"
#include "magic/spell_dispatch.h"
#include "magic/spell_power.h"
#include "magic/summoning_spells.h"
#include "magic/torment.h"
#include "magic/translocations.h"
#include "monsters/monster_family_pickers.h"
#include "names/ability_type.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "player/canned_messages.h"
#include "player/hit_points.h"
#include "player/magic_contamination.h"
#include "player/magic_points.h"
#include "player/player_berserk.h"
#include "player/skills.h"
#include "player/stat_restore.h"
#include "player/transformation_type.h"
#include "player/transformations.h"
#include "religion/ability_effect_groups.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int spell_fireball = 6;
constexpr int spell_delayed_fireball = 11;
constexpr int spell_animate_dead = 66;
constexpr int spell_hellfire = 118;
constexpr int spell_glamour = 190;
// Index into you.attribute, not a spell number; it is cleared when the stored fireball is
// released.
constexpr int attribute_stored_fireball = 6;
constexpr int gate_to_pandemonium = 99;

int level() { return you.experience_level; }

// The argument decides only whether Evocations is practised. The result is true either way, so
// callers can end with this call and still have the costs paid.
bool evoked(bool happened) {
    if (happened)
        exercise_skill(SKILL_EVOCATIONS, 1);
    return true;
}

bool glamour() {
    // This duration is the waiting time between uses: while it runs the ability is refused for
    // free.
    if (you.duration[DURATION_34] > 0) {
        print_canned_message(MSG_CANNOT_DO_YET);
        return false;
    }
    mpr("You use your Elvish wiles.");
    if (dispatch_spell(spell_glamour, 10 + random2(level()) + random2(level()), false) == SPELL_ABORTED)
        return false;
    // Set only after the spell went through, so an aborted one can be tried again at once.
    you.duration[DURATION_34] = 20 + random2avg(13, 3);
    return true;
}

// A labyrinth or Pandemonium confuses the weaker sense; the evoked one maps there as far as it
// can.
bool sense_surroundings(bool evoked_from_item) {
    const int mutation = you.mutation[MUT_SENSE_SURROUNDINGS];
    // Stops the innate sense before anything is rolled. Mutation level 3 and the evoked form get
    // past this test and go on to the mapping.
    if (!evoked_from_item && mutation < 3
        && (you.level_type == LEVEL_LABYRINTH || you.level_type == LEVEL_PANDEMONIUM)) {
        mpr("You feel momentarily disoriented.");
        return false;
    }
    const int skill = evoked_from_item ? evocations_level() : level();
    // The mutation widens the innate roll: level 9 with mutation 2 rolls with 9 + 20 = 29, while
    // an item used at Evocations 9 rolls with 9. The proportion below leaves the mutation out.
    const int radius = 3 + dice_roll_sum(2, evoked_from_item ? skill : skill + 10 * mutation);
    const int proportion = 40 + dice_roll_sum(2, skill);
    // The hook may be unset, so it is tested before it is called. An unset hook and one that
    // returns false both give the disoriented message, yet the use still counts and an item is
    // still practised.
    const bool mapped =
        game_state.map_surroundings_hook && game_state.map_surroundings_hook(radius, proportion, true, false);
    mpr(mapped ? "You sense your surroundings." : "You feel momentarily disoriented.");
    if (evoked_from_item)
        exercise_skill(SKILL_EVOCATIONS, 1);
    return true;
}

bool teleportation(bool evoked_from_item) {
    // The mutation at 3 gives the immediate teleport for the evoked form too; at any other value
    // both forms go through the delayed one.
    if (you.mutation[MUT_TELEPORT_AT_WILL] == 3)
        random_teleport(true, true);
    else
        toggle_delayed_teleport();
    return evoked(evoked_from_item);
}

bool blink(bool evoked_from_item) {
    random_blink(true, false);
    return evoked(evoked_from_item);
}

bool evoke_berserk_rage() {
    // Both checks come before the rage, so a refusal is free. Hunger is tested first, and
    // player_can_berserk is not asked once it has refused.
    if (refused_for_hunger("You're too hungry to berserk.") || !player_can_berserk(true))
        return false;
    // A rage that did not start gives no practice but still counts as a use.
    return evoked(start_berserk(true));
}

bool fly() {
    cast_flight(4 * level());
    // From level 15 both durations are set to 100 outright, not added to, whatever they held
    // before.
    if (level() >= 15) {
        mpr("You feel very comfortable in the air.");
        you.duration[DURATION_LEVITATION] = 100;
        you.duration[DURATION_CONTROLLED_FLIGHT] = 100;
    }
    return true;
}

// Exhaustion and any burden other than 0 stop this form for free; fly has neither check. Its power
// is half as much: 20 against 40 at level 10.
bool fly_on_wings() {
    if (you.duration[DURATION_EXHAUSTED] > 0) {
        mpr("You're too exhausted to fly.");
        return false;
    }
    if (you.burden_state != 0) {
        mpr("You're carrying too much weight to fly.");
        return false;
    }
    cast_flight(2 * level());
    return true;
}

// The class (0 for the minor demon, 1 for the other ability) only narrows the choice; the type is
// picked anew at each use.
bool summon_demon(int demon_class) {
    cast_summon_creature(4 * level(), random_demon_type(demon_class), false);
    return true;
}

// True means refused, with the message already printed, so the caller just returns false.
bool unliving_refused() {
    if (you.undead_state == 0)
        return false;
    mpr("The unliving cannot use this ability.");
    return true;
}

bool torment_around() {
    if (unliving_refused())
        return false;
    torment(torment_by_player, you.grid_pos.x, you.grid_pos.y);
    return true;
}

bool gate_to_pandemonium_now() {
    // Tested before the banishment, so that asking for the gate while already there costs nothing.
    if (you.level_type == LEVEL_PANDEMONIUM) {
        mpr("You're already here.");
        return false;
    }
    banish_player(gate_to_pandemonium, "");
    return true;
}

bool channel_magic(int amount) {
    mpr("You channel some magical energy.");
    gain_magic_points(amount);
    return true;
}

bool breathe_hellfire() {
    if (breath_still_recovering())
        return false;
    if (dispatch_spell(spell_hellfire, level() + 20, false) == SPELL_ABORTED)
        return false;
    // The waiting time shortens with experience: the last roll is random2(29) at level 1 but
    // random2(3) at level 27. It is added only after the spell went through, so cancelling does
    // not delay the next breath.
    you.duration[DURATION_BREATH_WEAPON] += 3 + random2(5) + random2(30 - level());
    return true;
}

bool release_delayed_fireball() {
    // The power is worked out for the delayed fireball, although the spell then cast is the plain
    // one.
    const int power = spell_power(spell_delayed_fireball, true, false);
    if (dispatch_spell(spell_fireball, power, false) == SPELL_ABORTED)
        return false;
    // Cleared only once the spell was not aborted, so a cancelled release keeps the stored
    // fireball.
    you.attribute[attribute_stored_fireball] = 0;
    return true;
}

bool mummy_restoration() {
    mpr("You infuse your body with magical energy.");
    const bool stat_came_back = restore_stat(RESTORE_ALL_STATS, false);
    // Must be read before the next line restores the rot, or the comparison below could never see
    // a change. Rot going from 5 to 0 counts as success even when no stat came back.
    const int rotted = rotted_hit_points();
    restore_rotted_hit_points(100);
    // Free only when neither half helped; the message about infusing the body has been printed by
    // then.
    if (!stat_came_back && rotted_hit_points() == rotted) {
        mpr("Nothing appears to happen.");
        return false;
    }
    return true;
}

bool evoke_invisibility() {
    // Tested before the potion effect and the contamination, so a refusal brings neither.
    if (refused_for_hunger("You're too hungry to turn invisible."))
        return false;
    // At Evocations 10 the power is 2 x 10 + 5 = 25; levitation below gets 2 x 10 + 30 = 50.
    apply_potion_effect(POT_INVISIBILITY, 2 * evocations_level() + 5);
    contaminate_player(1 + random2(3), false);
    return evoked(true);
}

bool evoke_levitation() {
    apply_potion_effect(POT_LEVITATION, 2 * evocations_level() + 30);
    return evoked(true);
}

// Does not end the effect itself but cuts its remaining time to left, which is 1 or 2 in the
// callers, never 0.
bool end_duration(const char* message, int duration, int left) {
    mpr(message);
    you.duration[duration] = left;
    return true;
}

}  // namespace

// Like the other groups, holds false for a free cancel or refusal and no value for an ability it
// does not know.
std::optional<bool> perform_innate_ability(int ability) {
    switch (ability) {
    case ABIL_GLAMOUR: return glamour();
    case ABIL_MAPPING: return sense_surroundings(false);
    case ABIL_EVOKE_MAPPING: return sense_surroundings(true);
    case ABIL_TELEPORTATION: return teleportation(false);
    case ABIL_EVOKE_TELEPORTATION: return teleportation(true);
    case ABIL_BLINK: return blink(false);
    case ABIL_EVOKE_BLINK: return blink(true);
    case ABIL_EVOKE_BERSERK: return evoke_berserk_rage();
    case ABIL_FLY: return fly();
    case ABIL_FLY_II: return fly_on_wings();
    case ABIL_SUMMON_MINOR_DEMON: return summon_demon(0);
    case ABIL_SUMMON_DEMONS: return summon_demon(1);
    // Same spell and power as breathe_hellfire, but it neither checks nor starts the breath
    // timeout.
    case ABIL_HELLFIRE: return dispatch_spell(spell_hellfire, level() + 20, false) != SPELL_ABORTED;
    case ABIL_TORMENT: return torment_around();
    // The spell's result is not looked at, so this counts as used even when the spell was aborted,
    // unlike the hellfire case above.
    case ABIL_RAISE_DEAD: dispatch_spell(spell_animate_dead, 5 * level(), false); return true;
    case ABIL_CONTROL_DEMON: return aim_and_zap(zap_enslave_demon, 5 * level());
    case ABIL_TO_PANDEMONIUM: return gate_to_pandemonium_now();
    case ABIL_CHANNELING: return channel_magic(1 + random2(5));
    case ABIL_THROW_FLAME: return aim_and_zap(zap_puff_of_flame, 3 * level());
    case ABIL_THROW_FROST: return aim_and_zap(zap_puff_of_frost, 3 * level());
    case ABIL_BOLT_OF_DRAINING: return aim_and_zap(zap_bolt_of_negative_energy, 6 * level());
    case ABIL_BREATHE_HELLFIRE: return breathe_hellfire();
    case ABIL_DELAYED_FIREBALL: return release_delayed_fireball();
    case ABIL_MUMMY_RESTORATION: return mummy_restoration();
    case ABIL_LEAP_FROM_SHADOWS: return leap_from_shadows();
    case ABIL_EVOKE_TURN_INVISIBLE: return evoke_invisibility();
    case ABIL_EVOKE_TURN_VISIBLE: return end_duration("You feel less transparent.", DURATION_INVISIBLE, 1);
    case ABIL_EVOKE_LEVITATE: return evoke_levitation();
    case ABIL_EVOKE_STOP_LEVITATING: return end_duration("You feel heavy.", DURATION_LEVITATION, 1);
    case ABIL_END_TRANSFORMATION: return end_duration("You feel almost normal.", DURATION_TRANSFORMATION, 2);
    case ABIL_BAT_FORM: start_transformation(100, TRAN_BAT); return true;
    default: return std::nullopt;
    }
}
