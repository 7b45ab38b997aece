/*
 * Moves the player between levels in two stages. The climb commands check the cell, mark followers
 * and queue a timed activity; go_downstairs and go_upstairs make the change. Those two take a
 * snapshot, rewrite the branch, depth and level type in you, and let enter_level load the result,
 * which puts the snapshot back if the load fails. Only after a successful load does
 * settle_on_new_level end the turn, save and record the stair. The order matters because the
 * loader, the file names and the messages read the place from you.
 */
#include "game/stairs_commands.h"

#include <functional>
#include <string>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "player/player_surroundings.h"
#include "core/random.h"
#include "game/activity_queue.h"
#include "game/command_ids.h"
#include "game/stair_texts.h"
#include "items/item_properties.h"
#include "items/shop_screen.h"
#include "leveldesign/dungeon_events.h"
#include "names/feature_names.h"
#include "levelgen/abyss_transit.h"
#include "levelgen/pandemonium_monsters.h"
#include "magic/teleport_control.h"
#include "monsters/monster_transit.h"
#include "player/damage.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/terrain_change.h"
#include "world/terrain_features.h"
#include "religion/god_reactions.h"
#include "save/character_lock.h"
#include "save/game/level_change.h"
#include "save/level_files.h"
#include "save/game/save_game.h"
#include "travel/travel_stairs.h"
#include "travel/travel_state_reset.h"
#include "player/canned_messages.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "view/view_drawing.h"

