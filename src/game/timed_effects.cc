/*
 * Runs the player's temporary effects down by one turn at each call of tick_player_durations.
 * Plain effects are rows of constant tables: run_rows passes them through run_row to
 * countdown_duration and, on expiry, to apply_after. Effects with damage, rolls or other state
 * have functions of their own. Nearly all share you.duration, where 0 means that the effect is
 * off. The order of the calls is part of the behaviour, since it fixes the order of messages and
 * random draws, and decides whether time added by one effect is already counted down in the same
 * turn.
 */
#include "game/timed_effects.h"

#include <algorithm>
#include <iterator>

#include "describe/tutorial.h"
#include "core/random.h"
#include "core/saved_value_guard.h"
#include "items/item_kinds.h"
#include "magic/healing_spells.h"
#include "magic/translocations.h"
#include "player/burden_update.h"
#include "player/player_berserk.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "names/mutation_type.h"
#include "magic/body_part_words.h"
#include "magic/weapon_brands.h"
#include "player/transformations.h"
#include "save/game/followers.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "player/player_conditions.h"
#include "player/player_poison.h"
#include "player/player_resistances.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/stat_modify.h"
#include "player/square_move.h"
#include "player/player_equipment.h"
#include "player/player_helpers.h"
#include "player/player_elements.h"
#include "names/god_names.h"
#include "options/option_values.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/monster.h"

