/*
 * Drives the player's blinks and teleports through scripted input and checks where the player
 * lands, what is printed, and what the move costs. Tests queue cells in picked_cells, and the two
 * hooks hand them out one by one while the code under test runs, so picks and typed keys must be
 * queued before the call that reads them. Changes to walls or to the player's position are
 * followed by look() where the test depends on sight. Random outcomes are checked over ranges of
 * seeds, and several tests call SetUp() again in mid-body to begin a new case from a fresh
 * fixture.
 */
#include "magic/translocations.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "core/game_state.h"
#include "core/place.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "magic/landing_cells.h"
#include "names/god_names.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"
#include "view/view_drawing.h"
#include "world/sight.h"
#include "world/target_result.h"

namespace {

// Goes under the player in the test without a free cell: stairs there leave nowhere to land, while
// floor on the same cell makes it a landing cell.
constexpr int feat_stairs_down = 82;
constexpr int artefact_row_with_stasis = 34;
const char* const cancel_question = "Are you sure you want to cancel this blink?";

// The cells the player picks, in order, at the blink's targeting loop and on the level map.
std::deque<coord_def> picked_cells;

// An empty queue reports a cancelled choice, so a targeting loop that asks again comes to an end
// when the test has no more picks. The target fields are written only when there is a pick to
// give.
void pick_next(target_result& out, int, int, bool, bool, const char*) {
    out.valid = !picked_cells.empty();
    out.cancelled = picked_cells.empty();
    if (picked_cells.empty())
        return;
    out.target_x = picked_cells.front().x;
    out.target_y = picked_cells.front().y;
    picked_cells.pop_front();
}

// With an empty queue x and y keep the values the caller passed in, as this hook has no way to
// report a cancel.
void pick_on_level_map(int& x, int& y) {
    if (picked_cells.empty())
        return;
    x = picked_cells.front().x;
    y = picked_cells.front().y;
    picked_cells.pop_front();
}

// Installs the two picking hooks and offers shortcuts for the gear, terrain and sight these tests
// need. The helpers are static where possible, so the captureless lambdas in the row tables can
// call them.
class translocations : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        // The queue is a namespace global, so picks left by an earlier case would otherwise be
        // served to the next one. Tests that call SetUp() again in mid-body rely on this too.
        picked_cells.clear();
        game_state.choose_target_hook = pick_next;
        game_state.level_map_choice_hook = pick_on_level_map;
        look();
    }
    void TearDown() override {
        picked_cells.clear();
        view_level::TearDown();
    }

    static void wield_stasis_artefact() {
        item_record eos;
        // A failed ASSERT_TRUE returns from this helper only; the calling test goes on, without
        // the weapon.
        ASSERT_TRUE(make_unrandom_artefact(eos, artefact_row_with_stasis));
        eos.quantity = 1;
        put_in_pack(0, eos);
        you.equipment[EQ_WEAPON] = 0;
    }
    static void wear_teleport_control() {
        // The ring takes pack slot 1 because the stasis weapon uses slot 0, so neither helper
        // overwrites the other's item.
        put_in_pack(1, make_item(ICLASS_JEWELLERY, RING_TELEPORT_CONTROL));
        you.equipment[EQ_LEFT_RING] = 1;
    }
    // Overwrites the player's own cell as well, so a test that needs certain ground under the
    // player must set it again afterwards.
    static void fill_with(int feature) {
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(feature));
    }
    static int distance_from(const coord_def& a, const coord_def& b) { return hex_distance(a, b); }
    // The cells within 8 of the player that the player sees.
    static std::set<coord_def> cells_in_view() {
        std::set<coord_def> cells;
        for (int x = you.grid_pos.x - 8; x <= you.grid_pos.x + 8; ++x)
            for (int y = you.grid_pos.y - 8; y <= you.grid_pos.y + 8; ++y)
                if (see_grid(x, y))
                    cells.insert(coord_def(x, y));
        return cells;
    }
    // The player's sight of the level as drawn.
    static void look() { draw_view_window(false, false); }
    // Queues the key for a prompt that comes later. The cast keeps a char above 127 from turning
    // into a negative key code where char is signed.
    void type_answer(char key) { host().push_char(static_cast<unsigned char>(key)); }
};