namespace {

constexpr int enter_vav = 117;
constexpr int runes_for_vav = 3;
constexpr int overloaded = 5;
constexpr int hell_vestibule_depth = 26;
constexpr int hell_branch_depth = 27;
constexpr int death_leaving = 11;
constexpr int death_winning = 12;
constexpr int death_falling_down_stairs = 28;
constexpr int xom_interest_new_level = 49;
constexpr int pandemonium_regions = 28;

// One turn's delay when unburdened, two in any other burden state.
int stair_duration() { return you.burden_state == 0 ? 1 : 2; }

int feature_here() { return current_level.feature_grid(you.position()); }

// Relies on the down stairs lying next to each other in the feature enumeration; gates and branch
// entrances outside the range do not count, so nobody trips on them.
bool is_down_stair(int feature) {
    return feature >= feat::stone_stairs_down_i && feature <= feat::rock_stairs_down;
}
bool is_up_stair(int feature) { return feature >= feat::stone_stairs_up_i && feature <= feat::rock_stairs_up; }

void nothing_here(int feature, const char* refusal) {
    mpr(feature == feat::stone_arch ? "There is nothing on the other side of the stone arch." : refusal);
}

// Prints its own refusal, so callers simply return when it is true.
bool held_in_net() {
    if (!you.attribute[ATTR_HELD])
        return false;
    mpr("You're held in a net!");
    return true;
}

// The cell's "dst" marker names the kind of level entered; then the level hears of the climb.
void note_stair_departure() {
    // Read before the events fire but stored after them, so listeners still see the old
    // level_type_name.
    const std::string dst = current_level.markers.property_at(you.position(), "dst");
    dungeon_events.fire_position_event(DET_PLAYER_CLIMBS, you.position());
    dungeon_events.fire_event(DET_LEAVING_LEVEL);
    you.level_type_name = dst;
}

// Both fields are indexes into the monsters of the level being left; on the next level the same
// numbers would name other monsters.
void forget_targets() {
    you.previous_target = NO_MONSTER;
    you.pet_target = NO_MONSTER;
}

// The place and the levels in memory as they were, put back when the next level fails.
class level_change_snapshot {
public:
    // Copies the whole level and the transit lists, so it must be built before the first change to
    // the place. A place field that the level change writes before loading has to be kept here
    // too, or a failed load would leave it changed.
    level_change_snapshot()
        : level(current_level), transit(monster_transit_lists), depth(you.depth), branch(you.branch),
          level_type(you.level_type), level_type_name(you.level_type_name), hell_exit(you.hell_exit),
          position(you.position()) {}
    void restore() const {
        current_level = level;
        monster_transit_lists = transit;
        you.depth = depth;
        you.branch = branch;
        you.level_type = level_type;
        you.level_type_name = level_type_name;
        you.hell_exit = hell_exit;
        you.set_position(position);
    }

private:
    level_state level;
    decltype(monster_transit_lists) transit;
    int depth, branch, level_type;
    std::string level_type_name;
    unsigned char hell_exit;
    coord_def position;
};

// The loader's result, or false with the old level back in place when it failed.
// The journey's texts are said only once the player has arrived: a refused change says
// nothing but its refusal.
bool enter_level(const level_change_snapshot& before, int stair, int old_level_type, signed char old_depth,
                 int old_branch, bool& built, file_set_writer& level_change,
                 const std::function<void()>& journey_texts) {
    try {
        // built is assigned only when the loader returns; on a failure the caller's false stays.
        built = load_level(stair, llm_level_change, old_level_type, old_depth, old_branch, &level_change,
                           journey_texts);
        return true;
    } catch (const level_change_failure& failure) {
        // Back to the old place first, so the warning is shown with the player where they were.
        before.restore();
        mpr(failure.what(), MSGCH_WARN);
        return false;
    }
}

// Burden adds dice: an unburdened fall down rolls 6d10, a burden state of 2 makes it 8d10.
void trip_on_stairs(const char* text, int dice, int sides) {
    mpr(text);
    damage_player(dice_roll_sum(you.burden_state + dice, sides), NO_MONSTER, death_falling_down_stairs);
}

// The file name is built from the depth, branch and level type now in you, so all three must
// already describe the special level.
void delete_special_level_file(file_set_writer& level_change) {
    level_change.remove(make_level_filename(you.name_text(), you.depth, you.branch, you.level_type));
}

// Gives -1 for features that lead to no special level; the caller then leaves the level type
// alone.
int level_type_entered_by(int feature) {
    switch (feature) {
    case feat::enter_labyrinth: return LEVEL_LABYRINTH;
    case feat::enter_abyss: return LEVEL_ABYSS;
    case feat::enter_pandemonium: return LEVEL_PANDEMONIUM;
    case feat::enter_portal_vault: return LEVEL_PORTAL_VAULT;
    default: return -1;
    }
}

// Needs both stairs: the loader's one picks the journey text, while the hatch line depends on the
// stair really taken. The level type in you is already the new one here.
void down_arrival_messages(int stair, int loader_stair, bool forced, int old_level_type) {
    if (you.level_type == LEVEL_ABYSS) {
        if (!forced)
            mpr("You enter the Abyss!");
        mpr("To return, you must find a gate leading back.");
    } else if (you.level_type == LEVEL_PANDEMONIUM && old_level_type == LEVEL_PANDEMONIUM) {
        // This test must come before the plain Pandemonium one, which would otherwise greet a move
        // between regions as a first entry.
        mpr("You pass into a different region of Pandemonium.");
    } else if (you.level_type == LEVEL_PANDEMONIUM) {
        mpr("You enter the halls of Pandemonium!");
        mpr("To return, you must find a gate leading back.");
    } else if (you.level_type == LEVEL_LABYRINTH) {
        mpr("You enter a dark and forbidding labyrinth.");
    } else {
        stair_messages(loader_stair, false, old_level_type);
    }
    hatch_closes_message(stair, false);
}

// Runs only after a successful load, so a refused change neither ends the turn nor saves. Monsters
// or terrain meant to be part of the saved arrival must be in place before this call.
void settle_on_new_level(file_set_writer& level_change, const stair_departure& departure,
                         bool arrival_without_cell) {
    you.turn_is_over = true;
    save_game_after_level_change(level_change);
    announce_new_level();
    draw_view_window(true, true);
    if (you.skills[SKILL_TRANSLOCATIONS] > 0 && !allow_control_teleport(true))
        mpr("You sense a powerful magical force warping space.", MSGCH_WARN);
    reset_travel_state(true);
    // The departure was noted on the old level; the stair link can be recorded only now that the
    // player stands at the other end.
    record_stair_both_ways(departure, arrival_without_cell);
}

void populate_special_arrival(int pandemonium_arrivals) {
    if (you.level_type == LEVEL_ABYSS) {
        // The arrival cell becomes plain floor whatever the loader left there.
        current_level.feature_grid(you.position()) = feat::floor;
        choose_pandemonium_monster_set();
    } else if (you.level_type == LEVEL_PANDEMONIUM) {
        // The set is chosen before the loop, so that the monsters created next are drawn from it.
        choose_pandemonium_monster_set();
        for (int i = 0; i < pandemonium_arrivals; ++i)
            create_pandemonium_monster();
    }
}

// Steps 1 to 3 of the descent: false with the reason when the stair cannot be taken.
bool descent_allowed(int stair, bool forced) {
    if (feature_stair_direction(stair) != cmd_go_downstairs) {
        nothing_here(stair, "You can't go down here!");
        return false;
    }
    // A range test on the feature numbers: from enter_labyrinth through rock_stairs_down, descents
    // are closed in the vestibule. Features outside the range, such as other gates, pass.
    if (stair >= feat::enter_labyrinth && stair <= feat::rock_stairs_down && you.branch == BRANCH_VESTIBULE_OF_HELL) {
        mpr("A mysterious force prevents you from descending the staircase.");
        return false;
    }
    // Only levitation is refused; a flying player can descend, and a forced descent ignores both.
    if (!forced && you.flight_mode() == FL_LEVITATE) {
        mpr("You're floating high up above the floor!");
        return false;
    }
    return true;
}

// Steps 11 to 14: the new branch and level type; the branch row entered, or -1.
int change_place_going_down(int stair, file_set_writer& level_change) {
    if (stair == feat::enter_hell) {
        you.branch = BRANCH_VESTIBULE_OF_HELL;
        // The depth is saved before it is overwritten, since go_upstairs returns the player to it.
        // From depth 21, hell_exit becomes 21 and depth 26, which the later increment makes 27,
        // the same depth that climbing out of a hell branch restores.
        you.hell_exit = static_cast<unsigned char>(you.depth);
        you.depth = hell_vestibule_depth;
    }
    // The row index and the branch id are separate values: the id goes into you.branch, the index
    // is returned for the entry message.
    const int entered = branch_entered_by(stair);
    if (entered >= 0)
        you.branch = branches[entered].id;
    // The entrance is turned to floor while the old level is still the current one.
    if (stair == feat::enter_labyrinth)
        on_terrain_changed(you.position(), feat::floor, false, false, false);
    const int special = level_type_entered_by(stair);
    if (special >= 0) {
        // The type is set before the removal because the file name is made from it.
        you.level_type = special;
        delete_special_level_file(level_change);
    }
    return entered;
}

}  // namespace

