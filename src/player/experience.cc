// Experience points and the experience level they buy.
#include "player/experience.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/random.h"
#include "describe/tutorial.h"
#include "describe/tutorial_end_screens.h"
#include "items/item_kinds.h"
#include "options/option_values.h"
#include "player/attribute_increase.h"
#include "player/hit_points.h"
#include "player/magic_points.h"
#include "player/player_equipment.h"
#include "player/player_species.h"
#include "player/player_title_line.h"
#include "player/skills.h"
#include "player/species_level_gains.h"
#include "records/notes.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Adds experience and turns it into levels one at a time. gain_experience raises the total and the
// pool, then level_change calls gain_one_level until the total no longer passes the next
// threshold. you.max_level separates a level reached for the first time, with its rolled and
// species gains, from one regained after a loss, which brings smaller fixed gains.
constexpr int tutorial_level_gain_event = 23;
// The tutorial ends at the first gain that finds the player at this level.
constexpr int tutorial_last_level = 7;

bool wears_archmagi_robe() { return count_worn_ego(EQ_BODY_ARMOUR, SPARM_ARCHMAGI) > 0; }

// Rolls 4 to 7 below level 13, 3 to 5 from 13 to 21, and 2 or 3 from 22 on.
int first_time_hit_points(int level) {
    if (level < 13)
        return 4 + random2(4);
    if (level < 22)
        return 3 + random2(3);
    return coinflip() ? 3 : 2;
}

level_adjustment first_time_gains(int level) {
    // The length is bounded by the array, so a name that fills it without a terminator is still
    // read within it.
    const std::string class_name(you.class_name_text, strnlen(you.class_name_text, sizeof you.class_name_text));
    mpr("You are now a level " + std::to_string(level) + " " + class_name + "!", MSGCH_INTRINSIC_GAIN);
    more_prompt();
    heal_player(first_time_hit_points(level), true);
    gain_magic_points(1, true);
    if (level % 3 == 0)
        attribute_increase();
    // The species' adjustment is handed back, not applied here; gain_one_level adds it to the
    // maxima.
    return species_level_gains(you.species, level);
}

// Leaves out the attribute increase and the species gains, so losing and regaining a level does
// not pay them twice.
void regained_level(int level) {
    mpr_fmt_channel(MSGCH_INTRINSIC_GAIN, "Welcome back to level %d!", level);
    more_prompt();
    heal_player(4, true);
    gain_magic_points(1, true);
}

void note_level(int level) {
    if (!current_options.use_notes)
        return;
    // The maxima are worked out afresh, because gain_one_level writes the note before it
    // recalculates the stored ones.
    const int hp_max = max_hit_points_for(current_hit_point_inputs(), true);
    const int mp_max = max_magic_points_for(current_magic_point_inputs(), true);
    const std::string text = "HP: " + std::to_string(you.hp) + "/" + std::to_string(hp_max) + " MP: " +
                             std::to_string(you.magic_points) + "/" + std::to_string(mp_max);
    record_note(note_record(nk_experience_level, level, 0, text.c_str()));
}

void gain_one_level() {
    const int level = ++you.experience_level;
    level_adjustment adjust;
    // Must come before max_level is updated at the end; otherwise every level would count as
    // regained.
    if (level > you.max_level)
        adjust = first_time_gains(level);
    else
        regained_level(level);
    raise_max_hit_points(adjust.hit_points);
    raise_max_magic_points(adjust.magic);
    // The adjustment can move the maximum, so the current hit points are brought back under it;
    // magic points are kept from going below 0.
    you.hp = std::min(you.hp, you.hp_max);
    you.magic_points = std::max(you.magic_points, 0);
    note_level(level);
    recalc_max_hit_points();
    recalc_max_magic_points();
    you.max_level = static_cast<signed char>(std::max<int>(you.max_level, level));
    xom_react_to_interest(16);
    tutorial_event(tutorial_level_gain_event);
}

}  // namespace

void gain_experience(int amount, int* experience_gained, int* pool_gained) {
    if (wears_archmagi_robe())
        amount = divide_random_round(amount, 4);
    const int old_experience = you.experience;
    const int old_pool = you.exp_available;
    // A negative amount counts as 0, so this function never takes experience away.
    you.experience = std::min(MAX_EXPERIENCE, you.experience + std::max(amount, 0));
    you.exp_available = std::min(MAX_EXPERIENCE_POOL, you.exp_available + std::max(amount, 0));
    level_change();
    if (tutorial_active() && you.experience_level == tutorial_last_level)
        tutorial_completed();
    // Reports the real increase after the cap: a pool of 19990 given 50 stops at 20000, and
    // pool_gained receives 10.
    if (experience_gained)
        *experience_gained = you.experience - old_experience;
    if (pool_gained)
        *pool_gained = you.exp_available - old_pool;
}

void level_change() {
    you.redraw_experience = true;
    // The comparison is strict, so a total exactly on the threshold buys nothing yet. The
    // threshold is looked up again after each level, which lets one large gain pass through
    // several levels with the full gains of each.
    while (you.experience_level < MAX_EXPERIENCE_LEVEL && you.experience > experience_for_level(you.experience_level + 2))
        gain_one_level();
    player_title_line(you.name_text(), player_title());
}