TEST_F(translocations, a_random_blink_lands_three_to_six_cells_away_in_view) {
    const coord_def start(55, 55);
    // Walls east and south hide the cells behind them.
    for (int y = 52; y <= 58; ++y)
        set_feature(hex_pos(coord_def(57, y)), feat_rock);
    for (int x = 50; x <= 56; ++x)
        set_feature(hex_pos(coord_def(x, 57)), feat_rock);
    look();
    // Taken once, before the loop, because each blink moves the player. All the seeds start from
    // the same cell, so one set serves them all.
    const std::set<coord_def> in_view = cells_in_view();
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        // The previous seed's blink moved the player, so the start cell is restored first and the
        // sight then drawn from there.
        you.grid_pos = start;
        look();
        // The value 7 only has to differ from 0: a blink that moves the player ends the icy
        // shield, and the check below would prove nothing if it were 0 already.
        you.duration[DURATION_ICY_SHIELD] = 7;
        messages.history.clear();
        random_blink(false, false);
        EXPECT_TRUE(only_message_is("You blink."));
        const int d = distance_from(start, you.grid_pos);
        EXPECT_GE(d, 3);
        EXPECT_LE(d, 6);
        EXPECT_EQ(in_view.count(you.grid_pos), 1u);
        EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 0);
    }
}

TEST_F(translocations, a_refused_blink_changes_nothing) {
    struct row {
        const char* name;
        // A plain function pointer, which the lambdas in the rows convert to because they capture
        // nothing.
        void (*setup)();
        const char* message;
    };
    const row rows[] = {
        {"stasis gear", [] { wield_stasis_artefact(); }, "You feel a weird sense of stasis."},
        {"nowhere to land", [] { fill_with(feat_rock); current_level.feature_grid(you.grid_pos) =
                                                             static_cast<dungeon_feature_type>(feat_floor); },
         "You feel jittery for a moment."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Without a fresh fixture the stasis weapon of the first row would still be wielded in the
        // second, and its message would come instead of the jittery one.
        SetUp();
        r.setup();
        // Drawn after the setup, since the second row turns the whole level but the player's cell
        // to rock.
        look();
        const coord_def start = you.grid_pos;
        you.duration[DURATION_ICY_SHIELD] = 7;
        random_blink(true, false);
        EXPECT_TRUE(only_message_is(r.message));
        EXPECT_EQ(you.grid_pos, start);
        // The shield must survive a refusal: its 7 turns go only when the player really moves.
        EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 7);
    }
}

TEST_F(translocations, the_abyss_holds_two_blinks_in_three_unless_ignored) {
    you.level_type = LEVEL_ABYSS;
    int held = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        you.grid_pos = coord_def(55, 55);
        look();
        seed_rng(seed);
        bool expected_hold;
        {
            // Restores the generator when the block ends, so random_blink draws the same number
            // that was looked at here. This holds only while the Abyss check is the first draw
            // random_blink makes; a draw put before it would break the match.
            rng_state_guard peek;
            // One chance in three lets the blink through, so the hold is the negation.
            expected_hold = !one_chance_in(3);
        }
        messages.history.clear();
        random_blink(false, false);
        EXPECT_EQ(was_printed("The power of the Abyss keeps you in your place!"), expected_hold) << seed;
        held += expected_hold;
    }
    // Two thirds of 60 seeds is 40, and the bounds accept 31 to 49. This guards against a run of
    // seeds in which nearly all blinks are held or nearly all pass.
    EXPECT_GT(held, 30);
    EXPECT_LT(held, 50);
    messages.history.clear();
    // The second argument makes the blink ignore the Abyss, so one call is enough whatever the
    // generator would have drawn.
    random_blink(false, true);
    EXPECT_FALSE(was_printed("The power of the Abyss keeps you in your place!"));
    EXPECT_TRUE(was_printed("You blink."));
}