namespace {

constexpr int tutorial_you_enchanted = 30;
constexpr int tutorial_berserk_end = 37;

// The slowness of exhaustion, told by the rage's own messages rather than the slowing's.
void slow_down_quietly(int turns) {
    // Both guards are named locals so that they last until the function returns and cover the call
    // below; unnamed temporaries would end before it.
    const saved_bool_guard hint_held(current_options.tutorial.tutorial_hints_pending[tutorial_you_enchanted], false);
    const mute_messages quiet;
    slow_down_player(turns);
}

// How a row's warning shortens the effect beyond its one turn.
enum extra_roll { no_extra, coin_extra, three_extra };

// What follows a row's expiry.
enum after_effect { nothing_after, ac_redraw, silence_ends, stone_mail_ends, see_invisible_ends };

// The arguments of countdown_duration for one effect. The extra amount is kept as a kind of roll,
// because the tables are constant while the number must be drawn afresh.
struct countdown_row {
    int index;
    const char* expiry;
    // Compared with the count after it has been lowered, which is then at least 1, so -1 never
    // matches.
    int warning_point;
    extra_roll extra;
    const char* warning;
    int channel;
    after_effect after;
};

int roll_extra(extra_roll extra) {
    switch (extra) {
    case coin_extra: return coinflip();
    case three_extra: return random2(3);
    default: return 0;
    }
}

// countdown_duration takes the extra amount as a ready number, so this foresees whether the call
// will reach the warning point. With a warning point of 6, a count of 7 draws the roll, while 8 or
// 6 leaves the random sequence untouched.
bool run_row(const countdown_row& row) {
    const int d = you.duration[row.index];
    // The extra amount is drawn only at the warning point.
    const int extra = d > 1 && d - 1 == row.warning_point ? roll_extra(row.extra) : 0;
    return countdown_duration(row.index, row.expiry, row.warning_point, extra, row.warning, row.channel);
}

// Runs when the count is already 0, so update_burden and player_sees_invisible work without the
// ended effect.
void apply_after(after_effect after) {
    switch (after) {
    case ac_redraw: you.redraw_armour_class = true; break;
    case silence_ends: you.attribute[ATTR_SILENCE] = 0; break;
    case stone_mail_ends:
        you.redraw_armour_class = true;
        update_burden();
        break;
    case see_invisible_ends:
        // Another source may still let the player see invisible things, and then nothing is said;
        // this is why the row has no expiry text.
        if (!player_sees_invisible())
            mpr("Your eyesight blurs momentarily.", MSGCH_DURATION);
        break;
    default: break;
    }
}

void run_rows(const countdown_row* first, const countdown_row* last) {
    for (const countdown_row* row = first; row != last; ++row)
        if (run_row(*row))
            apply_after(row->after);
}

constexpr int D = MSGCH_DURATION;
// The cap on the amulet's growing count. It rises on about half the turns, so the cap takes about
// 400 turns of wear.
constexpr int gourmand_limit = 200;

// Rows 4 to 9 of the order.
constexpr countdown_row early_rows[] = {
    {DURATION_ICY_ARMOUR, "Your icy armour evaporates.", -1, no_extra, nullptr, D, ac_redraw},
    {DURATION_SILENCE, "Your hearing returns.", -1, no_extra, nullptr, D, silence_ends},
    {DURATION_REPEL_MISSILES, "You feel less protected from missiles.", 6, coin_extra,
     "Your repel missiles spell is about to expire...", D, nothing_after},
    {DURATION_DEFLECT_MISSILES, "You feel less protected from missiles.", 6, coin_extra,
     "Your deflect missiles spell is about to expire...", D, nothing_after},
    {DURATION_REGENERATION, "Your skin stops crawling.", 6, coin_extra, "Your skin is crawling a little less now.",
     D, nothing_after},
};

// Rows 12 to 22.
constexpr countdown_row middle_rows[] = {
    {DURATION_BREATH_WEAPON, "You have got your breath back.", -1, no_extra, nullptr, MSGCH_RECOVERY,
     nothing_after},
    {DURATION_REPEL_UNDEAD, "Your holy aura fades away.", 4, three_extra, "Your holy aura is starting to fade.", D,
     nothing_after},
    {DURATION_SWIFTNESS, "You feel sluggish.", 6, coin_extra, "You start to feel a little slower.", D, nothing_after},
    {DURATION_INSULATION, "You feel conductive.", 6, coin_extra, "You start to feel a little less insulated.", D,
     nothing_after},
    {DURATION_STONE_MAIL, "Your scaly stone armour disappears.", 6, coin_extra,
     "Your scaly stone armour is starting to flake away.", D, stone_mail_ends},
    {DURATION_FOREWARNED, "You feel firmly rooted in the present.", -1, no_extra, nullptr, D, nothing_after},
    {DURATION_SEE_INVISIBLE, nullptr, -1, no_extra, nullptr, D, see_invisible_ends},
};

// Kept apart from the middle rows because icy_shield runs between the two tables.
constexpr countdown_row shield_rows[] = {
    {DURATION_MAGIC_SHIELD, "Your magical shield disappears.", -1, no_extra, nullptr, D, ac_redraw},
    {DURATION_STONESKIN, "Your skin feels tender.", -1, no_extra, nullptr, D, ac_redraw},
    {DURATION_34, nullptr, -1, no_extra, nullptr, D, nothing_after},
};

// Rows 24 to 35.
constexpr countdown_row late_rows[] = {
    {DURATION_TELEPORT_CONTROL, "You feel uncertain.", 6, coin_extra, "You start to feel a little uncertain.", D,
     nothing_after},
    {DURATION_DEATH_CHANNEL, "Your unholy channel expires.", 6, coin_extra, "Your unholy channel is weakening.", D,
     nothing_after},
    {DURATION_STEALTH, "You feel less stealthy.", -1, no_extra, nullptr, D, nothing_after},
    {DURATION_RESIST_FIRE, "Your fire resistance expires.", -1, no_extra, nullptr, D, nothing_after},
    {DURATION_RESIST_COLD, "Your cold resistance expires.", -1, no_extra, nullptr, D, nothing_after},
    {DURATION_RESIST_POISON, "Your poison resistance expires.", -1, no_extra, nullptr, D, nothing_after},
    {DURATION_SLAYING, "You feel less lethal.", -1, no_extra, nullptr, D, nothing_after},
    {DURATION_INVISIBLE, "You flicker back into view.", 6, coin_extra, "You flicker for a moment.", D,
     nothing_after},
    {DURATION_BARGAIN, "You feel less charismatic.", -1, no_extra, nullptr, D, nothing_after},
    {DURATION_CONFUSED, "You feel less confused.", -1, no_extra, nullptr, D, nothing_after},
    {DURATION_PARALYSED, "You can move again.", -1, no_extra, nullptr, D, nothing_after},
    {DURATION_EXHAUSTED, "You feel less fatigued.", -1, no_extra, nullptr, D, nothing_after},
};

// A row on its own because confusing_touch runs between the late rows and this one.
constexpr countdown_row bond_row{DURATION_BLADE_BOND, "The bond with your blade fades away.", -1, no_extra, nullptr,
                                 D, nothing_after};

// Not counted down: it grows while the amulet is worn.
void gourmand() {
    // Losing the amulet's effect drops the whole count at once, so wearing it again starts from 0.
    int& d = you.duration[DURATION_GOURMAND];
    if (!amulet_effect_active(AMU_THE_GOURMAND, true))
        d = 0;
    else if (d < gourmand_limit && coinflip())
        ++d;
}

void rage_building() {
    // True only in the call that takes the count from 1 to 0, so the rage starts once. An idle
    // count of 0 gives false.
    if (countdown_duration(DURATION_RAGE_BUILDING, nullptr, -1, 0, nullptr, D))
        start_berserk(false);
}

// The tenth is taken last, to lose less to rounding. A roll of 7 with time_taken 10 gives 70;
// resistance 2 divides it by 5 to 14, and the result is 1. Zero and negative resistance both leave
// the damage undivided.
int burning_damage(int resistance) {
    int damage = (random2avg(9, 2) + 1) * you.time_taken;
    if (resistance > 0)
        damage /= resistance * resistance + 1;
    return damage / 10;
}

void liquid_flames() {
    int& d = you.duration[DURATION_LIQUID_FLAMES];
    if (d > 0)
        --d;
    // The count is lowered before this test, so the turn on which it reaches 0 does not burn: a
    // count of 3 burns on two turns.
    if (d == 0)
        return;
    const int resistance = player_fire_resistance(true);
    mpr("You are covered in liquid flames!", MSGCH_WARN);
    expose_player_to_element(14, 12);
    damage_player(burning_damage(resistance), NO_MONSTER, KILLED_BY_BURNING);
    // A negative resistance does not raise the first roll; it adds a second, independent one at
    // full strength.
    if (resistance < 0)
        damage_player(burning_damage(0), NO_MONSTER, KILLED_BY_BURNING);
    melt_icy_shield();
}

void prayer() {
    // Written out because the closing message also passes the god, which countdown_duration has no
    // parameter for.
    const int d = you.duration[DURATION_PRAYER];
    if (d > 1) {
        --you.duration[DURATION_PRAYER];
    } else if (d == 1) {
        mpr("Your prayer is over.", MSGCH_PRAY, you.religion);
        you.duration[DURATION_PRAYER] = 0;
    }
}

void weapon_brand() {
    int& d = you.duration[DURATION_WEAPON_BRAND];
    if (d > 1) {
        --d;
    } else if (d == 1) {
        // The count is not cleared here; the whole ending is left to end_temporary_brand. If it
        // were still 1 afterwards, the next turn would call it again.
        end_temporary_brand();
    }
}

void transformation() {
    // A vampire in form 9 keeps its count while it is 3 or more. From 2 downwards it runs out like
    // any other transformation.
    const bool bat_holds = you.species == SPECIES_VAMPIRE && you.attribute[ATTR_TRANSFORMATION] == 9 &&
                           you.duration[DURATION_TRANSFORMATION] >= 3;
    if (bat_holds)
        return;
    const int d = you.duration[DURATION_TRANSFORMATION];
    // The roll is drawn only when the count goes from 11 to 10, which then leaves 8 to 10 turns.
    const int extra = d - 1 == 10 ? random2(3) : 0;
    if (countdown_duration(DURATION_TRANSFORMATION, nullptr, 10, extra, "Your transformation is almost over.", D)) {
        end_transformation();
        // The breath row is the next to run and finds 0, so it gives no message about breath
        // regained.
        you.duration[DURATION_BREATH_WEAPON] = 0;
    }
}

void icy_shield() {
    if (countdown_duration(DURATION_ICY_SHIELD, "Your icy shield evaporates.", -1, 0, nullptr, D))
        you.redraw_armour_class = true;
    // Tested after the countdown, so the turn on which the shield evaporates no longer chills.
    // Only a negative cold resistance is hurt.
    if (you.duration[DURATION_ICY_SHIELD] && player_cold_resistance(true) < 0) {
        mpr("You feel very cold.");
        damage_player(random2avg(13, 2) + 2, NO_MONSTER, KILLED_BY_FREEZING);
    }
}

void teleport() {
    if (countdown_duration(DURATION_TELEPORT, nullptr, -1, 0, nullptr, D)) {
        random_teleport(true, one_chance_in(5));
        untag_followers();
    }
}

void confusing_touch() {
    // Built each turn because the word for the hands can change. The string has to outlive the
    // call, which gets only a pointer into it.
    const std::string message = "Your " + your_hand(true) + " stop glowing.";
    countdown_duration(DURATION_CONFUSING_TOUCH, message.c_str(), -1, 0, nullptr, D);
}

void slow_and_haste() {
    if (you.duration[DURATION_SLOW] > 0)
        decay_slowness();
    if (you.duration[DURATION_HASTE] > 0)
        decay_haste();
}

void might() {
    if (countdown_duration(DURATION_MIGHT, "You feel a little less mighty now.", -1, 0, nullptr, D)) {
        // Takes the 5 points back in the one call that ends the effect; later calls find 0 and
        // return false, so they cannot be taken twice.
        modify_stat(STAT_STRENGTH, -5, true);
    }
}

constexpr int spell_berserker_rage = 84;

bool trog_sustains() {
    // The roll is 0 to 149, so piety 75 holds half the time and 150 or more every time. It is
    // drawn only for followers of Trog.
    return you.religion == GOD_TROG && you.piety > random2(150) && !you.penance[GOD_TROG];
}

void pass_out_chance() {
    // A larger number makes fainting rarer: the base is one in 10, and one level of mutation 37
    // makes it one in 35. With the amulet as well it is one in 45.
    int chance = 10 + 25 * you.mutation[37];
    if (amulet_effect_active(AMU_RAGE, true))
        chance += 10;
    if (player_knows_spell(spell_berserker_rage))
        chance += 5;
    if (one_chance_in(chance)) {
        mpr("You pass out from exhaustion.", MSGCH_WARN);
        you.duration[DURATION_PARALYSED] += dice_roll_sum(1, 4);
    }
}

void berserk_aftermath() {
    god_conduct(27, random2(6) + 6);
    // A penalty of -1 skips both Trog's help and the fainting roll.
    if (you.berserk_penalty != -1) {
        if (trog_sustains())
            mpr("Trog's vigour flows through your veins.");
        else
            pass_out_chance();
    }
    // Tested after the fainting roll, so a player who has just passed out is not also told of
    // exhaustion. Paralysis from another cause silences the line too.
    if (!you.duration[DURATION_PARALYSED])
        mpr("You are exhausted.", MSGCH_WARN);
    you.berserk_penalty = 0;
    // One roll serves both effects, so the slowness added matches the exhaustion added.
    const int exhaustion = dice_roll_sum(2, 12) + 12;
    you.duration[DURATION_EXHAUSTED] += exhaustion;
    slow_down_quietly(exhaustion);
    use_nutrition(700, true);
    // The cost of the rage cannot leave nutrition below 50.
    if (you.nutrition < 50)
        you.nutrition = 50;
    // Has to follow the end of the countdown, so that the maximum is worked out with the berserk
    // count at 0.
    recalc_max_hit_points(false);
    tutorial_event(tutorial_berserk_end);
}

void berserk() {
    if (countdown_duration(DURATION_BERSERK, "You are no longer berserk.", -1, 0, nullptr, D))
        berserk_aftermath();
}

void outlined() {
    int& d = you.duration[DURATION_OUTLINED];
    if (d <= 0)
        return;
    // The count is lowered first, so is_glowing sees the outline as gone and reports only other
    // sources of light.
    if (--d == 0 && !you.is_glowing())
        mpr("You are no longer glowing.", D);
}

void levitation() {
    int& d = you.duration[DURATION_LEVITATION];
    if (d > 1) {
        // A kenku of level 15 or more does not lose time here.
        if (!(you.species == SPECIES_KENKU && you.experience_level >= 15))
            --d;
        // Boots of levitation set the count back to 2 each turn, even from a higher value, so it
        // never reaches 1 while they are worn. Once they are off, it goes to 1 and ends on the
        // turn after.
        if (count_worn_ego(EQ_BOOTS, SPARM_LEVITATION) > 0)
            d = 2;
        if (d == 10) {
            mpr("You are starting to lose your buoyancy!", D);
            // Leaves 5 to 10 turns. Controlled flight is set to the same number so that the two
            // run out together.
            d -= random2(6);
            if (you.duration[DURATION_CONTROLLED_FLIGHT] > 0)
                you.duration[DURATION_CONTROLLED_FLIGHT] = d;
        }
    } else if (d == 1) {
        mpr("You float gracefully downwards.", D);
        d = 0;
        you.duration[DURATION_CONTROLLED_FLIGHT] = 0;
        update_burden();
        // Enters the player's own square again, now on foot. The counts must be 0 and the burden
        // updated before this, or the square would be entered as if still afloat.
        move_player_to_square(you.grid_pos.x, you.grid_pos.y, false, true, true);
    }
}

void rot_a_point() {
    mpr("You feel your flesh rotting away.", MSGCH_WARN);
    damage_player(1, NO_MONSTER, KILLED_BY_ROTTING);
    rot_max_hit_points(1);
}

void rot() {
    if (you.rotting >= 1) {
        if (you.species == SPECIES_MUMMY) {
            // Mummies do not rot, so the amount is dropped without harm.
            you.rotting = 0;
        } else if (random2(20) <= you.rotting - 1) {
            rot_a_point();
            --you.rotting;
        }
    }
    // A separate roll that needs no rotting amount, so a ghoul can lose a point by both rolls in
    // one turn.
    if (you.species == SPECIES_GHOUL && one_chance_in(400)) {
        rot_a_point();
        if (you.rotting > 0)
            --you.rotting;
    }
}

void disease() {
    if (!you.disease)
        return;
    const int old = you.disease;
    int level = old - 1;
    // The faster recovery takes 3 a turn instead of 1, but only from 7 upwards: 7 goes to 4, then
    // to 3, 2, 1 and 0.
    if (old >= 7 && (you.species == SPECIES_KOBOLD || you.duration[DURATION_REGENERATION] ||
                     you.mutation[MUT_REGENERATION] == 3))
        level -= 2;
    you.disease = static_cast<unsigned char>(std::max(level, 0));
    if (you.disease == 0)
        mpr("You feel your health improve.", MSGCH_RECOVERY);
}

void poison() {
    const int p = you.duration[DURATION_POISONED];
    // Weak poison skips turns: a count of 1 hurts on one turn in five, 3 on three in five, and 5
    // or more on every turn.
    if (p < 1 || random2(5) > p - 1)
        return;
    // The strongest hit grows likelier with the count: at 20, the roll of 0 to 19 passes on 12
    // values out of 20. A failed roll falls through to the milder cases.
    if (p > 10 && random2(p) >= 8) {
        damage_player(random2(10) + 5, NO_MONSTER, KILLED_BY_POISON);
        mpr("You feel extremely sick.", MSGCH_DANGER);
    } else if (p > 5 && coinflip()) {
        damage_player(coinflip() ? 3 : 2, NO_MONSTER, KILLED_BY_POISON);
        mpr("You feel very sick.", MSGCH_WARN);
    } else {
        damage_player(1, NO_MONSTER, KILLED_BY_POISON);
        mpr("You feel sick.");
    }
    // Reached only on turns that hurt, so weak poison also fades more slowly. At 1 hit point the
    // two rolls together give 5 chances in 12 instead of 1 in 8.
    if ((you.hp == 1 && one_chance_in(3)) || one_chance_in(8))
        reduce_player_poison(1);
}

void deaths_door() {
    int& d = you.duration[DURATION_DEATHS_DOOR];
    if (!d)
        return;
    // Rising above the allowed hit points ends the effect early and at a price. The count becomes
    // 0, so neither message below follows.
    if (you.hp > deaths_door_hit_points()) {
        mpr("Your life is in your own hands once again.", D);
        you.duration[DURATION_PARALYSED] += random2(5) + 5;
        add_player_confusion(random2(10) + 10, true);
        reduce_max_hit_points(1);
        // The maximum has just gone down, and current hit points must not stay above it.
        you.hp = std::min(you.hp, you.hp_max);
        d = 0;
    } else {
        --d;
    }
    if (d == 10) {
        mpr("Your time is quickly running out!", D);
        // Leaves 5 to 10 turns, so the final message cannot come in the same call.
        d -= random2(6);
    }
    // The last message comes at 1; the step from 1 to 0 on the next turn is silent.
    if (d == 1) {
        mpr("Your life is in your own hands again!", D);
        more_prompt();
    }
}

}  // namespace

