/*
 * Decides whether a rage may start, and starts it by changing several parts of the global player
 * in turn. The check runs first and leaves everything untouched on a refusal. The berserk duration
 * is then set before hit points, might and haste, since its length feeds the last two.
 */
#include "player/player_berserk.h"

#include <algorithm>

#include "core/random.h"
#include "describe/tutorial.h"
#include "options/option_values.h"
#include "player/hit_points.h"
#include "player/player_conditions.h"
#include "player/stat_modify.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Returns false in every case, so that a caller can print the reason and refuse in one statement.
bool refuse(bool verbose, const char* why) {
    if (verbose)
        mpr(why);
    return false;
}

}  // namespace

bool player_can_berserk(bool verbose) {
    if (you.duration[DURATION_BERSERK] > 0)
        return refuse(verbose, "You're already berserk!");
    if (you.duration[DURATION_EXHAUSTED] > 0)
        return refuse(verbose, "You're too exhausted to go berserk.");
    if (you.undead_state != 0)
        return refuse(verbose, "You cannot raise a blood rage in your lifeless body.");
    return true;
}

bool start_berserk(bool voluntary) {
    if (!player_can_berserk(voluntary))
        return false;
    if (tutorial_active())
        ++current_options.tutorial.tutorial_berserk_count;
    mpr("A red film seems to cover your vision as you go berserk!");
    mpr("You feel yourself moving faster!");
    mpr("You feel mighty!");
    int& berserk = you.duration[DURATION_BERSERK];
    berserk += random2avg(19, 2) + 20;
    // Taken after the berserk duration is set, so the maximum is worked out with the rage already
    // running.
    const int maximum = recalc_max_hit_points();
    // Half as many again, rounded down and held to the maximum: 31 becomes 46 if there is room.
    you.hp = std::min(you.hp * 15 / 10, maximum);
    you.redraw_hit_points = true;
    // The 5 strength comes only when might is not yet running; otherwise a second bonus would pile
    // onto the first. The duration below is lengthened either way.
    if (you.duration[DURATION_MIGHT] == 0)
        modify_stat(STAT_STRENGTH, 5, true);
    you.duration[DURATION_MIGHT] += berserk;
    speed_up_player(berserk);
    // A value of -1 is kept as it is; any other penalty starts again from 0.
    if (you.berserk_penalty != -1)
        you.berserk_penalty = 0;
    return true;
}
