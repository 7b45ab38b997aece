// Every change of the player's cell: the questions before a dangerous step, water, lava and
// traps on arrival.
#include "player/square_move.h"

#include <string>

#include "player/transformations.h"
#include "world/level_state.h"
#include "core/random.h"
#include "leveldesign/dungeon_events.h"
#include "player/liquid_fall.h"
#include "names/mutation_type.h"
#include "world/player.h"
#include "player/player_water.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "names/species.h"
#include "player/trap_effects.h"
#include "player/trap_lookup.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "describe/feature_descriptions.h"
#include "world/map_memory.h"
#include "monsters/noise.h"
#include "core/redraw_requests.h"

namespace {

constexpr int lava = 61;
constexpr int deep_water = 62;
constexpr int shallow_water = 65;
constexpr int floor_feature = 67;
constexpr int trap_mechanical = 75;
constexpr int trap_magical = 76;
// Arrival treats the whole range from trap_mechanical to this value as traps, so 77 counts as one
// although it has no name here.
constexpr int undiscovered_trap = 78;
constexpr int vav_trap = 9;
constexpr int fire_flavour = 20;

int feature_at(int x, int y) { return current_level.feature_grid[x][y]; }

bool is_water(int feature) { return feature == shallow_water || feature == deep_water; }

void set_feature(int x, int y, int feature) {
    current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(feature);
}

// The trap's own feature on the cell and in the remembered map.
void reveal_trap(int x, int y) {
    // The feature comes from the trap's type, so the cell stops being an undiscovered trap and
    // later steps onto it take the path for known ones.
    const int feature = trap_category(trap_type_at(x, y));
    set_feature(x, y, feature);
    set_map_memory_object(x, y, static_cast<unsigned short>(feature));
}

// A chance to notice an undiscovered trap before stepping on it; true when noticed.
bool notice_hidden_trap(int x, int y) {
    // Only a draw of 7 or more notices the trap, so eye must be at least 8. Skill 3 without eye
    // mutations gives 7 and never succeeds; skill 4 gives 8, one chance in 8; skill 10 gives 14,
    // an even chance.
    const int eye = you.skills[SKILL_TRAPS_DOORS] + 4 + you.mutation[MUT_ACUTE_EYESIGHT] -
                    2 * you.mutation[MUT_BLURRY_VISION];
    if (random2(eye) <= 6)
        return false;
    mpr_fmt_channel(MSGCH_WARN, "Wait a moment, %s!  Do you really want to step there?",
                    you.player_name);
    more_prompt();
    exercise_skill(SKILL_TRAPS_DOORS, 3);
    // The refused step costs no turn, and the player stays put because step_questions turns this
    // true into false.
    you.turn_is_over = false;
    reveal_trap(x, y);
    return true;
}

bool confirm_magical_trap(int x, int y) {
    const int type = trap_type_at(x, y);
    const std::string prompt =
        "Really step onto that " + feature_description(trap_magical, type, 6, false) + "?";
    if (ask_yes_no(prompt.c_str(), type != vav_trap, 'n'))
        return true;
    you.turn_is_over = false;
    return false;
}

// The questions of a voluntary step; false when the step does not happen.
bool step_questions(int x, int y, int new_feature) {
    // An unnoticed trap lets the step go on without a word, and set_off_trap deals with it on
    // arrival. Known traps other than magical ones get no question.
    if (new_feature == undiscovered_trap)
        return !notice_hidden_trap(x, y);
    if (new_feature == trap_magical)
        return confirm_magical_trap(x, y);
    return true;
}

// Merfolk change shape only when coming from a cell without water. Others who can enter deep water
// feel nothing; the rest are slowed.
void enter_water(bool stepped, int old_feature) {
    if (you.species == SPECIES_MERFOLK) {
        if (!is_water(old_feature)) {
            mpr(stepped ? "Your legs become a tail as you enter the water."
                        : "Your legs become a tail as you dive into the water.");
            merfolk_grow_tail();
        }
        return;
    }
    if (can_enter_deep_water())
        return;
    if (!stepped)
        make_noise(8, you.grid_pos.x, you.grid_pos.y, "Splash!");
    // The factor runs from 1.3 to 2.0: a time of 10 with a draw of 4 becomes 17. The division
    // drops fractions.
    you.time_taken = you.time_taken * (13 + random2(8)) / 10;
    // Wading from shallow to shallow still costs the extra time above, but the messages are not
    // repeated.
    if (old_feature == shallow_water)
        return;
    mpr_fmt("You %s the shallow water.", stepped ? "enter" : "fall into");
    mpr("Moving in this stuff is going to be slow.");
    if (you.duration[DURATION_INVISIBLE] > 0)
        mpr("... and don't expect to remain undetected.");
}

void set_off_trap(int x, int y, int new_feature, bool stepped) {
    const int slot = find_trap_at(x, y);
    if (slot < 0)
        return;
    const int type = current_level.traps[slot].type;
    // Being displaced onto a trap counts as not known, even when the trap was in plain view.
    const bool known = new_feature != undiscovered_trap && stepped;
    // Comes before the flight test, so flying over a hidden mechanical trap uncovers it without
    // setting it off.
    if (new_feature == undiscovered_trap)
        reveal_trap(x, y);
    if (you.is_airborne() && trap_category(type) == trap_mechanical)
        return;
    trigger_trap(type, slot, known);
}

}  // namespace

