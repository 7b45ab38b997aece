// Harm to the player's hit points, death, and the loss of levels and experience.
#include "player/damage.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/random.h"
#include "core/interrupt_request.h"
#include "names/activity_kinds.h"
#include "core/game_state.h"
#include "options/option_values.h"
#include "player/death_type.h"
#include "player/end_game.h"
#include "player/hit_points.h"
#include "player/magic_points.h"
#include "player/movement_speed.h"
#include "player/play_clock.h"
#include "player/player_danger.h"
#include "player/player_monster_visibility.h"
#include "world/player.h"
#include "player/player_species.h"
#include "names/skill_names.h"
#include "records/notes.h"
#include "records/score_entry.h"
#include "names/god_names.h"
#include "religion/god_reactions.h"
#include "world/level_state.h"
#include "world/sight.h"
#include "ui/message.h"

namespace {

// Takes hit points from the player and ends the game when they run out. damage_player is the
// centre: it filters a blow, has lose_hit_points subtract it, then either reacts to the survivor's
// state or calls die, which does not return. lose_hit_points can in turn call damage_player when
// it has a cause to report. drain_experience lowers the experience and calls lose_level when the
// total falls below the current level's threshold; lose_level itself deals damage.
constexpr int highest_sane_damage = 300;

bool god_rescues(int amount) {
    const int god = you.religion;
    if (god != GOD_ZIN && god != GOD_SHINING_ONE && god != GOD_YREDELEMNUL && god != GOD_ELYVILON)
        return false;
    // A blow the player would survive anyway needs no rescue.
    if (you.hp > amount || you.duration[DURATION_PRAYER] <= 0)
        return false;
    // Piety of 30 or less always fails here; at 120 the rescue comes three times in four.
    if (random2(you.piety) < 30)
        return false;
    mpr(god_name(god) + " protects you from harm!", MSGCH_GOD, god);
    return true;
}

void warn_of_low_hit_points() {
    const int percent = current_options.hp_warning;
    // With 80 maximum hit points and a setting of 30 the warning starts at 24; a setting of 0
    // turns it off.
    if (percent != 0 && you.hp <= you.hp_max * percent / 100)
        mpr("* * * LOW HITPOINT WARNING * * *", MSGCH_DANGER);
}

void note_hit_point_change(int amount, int source, int type, const char* aux, bool source_seen) {
    // Most blows leave the hit points above the note threshold: the cause is not worth wording.
    if (!hit_point_note_possible(you.hp, you.hp_max))
        return;
    char cause[80];
    if (source_seen)
        std::snprintf(cause, sizeof cause, "%s",
                      score_entry(amount, source, type, aux, true)
                          .death_description(description_verbosity::terse)
                          .c_str());
    else
        std::snprintf(cause, sizeof cause, "something (%d)", amount);
    record_note(note_record(nk_hit_points, you.hp, you.hp_max, cause));
}

[[noreturn]] void die(int amount, int source, int type, const char* aux) {
    game_state.game_started = false;
    // The game's length ends here: the dump written after the last prompts counts no more.
    stop_play_clock();
    game_state.updating_scores = true;
    const std::string how =
        score_entry(amount, source, type, aux).death_description(description_verbosity::normal);
    // The death is noted before notes are switched off for the rest of the ending.
    record_note(note_record(nk_death, you.hp, you.hp_max, how.c_str()), true);
    set_notes_active(false);
    end_game(score_entry(amount, source, type, aux));
}

}  // namespace

void damage_player(int amount, int source, int type, const char* aux, bool source_seen) {
    const hit_point_loss loss{amount, type};
    // Comes before the filters, so even a blow that takes nothing interrupts. The detail points at
    // a local record and must not be kept past this function.
    interrupt_activity(AI_HP_LOSS, interrupt_detail(&loss));

    if (you.duration[DURATION_DEATHS_DOOR] > 0 && type != KILLED_BY_LAVA &&
        type != KILLED_BY_WATER)
        return;
    // Anything above 300 is taken for a mistake and costs no hit points at all.
    if (amount > highest_sane_damage) {
        mpr_fmt_channel(MSGCH_DANGER, "Potential bug: Unexpectedly high damage = %d", amount);
        return;
    }
    // Amounts at or below INSTANT_DEATH skip both rescue and subtraction and go straight to die.
    if (amount > INSTANT_DEATH) {
        if (god_rescues(amount))
            return;
        lose_hit_points(amount, true);
        if (amount >= 1 && you.hp_max <= 2 * amount)
            mpr("Ouch! That really hurt!", MSGCH_DANGER);
        if (you.hp >= 1) {
            warn_of_low_hit_points();
            xom_react_to_damage(type, amount, source);
            note_hit_point_change(amount, source, type, aux, source_seen);
            return;
        }
    }
    die(amount, source, type, aux);
}