// Returns the first matching row, as an index into branches and not as a branch id.
int branch_entered_by(int feature) {
    for (int row = 0; row < NUM_BRANCHES; ++row)
        if (branches[row].entry_stairs == feature)
            return row;
    return -1;
}

int runes_carried() {
    int runes = 0;
    // Counts quantities and not slots: a stack of two and a single rune make 3, enough for
    // runes_for_vav. Slots with no quantity are skipped.
    for (const item_record& item : you.inventory)
        if (item_is_rune(item) && item.quantity > 0)
            runes += item.quantity;
    return runes;
}

void climb_down_command() {
    const int feature = feature_here();
    if (feature_stair_direction(feature) != cmd_go_downstairs) {
        nothing_here(feature, "You can't go down here!");
        return;
    }
    if (held_in_net())
        return;
    // Reached only after all the refusals, so a climb that does not start marks no followers.
    mark_followers();
    start_activity(ACT_DESCENDING_STAIRS, stair_duration(), you.depth, 0);
}

void climb_up_command() {
    const int feature = feature_here();
    // The way out of the Abyss counts as a descent, so this key hands over to the other command
    // with its own checks.
    if (feature == feat::exit_abyss) {
        climb_down_command();
        return;
    }
    if (held_in_net())
        return;
    // The shop is handled before the direction test and opens at once, without a queued activity
    // or marked followers.
    if (feature == feat::enter_shop) {
        if (you.duration[DURATION_BERSERK])
            print_canned_message(MSG_TOO_BERSERK);
        else
            enter_shop_here();
        return;
    }
    if (feature_stair_direction(feature) != cmd_go_upstairs) {
        nothing_here(feature, "You can't go up here!");
        return;
    }
    mark_followers();
    start_activity(ACT_ASCENDING_STAIRS, stair_duration(), 0, 0);
}