bool countdown_duration(int index, const char* expiry, int warning_point, int extra, const char* warning,
                        int channel) {
    // With a count of 7, a warning point of 6 and an extra of 1, the call warns and leaves 5. The
    // extra must stay below the warning point: otherwise the count would drop to 0 or less here
    // and the expiry would never be reported.
    int& d = you.duration[index];
    if (d > 1) {
        --d;
        if (d == warning_point) {
            if (warning)
                mpr(warning, channel);
            d -= extra;
        }
        return false;
    }
    if (d == 1) {
        if (expiry)
            mpr(expiry, channel);
        d = 0;
        return true;
    }
    return false;
}

// Berserk and death's door come after the late rows and slow_and_haste, so the exhaustion,
// slowness and paralysis they add lose nothing until the next turn. Disease comes after the
// regeneration row, so regeneration that ends this turn no longer speeds recovery.
void tick_player_durations() {
    gourmand();
    rage_building();
    liquid_flames();
    run_rows(std::begin(early_rows), std::end(early_rows));
    prayer();
    weapon_brand();
    transformation();
    run_rows(std::begin(middle_rows), std::end(middle_rows));
    icy_shield();
    run_rows(std::begin(shield_rows), std::end(shield_rows));
    teleport();
    run_rows(std::begin(late_rows), std::end(late_rows));
    confusing_touch();
    run_row(bond_row);
    slow_and_haste();
    might();
    berserk();
    outlined();
    levitation();
    rot();
    disease();
    poison();
    deaths_door();
}
