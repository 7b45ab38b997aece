/*
 * Turns a gaze into a ladder of outcomes: one roll, scaled by Evocations, meets the mishaps first,
 * so a low roll hurts and a high one may reach the benefit. The seeing and energy balls share the
 * small helpers for the roll and the mishaps, and return true only when the benefit was given. The
 * ball of fixation has no roll at all.
 */
#include "items/crystal_balls.h"

#include "core/game_state.h"
#include "core/place.h"
#include "core/random.h"
#include "items/evocation_result.h"
#include "magic/stat_loss.h"
#include "player/magic_points.h"
#include "player/player_conditions.h"
#include "player/stat_modify.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int seeing_radius = 15;

bool player_confused() { return you.duration[DURATION_CONFUSED] > 0; }

void gaze() { mpr("You gaze into the crystal ball."); }

// The ball's draw: small for a confused player, else up to six per level of Evocations.
int gaze_roll(int confused_range) { return random2(player_confused() ? confused_range : 6 * evocations_level()); }

void lose_a_point_of_intelligence() { lose_stat(STAT_INTELLIGENCE, 1, false); }

void drain_magic(const char* message) {
    mpr(message);
    set_magic_points(0, false);
}

void confuse_for_a_while() { add_player_confusion(10 + random2(10), false); }

// The magic mapping of the front; refused (the Abyss) or without a front: false.
bool map_what_is_near() {
    // From 50 up to 49 plus the Evocations level.
    const int proportion = 50 + random2(evocations_level());
    if (game_state.map_surroundings_hook == nullptr)
        return false;
    return game_state.map_surroundings_hook(seeing_radius, proportion, true, false);
}

}  // namespace

bool use_ball_of_seeing() {
    gaze();
    const int roll = gaze_roll(5);
    if (roll <= 1) {
        lose_a_point_of_intelligence();
        return false;
    }
    // Without magic points there is nothing to drain, so a roll of 2 to 4 falls through to
    // confusion.
    if (roll <= 4 && you.magic_points >= 1) {
        drain_magic("You feel power drain from you!");
        return false;
    }
    const bool in_labyrinth = you.level_type == LEVEL_LABYRINTH;
    if (roll <= 9 || in_labyrinth) {
        if (in_labyrinth)
            mpr("Corridors fold into corridors inside the glass until your eyes ache.");
        confuse_for_a_while();
        return false;
    }
    // The order matters: the mapping runs only after the roll and the coin have passed, because
    // calling it already does the work. The roll needs Evocations 3 or more, as level 2 gives at
    // most 11.
    if (roll <= 14 || coinflip() || !map_what_is_near()) {
        mpr("You see nothing.");
        return false;
    }
    mpr("You see a map of your surroundings!");
    return true;
}

bool use_ball_of_energy() {
    gaze();
    // A confused player rolls 0 to 5, so one of the three mishaps below always ends the gaze.
    const int roll = gaze_roll(6);
    // Ending here when the maximum is zero also keeps the division for share further down valid.
    if (roll <= 1 || you.max_magic_points == 0) {
        lose_a_point_of_intelligence();
        return false;
    }
    // A player already at full magic is drained whatever the roll.
    if ((roll <= 3 && you.magic_points >= 1) || you.magic_points >= you.max_magic_points) {
        drain_magic("You feel your power drain away!");
        return false;
    }
    if (roll <= 5) {
        confuse_for_a_while();
        return false;
    }
    // The fuller the player, the better the odds. At Evocations 10 the draw stays below 57, so
    // with 57 percent or more only the 1 in 25 chance is left to fail.
    const int share = you.magic_points * 100 / you.max_magic_points;
    if (random2avg(77 - 2 * evocations_level(), 4) > share || one_chance_in(25)) {
        drain_magic("You feel your power drain away!");
        return false;
    }
    mpr("You are suffused with power!");
    gain_magic_points(6 + dice_roll_sum(2, evocations_level()));
    return true;
}

bool use_ball_of_fixation() {
    gaze();
    mpr("You are mesmerised by a rainbow of scintillating colours!");
    // Both durations are set, not added to, so gazing again does not stack them.
    you.duration[DURATION_PARALYSED] = 100;
    you.duration[DURATION_SLOW] = 100;
    return true;
}