void player_set_square_xy(int x, int y) {
    you.grid_pos = coord_def(x, y);
    // Fired after the position is stored, so listeners that look at the player find the new cell.
    dungeon_events.fire_event(DET_PLAYER_MOVED);
}

bool move_player_to_square(int x, int y, bool stepped, bool allow_shift, bool force) {
    const int new_feature = feature_at(x, y);
    // When the terrain changes under the player, the grid already holds the new feature. Taking
    // floor as the old one lets water that appears underfoot count as newly entered.
    const int old_feature = you.grid_pos == coord_def(x, y) ? floor_feature
                                                            : feature_at(you.grid_pos.x, you.grid_pos.y);
    if (stepped && !force && !step_questions(x, y, new_feature))
        return false;
    if (!you.is_airborne()) {
        if (feature_endangers_player(new_feature)) {
            // A voluntary step can fall back to the cell it left, a displaced player only to the
            // arrival cell. It must be taken before the position is overwritten below.
            const coord_def fall_back = stepped ? you.grid_pos : coord_def(x, y);
            // Displaced, forced or confused players are not asked.
            if (stepped && !force && !you.is_confused() &&
                !ask_yes_no("Do you really want to step there?", false, 'n')) {
                mpr("Okay, then.");
                return false;
            }
            player_set_square_xy(x, y);
            request_view_redraw();
            // On true the move ends here: going on would put a player whom the fall had shifted
            // back on (x, y).
            if (fall_into_liquid(fall_back.x, fall_back.y, allow_shift, new_feature))
                return true;
        } else if (is_water(new_feature)) {
            enter_water(stepped, old_feature);
        } else if (you.species == SPECIES_MERFOLK && is_water(old_feature)) {
            // Reached only when the new cell is neither dangerous nor water, so this is a merfolk
            // coming out of the water.
            you.redraw_evasion = true;
        }
    }
    player_set_square_xy(x, y);
    request_view_redraw();
    // Outside the airborne test, so those who fly over lava are exposed to its heat too.
    if (new_feature == lava)
        you.expose_to_element(fire_flavour, 0);
    // Uses the feature read at the start, so set_off_trap can still tell a hidden trap from a
    // known one.
    if (new_feature >= trap_mechanical && new_feature <= undiscovered_trap)
        set_off_trap(x, y, new_feature, stepped);
    return true;
}