// Takes the descent from check to arrival. A non-zero forced_stair replaces the feature underfoot
// and lifts the levitation check. The depth in you is adjusted in several places, before and after
// the load, and the steps only add up together.
void go_downstairs(signed char old_depth, int forced_stair) {
    const int stair = forced_stair ? forced_stair : feature_here();
    const int old_level_type = you.level_type;
    const int old_branch = you.branch;
    if (!descent_allowed(stair, forced_stair != 0))
        return;
    // Must come before note_stair_departure, which already overwrites level_type_name.
    const level_change_snapshot before;
    note_stair_departure();
    // Undoes the step added on arrival there. Entered from depth 5, a labyrinth is loaded at 5 and
    // then counted as 6; leaving goes to 5 here and to 6 with the increment below.
    if (is_labyrinth_or_portal_level(old_level_type))
        --you.depth;
    if (stair == enter_vav && runes_carried() < runes_for_vav) {
        mpr_fmt("You need at least %d Runes to enter this place.", runes_for_vav);
        // The marker name and perhaps the depth have already changed, so a bare return would not
        // be enough.
        before.restore();
        return;
    }
    const stair_departure departure = note_stair_taken();
    if (old_level_type == LEVEL_ABYSS)
        banish_kept_monsters();
    // The dungeon is the default, and change_place_going_down sets a special type over it. Passing
    // between Pandemonium regions has no such type to set, so the present one must be kept.
    if (!(you.level_type == LEVEL_PANDEMONIUM && stair == feat::transit_pandemonium))
        you.level_type = LEVEL_DUNGEON;
    forget_targets();
    // The level files, the removed one and the character file of the change are one save.
    file_set_writer level_change(save_set_record_path(you.name_text()));
    const int entered = change_place_going_down(stair, level_change);
    // Known only after change_place_going_down: leaving the Abyss for the Nine-to-five dungeon
    // type counts, going from one special level to another does not.
    const bool welcome_back = you.level_type == LEVEL_DUNGEON && old_level_type != LEVEL_DUNGEON;
    // With dexterity 20, rolls of 21 to 99 trip: 79 in 100. The fall hurts but the descent goes
    // on, unlike the one in go_upstairs.
    if (you.is_confused() && !you.is_airborne() && is_down_stair(stair) && random2(100) > you.dex)
        trip_on_stairs("In your confused state, you trip and fall down the stairs.", 6, 10);
    // Special levels keep the depth through the load; their correction comes after it.
    if (you.level_type == LEVEL_DUNGEON)
        ++you.depth;
    // The loader gets a fixed feature for the Abyss and Pandemonium in place of the gate the
    // player used.
    const int loader_stair = you.level_type == LEVEL_ABYSS ? int{feat::floor}
                             : you.level_type == LEVEL_PANDEMONIUM ? int{feat::transit_pandemonium}
                                                                   : stair;
    // Captures by reference and reads you when it is called, so it describes the new place; it may
    // run only while this function's locals exist.
    const auto journey_texts = [&] {
        if (stair == feat::exit_abyss || stair == feat::exit_pandemonium) {
            mpr("You pass through the gate.");
            more_prompt();
        }
        if (welcome_back)
            mpr_fmt("Welcome back to %s!", branches[you.branch].long_name);
        down_arrival_messages(stair, loader_stair, forced_stair != 0, old_level_type);
        if (entered >= 0) {
            const char* message = branches[entered].entry_message;
            if (message && *message)
                mpr(message);
            else
                mpr_fmt("Welcome to %s!", branches[entered].long_name);
        }
        if (stair == feat::enter_hell) {
            mpr("Welcome to Hell!");
            mpr("Please enjoy your stay.");
            // A forced descent or automatic movement is not stopped to wait for a key.
            if (!forced_stair && you.auto_move.mode() == RMODE_NOT_RUNNING)
                more_prompt();
        }
    };
    bool built = false;
    if (!enter_level(before, loader_stair, old_level_type, old_depth, old_branch, built, level_change,
                     journey_texts))
        return;
    if (built)
        xom_react_to_interest(xom_interest_new_level);
    // Drawn for every kind of level, though only Pandemonium uses it; skipping it elsewhere would
    // shift the random numbers that follow.
    const int pandemonium_arrivals = random2avg(pandemonium_regions, 3);
    // Entering the Abyss from depth 5 loads at 5 and then counts as 4, so the increment on leaving
    // brings the player back to 5. Moves between the Abyss and Pandemonium change nothing, or the
    // correction would be made twice.
    if (is_labyrinth_or_portal_level(you.level_type))
        ++you.depth;
    else if (is_abyss_or_pandemonium_level(you.level_type) && !is_abyss_or_pandemonium_level(old_level_type))
        --you.depth;
    // Before settling, because that saves the game and the arrivals belong in the save.
    populate_special_arrival(pandemonium_arrivals);
    settle_on_new_level(level_change, departure, false);
}