TEST_F(translocations, teleport_control_offers_the_direction_only_when_allowed_and_clear_headed) {
    struct row {
        const char* name;
        bool allow_control;
        bool confused;
        bool offered;
    };
    const row rows[] = {
        {"spell with control", true, false, true},
        {"a card or a miscast", false, false, false},
        {"confused", true, true, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        // The ring is worn in all three rows, so what differs is the permission passed in and the
        // confusion.
        wear_teleport_control();
        you.duration[DURATION_CONFUSED] = r.confused ? 5 : 0;
        random_blink(r.allow_control, false);
        EXPECT_EQ(was_printed("You may select the general direction of your translocation."), r.offered);
        // The offered direction prompt is cancelled here (no direction is picked).
        EXPECT_EQ(was_printed("You blink."), !r.offered);
        EXPECT_EQ(was_printed("Which direction? [ESC to cancel]"), r.offered);
    }
}

TEST_F(translocations, a_controlled_blink_goes_to_the_chosen_cell_in_view) {
    const coord_def target(58, 55);
    picked_cells = {target};
    you.duration[DURATION_ICY_SHIELD] = 4;
    // Compared with the value before the cast, so the check is on the one point a controlled blink
    // adds and not on a total.
    const int contamination = you.magic_contamination;
    // The result is 1 when a blink took place, including one that turned random, and -1 when the
    // player cancelled.
    EXPECT_EQ(cast_controlled_blink(50, true), 1);
    EXPECT_EQ(you.grid_pos, target);
    EXPECT_EQ(you.magic_contamination, contamination + 1);
    EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 0);
}

TEST_F(translocations, choosing_the_own_cell_asks_to_cancel_and_no_asks_again) {
    const coord_def start = you.grid_pos;
    picked_cells = {start};
    type_answer('Y');
    EXPECT_EQ(cast_controlled_blink(50, true), -1);
    EXPECT_TRUE(printed_in_order({cancel_question, "Okay, then."}));
    EXPECT_EQ(you.grid_pos, start);

    messages.history.clear();
    const coord_def target(55, 59);
    // The own cell is taken first and the 'n' sends the player back to targeting, which then takes
    // the second cell. With a single pick the second round would find the queue empty and cancel.
    picked_cells = {start, target};
    type_answer('n');
    EXPECT_EQ(cast_controlled_blink(50, true), 1);
    EXPECT_TRUE(was_printed(cancel_question));
    EXPECT_FALSE(was_printed("Okay, then."));
    EXPECT_EQ(you.grid_pos, target);
}

TEST_F(translocations, an_unseen_cell_is_refused_and_asked_again) {
    // A wall two cells east hides the cell beyond it.
    set_feature(hex_pos(coord_def(57, 55)), feat_rock);
    look();
    const coord_def hidden(59, 55);
    // Confirms the premise: if the wall did not hide the cell, the refusal below would not be
    // tested.
    ASSERT_FALSE(see_grid(hidden));
    const coord_def target(53, 55);
    picked_cells = {hidden, target};
    EXPECT_EQ(cast_controlled_blink(50, true), 1);
    EXPECT_TRUE(was_printed("You can't blink there!"));
    EXPECT_EQ(you.grid_pos, target);
}

TEST_F(translocations, blinking_onto_a_creature_or_a_wall_blinks_at_random) {
    const coord_def monster_cell(58, 55);
    make(3, MONS_GOBLIN, monster_cell);
    // Invisible, so nothing in the view tells the player that the cell is taken.
    current_level.mons[3].enchantments[ench_invisible].kind = ench_invisible;
    const coord_def wall(55, 58);
    // The wall stands three cells south and is itself in view, unlike cells behind it, so choosing
    // it gets past the sight check.
    set_feature(hex_pos(wall), feat_stone);
    look();
    for (const coord_def& chosen : {monster_cell, wall}) {
        SCOPED_TRACE(chosen.x);
        you.grid_pos = coord_def(55, 55);
        look();
        messages.history.clear();
        picked_cells = {chosen};
        // A result of 1 also shows that the choice was accepted: had the cell been refused, the
        // next round would have found an empty queue and cancelled.
        EXPECT_EQ(cast_controlled_blink(50, true), 1);
        EXPECT_TRUE(printed_in_order({"Oops! Maybe something was there already.", "You blink."}));
        EXPECT_NE(you.grid_pos, chosen);
        EXPECT_NE(you.grid_pos, coord_def(55, 55));
    }
}

TEST_F(translocations, confusion_and_forbidden_control_spoil_the_controlled_blink) {
    you.duration[DURATION_CONFUSED] = 5;
    picked_cells = {coord_def(58, 55)};
    EXPECT_EQ(cast_controlled_blink(50, true), 1);
    EXPECT_TRUE(only_message_is("You blink."));
    // The pick is still queued, so the confused player was never asked for a target.
    EXPECT_EQ(picked_cells.size(), 1u);

    // Drops the confusion and the unused pick, so that the level alone can spoil the next blink.
    SetUp();
    you.branch = BRANCH_SLIME_PITS;
    make(4, MONS_ROYAL_JELLY, coord_def(70, 70));
    // Even power 1000 does not help when the second argument is false and the level forbids
    // control.
    EXPECT_EQ(cast_controlled_blink(1000, false), 1);
    EXPECT_TRUE(printed_in_order({"A powerful magic interferes with your control of the blink.", "You blink."}));
}