void lose_hit_points(int amount, bool can_kill, const char* cause) {
    // Leaves at least 1 hit point: with 10 left, a loss of 15 becomes 9.
    if (!can_kill) {
        if (you.hp < 1)
            you.hp = 1;
        amount = std::min(amount, you.hp - 1);
    }
    if (amount >= 1) {
        // damage_player calls back with can_kill set, which takes this direct branch and ends the
        // round trip.
        if (can_kill || !cause)
            you.hp -= amount;
        else
            damage_player(amount, -1, KILLED_BY_SOMETHING, cause, true);
    }
    you.redraw_hit_points = true;
}

// Only the chaos god reads the interest, and working it out draws nothing: the sums of the
// monsters' threat and the player's speed are skipped for every other worshipper.
void xom_react_to_damage(int type, int amount, int source) {
    if (you.religion != GOD_XOM)
        return;
    if ((type != KILLED_BY_MONSTER && type != KILLED_BY_BEAM) || source < 0 ||
        source >= MAX_MONSTERS)
        return;
    const monsters& mon = current_level.mons[source];
    if (mon.type == -1)
        return;
    // The gap is squared below, so a monster 3 levels weaker counts like one 3 levels stronger. A
    // gap of 0 becomes 1, or the damage would not count.
    int d = mon.hit_dice - you.experience_level;
    if (d == 0)
        d = 1;
    int interest = d * d * amount;
    if (!monster_near_foe(mon, FOE_PLAYER) || !player_monster_visible(mon))
        interest += 10;
    if (mon.speed < player_movement_time())
        interest += 8;
    const int skill = type == KILLED_BY_BEAM ? SKILL_FIGHTING : SKILL_THROWING;
    if (you.skills[skill] <= you.experience_level / 4)
        interest += 2;
    if (player_in_danger())
        interest += 2;
    // damage_player has already subtracted the blow, so interest grows as death nears: 82 gives 4
    // at 20 hit points and 16 at 5.
    xom_react_to_interest(interest / std::max(you.hp, 1));
}

void lose_level() {
    if (you.experience_level <= 1)
        damage_player(-9999, 0, KILLED_BY_DRAINING);
    // Must run before the level drops: experience_for_level(level + 1) is where the current level
    // begins, so one less is the most that fits the level below.
    you.experience = experience_for_level(you.experience_level + 1) - 1;
    --you.experience_level;
    // The precision stops the read at the end of the array, even if the text fills it without a
    // terminator.
    mpr_fmt_channel(MSGCH_WARN, "You are now a level %d %.*s!", you.experience_level,
                    static_cast<int>(sizeof you.class_name_text), you.class_name_text);
    damage_player(4, 0, KILLED_BY_DRAINING);
    you.base_hp2 -= 4;
    recalc_max_hit_points();
    spend_magic_points(1);
    you.base_magic_points2 -= 1;
    recalc_max_hit_points();
    recalc_max_magic_points();

    char text[60];
    std::snprintf(text, sizeof text, "HP: %d/%d MP: %d/%d", you.hp, you.hp_max, you.magic_points,
                  you.max_magic_points);
    record_note(note_record(nk_experience_level, you.experience_level, 0, text));
    you.redraw_experience = true;
    xom_react_to_interest(255);
}

void drain_experience(bool announce_full_resist) {
    const int resistance = you.negative_energy_resistance();
    if (you.duration[DURATION_PRAYER] > 0 &&
        (you.religion == GOD_ZIN || you.religion == GOD_SHINING_ONE) &&
        random2(150) < you.piety) {
        mpr(god_name(you.religion) + " protects your life force!", MSGCH_GOD, you.religion);
        return;
    }
    if (resistance > 2 || you.undead_state != 0) {
        if (announce_full_resist)
            mpr("You fully resist.");
        return;
    }
    if (you.experience == 0)
        damage_player(-9999, 0, KILLED_BY_DRAINING);
    // At level 1 a drain takes all the experience and no level; the next one finds 0 and meets the
    // test above.
    if (you.experience_level == 1) {
        you.experience = 0;
        return;
    }
    const int level = you.experience_level;
    // Takes 10 to 20 percent of the current level's span: a span of 1000 costs 100 to 200.
    int loss = (experience_for_level(level + 2) - experience_for_level(level + 1)) *
               (10 + random2(11)) / 100;
    if (resistance > 0) {
        mpr("You partially resist.");
        // Resistance 1 spares a third and 2 spares two thirds: 150 becomes 100 or 50.
        loss -= resistance * loss / 3;
    }
    if (loss <= 0)
        return;
    mpr("You feel drained.");
    xom_react_to_interest(20);
    you.experience -= loss;
    you.exp_available = std::max(you.exp_available - loss, 0);
    you.redraw_experience = true;
    // One drain costs one level at most, as lose_level resets the total to just under the
    // threshold: if the level starts at 1000, a total of 900 becomes 999.
    if (you.experience < experience_for_level(level + 1))
        lose_level();
}