// Takes the ascent from check to arrival. All refusals come before the snapshot; after it, the
// player either leaves the dungeon for good or loads a level. stair is not constant because
// leaving Hell swaps it.
void go_upstairs(int forced_stair) {
    int stair = forced_stair ? forced_stair : feature_here();
    const int old_branch = you.branch;
    const int old_level_type = you.level_type;
    if (stair == feat::enter_shop) {
        enter_shop_here();
        return;
    }
    if (feature_stair_direction(stair) != cmd_go_upstairs) {
        nothing_here(stair, "You can't go up here.");
        return;
    }
    // The same odds as on the way down, but here the fall ends the climb and costs the turn.
    if (you.is_confused() && !you.is_airborne() && is_up_stair(stair) && you.dex < random2(100)) {
        trip_on_stairs("In your confused state, you trip and fall back down the stairs.", 3, 5);
        you.turn_is_over = true;
        return;
    }
    if (you.burden_state == overloaded) {
        mpr("You are carrying too much to climb upwards.");
        you.turn_is_over = true;
        return;
    }
    // Only depth 0 asks, since one step up from there leaves the dungeon.
    if (you.depth == 0 && !ask_yes_no("Are you sure you want to leave the Dungeon?", false, 'n')) {
        mpr("Alright, then stay!");
        return;
    }
    const level_change_snapshot before;
    note_stair_departure();
    // Taken before the decrement below, because the loader needs the depth being left.
    const signed char old_depth = static_cast<signed char>(you.depth);
    const stair_departure departure = note_stair_taken();
    if (is_labyrinth_or_portal_level(you.level_type))
        you.level_type = LEVEL_DUNGEON;
    if (--you.depth < 0) {
        mpr("You have escaped!");
        // The Orb is looked for first, so that leaving with it is handled as a win before the
        // plain departure below.
        for (const item_record& item : you.inventory)
            if (item.item_class == ICLASS_ORB && item.quantity > 0)
                damage_player(-9999, NO_MONSTER, death_winning);
        damage_player(-9999, NO_MONSTER, death_leaving);
        return;
    }
    forget_targets();
    // Remembered now because the branch is overwritten next, while the farewell text and the stair
    // record still need to know.
    const bool leaving_hell = you.branch == BRANCH_VESTIBULE_OF_HELL;
    if (leaving_hell) {
        you.branch = BRANCH_DUNGEON;
        // Replaces the decremented depth with the one saved on entering Hell; the loader is then
        // given a plain up staircase instead of the vestibule's exit.
        you.depth = you.hell_exit;
        stair = feat::stone_stairs_up_i;
    } else if (you.branch >= BRANCH_DIS && you.branch <= BRANCH_UNUSED_20) {
        // Any ascent from these branches leads to the vestibule, however deep the player was, at
        // the depth the descent gives it.
        you.branch = BRANCH_VESTIBULE_OF_HELL;
        you.depth = hell_branch_depth;
    }
    // The first row whose exit stair was taken gives the parent branch. A start_depth of -1 makes
    // up for the decrement and adds one: from depth 10, 9 becomes 11.
    for (const branch_info& row : branches)
        if (row.exit_stairs == stair) {
            you.branch = row.parent;
            if (row.start_depth == -1)
                you.depth += 2;
            break;
        }
    const auto journey_texts = [&] {
        if (leaving_hell)
            mpr("Thank you for visiting Hell. Please come again soon.");
        // Airborne players skip stair_messages, so they get this line even when the old level was
        // a special one.
        if (you.is_airborne())
            mpr(you.flight_mode() == FL_FLY ? "You fly upwards."
                                            : "You float upwards... And bob straight up to the ceiling!");
        else
            stair_messages(stair, true, old_level_type);
        hatch_closes_message(stair, true);
        if (you.branch != old_branch && you.level_type == LEVEL_DUNGEON)
            mpr_fmt("Welcome back to %s!", branches[you.branch].long_name);
    };
    bool built = false;
    file_set_writer level_change(save_set_record_path(you.name_text()));
    // On failure enter_level has already restored the place and warned, so nothing is left to do
    // and the turn is not spent.
    if (enter_level(before, stair, old_level_type, old_depth, old_branch, built, level_change, journey_texts))
        settle_on_new_level(level_change, departure, leaving_hell);
}