TEST_F(translocations, the_abyss_holds_controlled_blinks_by_leniency_but_never_lugonus_own) {
    int lenient = 0;
    int strict = 0;
    for (unsigned seed = 1; seed <= 90; ++seed) {
        seed_rng(seed);
        // The bool counts as 0 or 1. The strict call draws after the lenient one from the same
        // seed, so the two totals are separate samples.
        lenient += abyss_holds_blink(true);
        strict += abyss_holds_blink(false);
    }
    // Of 90 seeds the lenient check should hold about 30 and the strict one about 60. The accepted
    // ranges, 16 to 44 and 46 to 74, do not meet, so swapping the two cases fails.
    EXPECT_GT(lenient, 15);
    EXPECT_LT(lenient, 45);
    EXPECT_GT(strict, 45);
    EXPECT_LT(strict, 75);
    you.religion = GOD_LUGONU;
    // The strict check otherwise holds about two blinks in three, so twenty passes in a row cannot
    // be put down to luck.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        EXPECT_FALSE(abyss_holds_blink(false));
    }
}

TEST_F(translocations, the_delayed_teleport_starts_then_cancels_and_stasis_refuses_it) {
    toggle_delayed_teleport();
    EXPECT_TRUE(only_message_is("You feel strangely unstable."));
    EXPECT_GE(you.duration[DURATION_TELEPORT], 3);
    EXPECT_LE(you.duration[DURATION_TELEPORT], 5);
    // The same call cancels a teleport that is pending and sets the duration to 0 at once.
    toggle_delayed_teleport();
    EXPECT_TRUE(newest_message_is("You feel strangely stable."));
    EXPECT_EQ(you.duration[DURATION_TELEPORT], 0);

    messages.history.clear();
    // No teleport is pending at this point, so what stasis refuses here is the start of one.
    wield_stasis_artefact();
    toggle_delayed_teleport();
    EXPECT_TRUE(only_message_is("You feel a weird sense of stasis."));
    EXPECT_EQ(you.duration[DURATION_TELEPORT], 0);
}

TEST_F(translocations, a_random_teleport_lands_on_a_free_cell) {
    const coord_def start = you.grid_pos;
    // 0 is a cloud index and therefore means a cloud; NO_CLOUD is the mark of an empty cell.
    current_level.cloud_grid.init(0);  // every cell clouded but a few
    // The start cell is among the free ones, so a teleport may put the player back where they
    // stood, which has a message of its own.
    const coord_def free_cells[] = {{20, 30}, {90, 90}, {start}};
    for (const coord_def& c : free_cells)
        current_level.cloud_grid(c) = NO_CLOUD;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        you.grid_pos = start;
        you.duration[DURATION_ICY_SHIELD] = 3;
        messages.history.clear();
        // True means that a random teleport landed the player, even on the cell they left.
        EXPECT_TRUE(teleport_player(false, false));
        EXPECT_TRUE(is_landing_cell(you.grid_pos));
        EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 0);
        const char* expected = you.grid_pos == start ? "Your surroundings flicker for a moment."
                                                     : "Your surroundings suddenly seem different.";
        EXPECT_TRUE(only_message_is(expected));
    }
}

TEST_F(translocations, a_level_without_a_free_cell_keeps_the_player_where_they_are) {
    fill_with(feat_rock);
    const coord_def start = you.grid_pos;
    current_level.feature_grid(start) = static_cast<dungeon_feature_type>(feat_stairs_down);
    EXPECT_FALSE(teleport_player(false, false));
    EXPECT_EQ(you.grid_pos, start);
    EXPECT_TRUE(only_message_is("Space twists around you, but finds nowhere to put you down."));

    // A controlled teleport into the rock comes back to where it began.
    messages.history.clear();
    wear_teleport_control();
    picked_cells = {coord_def(30, 30)};
    // False here because no landing was found, but a controlled teleport that succeeds returns
    // false as well, so the position and the message carry the proof.
    EXPECT_FALSE(teleport_player(true, false));
    EXPECT_EQ(you.grid_pos, start);
    EXPECT_TRUE(was_printed("Space twists around you, but finds nowhere to put you down."));
    you.equipment[EQ_LEFT_RING] = -1;

    // The player's own cell, the only free one, is found by the counting search.
    messages.history.clear();
    // Floor in place of the stairs is the one change from the first case, and it turns the refusal
    // into a landing.
    current_level.feature_grid(start) = static_cast<dungeon_feature_type>(feat_floor);
    EXPECT_TRUE(teleport_player(false, false));
    EXPECT_EQ(you.grid_pos, start);
    EXPECT_TRUE(only_message_is("Your surroundings flicker for a moment."));
}

TEST_F(translocations, stasis_refuses_the_teleport) {
    wield_stasis_artefact();
    you.duration[DURATION_ICY_SHIELD] = 3;
    EXPECT_FALSE(teleport_player(false, false));
    EXPECT_TRUE(only_message_is("You feel a strange sense of stasis."));
    EXPECT_EQ(you.grid_pos, coord_def(55, 55));
    // Stasis is checked before the move has any effect, so the shield keeps its 3 turns.
    EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 3);
}

TEST_F(translocations, a_controlled_teleport_lands_near_the_cell_chosen_on_the_level_map) {
    wear_teleport_control();
    const coord_def chosen(30, 80);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        you.grid_pos = coord_def(55, 55);
        messages.history.clear();
        picked_cells = {chosen};
        const int contamination = you.magic_contamination;
        // False is the answer for a landing under control, not a failure; true is kept for random
        // landings.
        EXPECT_FALSE(teleport_player(true, false));
        EXPECT_TRUE(printed_in_order({"You may choose your destination (press '.' or delete to select).",
                                      "Expect minor deviation."}));
        // The landing may stray up to 2 cells on each axis: for the choice (30, 80), x runs from
        // 28 to 32 and y from 78 to 82.
        EXPECT_LE(std::abs(you.grid_pos.x - chosen.x), 2);
        EXPECT_LE(std::abs(you.grid_pos.y - chosen.y), 2);
        EXPECT_EQ(you.magic_contamination, contamination + 1);
    }
}

TEST_F(translocations, a_controlled_teleport_turns_random_near_the_edge_or_onto_a_cloud) {
    wear_teleport_control();
    // Column 3 with a deviation of at most 2 gives columns 1 to 5, close enough to the edge to
    // spoil the landing. The true result then shows that the teleport became random.
    picked_cells = {coord_def(3, 50)};
    EXPECT_TRUE(teleport_player(true, false));
    EXPECT_TRUE(was_printed("Nearby solid objects disrupt your rematerialisation!"));
    EXPECT_TRUE(inside_array_margin(you.grid_pos.x, you.grid_pos.y, 5));

    // Clouds over every cell the deviation can reach.
    messages.history.clear();
    const coord_def chosen(30, 30);
    // Covers the 5 by 5 block around the choice, 25 cells, so no deviation can find a clear one
    // and the outcome does not hang on the seed.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            current_level.cloud_grid(chosen + coord_def(dx, dy)) = 0;
    picked_cells = {chosen};
    EXPECT_TRUE(teleport_player(true, false));
    EXPECT_FALSE(was_printed("Nearby solid objects disrupt your rematerialisation!"));
    EXPECT_TRUE(is_landing_cell(you.grid_pos));
    // The chosen cell is clouded, so the random landing that follows cannot be on it.
    EXPECT_GT(std::abs(you.grid_pos.x - chosen.x) + std::abs(you.grid_pos.y - chosen.y), 0);
}

TEST_F(translocations, control_is_refused_where_the_level_forbids_it) {
    wear_teleport_control();
    you.branch = BRANCH_SLIME_PITS;
    make(4, MONS_ROYAL_JELLY, coord_def(70, 70));
    picked_cells = {coord_def(30, 80)};
    EXPECT_TRUE(teleport_player(true, false));
    EXPECT_TRUE(was_printed("A powerful magic prevents control of your teleportation."));
    EXPECT_FALSE(was_printed("Expect minor deviation."));
    // The pick is left in the queue, which shows that the level map was never opened for a choice.
    EXPECT_EQ(picked_cells.size(), 1u);
}

}  // namespace
