/*
 * Draws the status panel on a headless console and reads back its text and colours. Labels are
 * drawn first, then an update writes the values whose flags are set, clears those flags and
 * reports a stat death or a burden to recompute. Most cases pass their own values structure; the
 * last one goes through the global player. Since the screen keeps its contents between updates, a
 * case can also check that something was left alone or wiped.
 */
#include "view/status_panel.h"

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "view/view_drawing.h"
#include "ui/view_geometry.h"

namespace {

// An 80 by 24 console with the default layout (panel at column 40); puts back the options
// and the player.
class status_panel : public testing::Test {
protected:
    void SetUp() override {
        init_view_geometry(view_geometry);
        values.name = "Ana";
        values.title = "Stabber";
        values.species = "Hill Orc";
        values.hit_points = 20;
        values.max_hit_points = 30;
        values.magic_points = 3;
        values.max_magic_points = 4;
        values.strength = {15, 15};
        values.intelligence = {10, 12};
        values.dexterity = {9, 9};
        values.armour_class = 4;
        values.shield_class = 2;
        values.evasion = 11;
        values.gold = 77;
        values.turns = 1234;
        values.experience_level = 3;
        values.experience = 54;
        values.experience_pool = 8;
    }
    void TearDown() override {
        // The player and the geometry are globals, so both are put back to defaults for the tests
        // that follow.
        you = player();
        view_geometry = screen_layout();
    }

    static status_redraw everything() {
        status_redraw r;
        r.weapon = r.hit_points = r.magic_points = r.strength = r.intelligence = r.dexterity = true;
        r.experience = r.armour_class = r.gold = r.evasion = true;
        // Sets bits 0, 1 and 8 to 22. The status word case sends the upper run alone, as 0x7FFF00.
        r.status_bits = 0x7FFF03;
        return r;
    }
    // Screen column and row count from 1.
    std::string text(int column, int row, int length) const {
        // The host counts from 0, hence the two subtractions. A start beyond the end of the row
        // would make substr throw.
        return console.host.row_text(row - 1).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
    }
    int colour(int column, int row) const { return console.host.cell(column - 1, row - 1).attribute; }
    // The flags come in by value, so a caller can send the same request again after an update;
    // what the update left set is kept in flags_left.
    status_update_result update(status_redraw r) {
        const status_update_result result = update_status_panel(values, r);
        flags_left = r;
        return result;
    }

    headless_console console{80, 24, headless_console::game};
    status_panel_values values;
    status_redraw flags_left;
};

// The trailing blanks in the expected texts matter: each value is padded so that a shorter one
// wipes a longer one.
TEST_F(status_panel, labels_and_values_sit_in_their_columns) {
    draw_status_panel(values, true);
    update(everything());
    const struct {
        int column, row;
        const char* text;
    } cells[] = {
        {40, 1, "Ana the Stabber "},   {40, 2, "Hill Orc  "},   {40, 3, "HP: 20/30 "},
        {40, 4, "Magic: 3/4 "},       {40, 5, "AC: 4     (2) "}, {40, 6, "EV: 11  "},
        {40, 7, "Str: 15        "},   {40, 8, "Int: 10 (12)  "}, {40, 9, "Dex: 9        "},
        {40, 10, "Gold: 77       Turn:"}, {40, 11, "Experience: 3/54  (8) "}, {40, 12, "Level"},
        {40, 13, "Nothing wielded "},
    };
    for (const auto& c : cells)
        EXPECT_EQ(text(c.column, c.row, static_cast<int>(std::string(c.text).size())), c.text) << c.row;
    EXPECT_EQ(colour(40, 3), 7);
    EXPECT_EQ(colour(45, 8), 14);  // drained intelligence
    EXPECT_EQ(flags_left.status_bits, 0u);
    EXPECT_FALSE(flags_left.hit_points || flags_left.weapon || flags_left.evasion || flags_left.gold);

    // Without show_turns there is no turn label; the wizard mark follows the species. A
    // name is written as typed, never read as colour tags.
    values.wizard = true;
    values.name = "<red>Bo<<b";
    draw_status_panel(values, false);
    EXPECT_EQ(text(40, 2, 18), "Hill Orc *WIZARD* ");
    EXPECT_EQ(text(40, 1, 23), "<red>Bo<<b the Stabber ");
    // The turn label would begin here, since "Gold: 77" and its padding fill columns 40 to 54.
    EXPECT_EQ(text(55, 10, 5), "     ");
}

TEST_F(status_panel, only_flagged_values_are_rewritten) {
    draw_status_panel(values, false);
    update(everything());
    // Changed without its flag, so the row must go on showing 20.
    values.hit_points = 5;
    values.gold = 9;
    status_redraw r;
    r.gold = true;
    r.status_bits = 0x80000000u;  // a bit no row serves
    // Forgets the cells written by the full draw, so that the limit below measures this one
    // update.
    console.host.reset_counters();
    update(r);
    EXPECT_EQ(text(40, 3, 10), "HP: 20/30 ");
    EXPECT_EQ(text(40, 10, 14), "Gold: 9       ");
    // A bit that no row serves is cleared all the same, so it does not linger as a pending
    // request.
    EXPECT_EQ(flags_left.status_bits, 0u);
    EXPECT_LT(console.host.cells_written(), 20);

    // Dexterity brings evasion with it.
    values.evasion = 3;
    r = status_redraw{};
    r.dexterity = true;
    update(r);
    EXPECT_EQ(text(40, 6, 6), "EV: 3 ");
}

// The colour comes from the lowest threshold that the percentage does not exceed: 51 is still
// under 100 and gives 7, while 50 gives 14. Above the highest threshold the first colour holds, so
// 120 gives 7, and an empty list gives -1.
TEST_F(status_panel, hit_and_magic_point_colours_follow_the_lists) {
    const std::vector<std::pair<int, int>> defaults{{100, 7}, {50, 14}, {25, 4}};
    const std::pair<int, int> cases[] = {{120, 7}, {100, 7}, {51, 7}, {50, 14}, {26, 14}, {25, 4}, {0, 4}, {-5, 4}};
    for (const auto& [percent, c] : cases)
        EXPECT_EQ(threshold_colour(defaults, percent), c) << percent;
    EXPECT_EQ(threshold_colour({}, 10), -1);

    draw_status_panel(values, false);
    values.hit_points = 7;
    values.max_hit_points = 20;
    values.rotted_hit_points = 10;  // 7 of 30: red, the unrotted maximum in brackets
    values.max_magic_points = 0;
    values.magic_points = 0;
    status_redraw r;
    r.hit_points = r.magic_points = true;
    update(r);
    EXPECT_EQ(text(40, 3, 15), "HP: 7/20 (30)  ");
    // The percentage is taken of the unrotted maximum: 7 of 30 is 23, under the threshold of 25.
    // Against 20 it would be 35 and give 14 instead.
    EXPECT_EQ(colour(44, 3), 4);
    EXPECT_EQ(colour(46, 3), 7);
    EXPECT_EQ(colour(47, 4), 7);  // no maximum counts as full

    current_options.hp_colour.clear();
    update(r);
    // With no list to consult, the number falls back to the plain colour.
    EXPECT_EQ(colour(44, 3), 7);
}

TEST_F(status_panel, stats_are_clamped_and_a_stat_at_zero_kills) {
    draw_status_panel(values, false);
    values.strength = {80, 75};
    values.durations[DURATION_MIGHT] = 5;
    status_redraw r;
    r.strength = true;
    status_update_result result = update(r);
    // The clamp is written back into the values, current and maximum alike, not just applied to
    // the text.
    EXPECT_EQ(values.strength.current, 72);
    EXPECT_EQ(values.strength.maximum, 72);
    EXPECT_EQ(text(40, 7, 15), "Str: 72        ");
    EXPECT_EQ(colour(45, 7), 9);  // might
    // Asked for when strength is redrawn; the intelligence update below does not ask for it.
    EXPECT_TRUE(result.burden_recompute);
    EXPECT_EQ(result.death, STAT_DEATH_NONE);

    values.intelligence = {-3, 12};
    values.gold = 1;
    r = status_redraw{};
    r.intelligence = r.gold = true;
    result = update(r);
    EXPECT_EQ(values.intelligence.current, 0);
    EXPECT_EQ(result.death, STAT_DEATH_STUPIDITY);
    EXPECT_FALSE(result.burden_recompute);
    EXPECT_TRUE(flags_left.gold);  // the rest of the panel is not drawn

    values.dexterity = {0, 9};
    r = status_redraw{};
    r.dexterity = true;
    // Intelligence is still 0 from the step before, but its flag is not set, so the death reported
    // is the one for dexterity.
    EXPECT_EQ(update(r).death, STAT_DEATH_CLUMSINESS);
}

TEST_F(status_panel, the_weapon_burden_and_hunger_rows) {
    draw_status_panel(values, false);
    values.transformation = 2;
    values.burden_state = 5;
    values.hunger_state = 3;
    status_redraw r;
    r.weapon = true;
    r.status_bits = STATUS_REDRAW_BURDEN;
    update(r);
    EXPECT_EQ(text(40, 13, 12), "Blade Hands ");
    EXPECT_EQ(colour(40, 13), 4);
    // Burden and hunger share a row, so the burden bit alone redraws both. "Overloaded " takes
    // eleven columns, which puts the hunger word at 51.
    EXPECT_EQ(text(40, 14, 23), "Overloaded Very Hungry ");
    EXPECT_EQ(colour(40, 14), 4);
    EXPECT_EQ(colour(51, 14), 14);

    const std::pair<int, const char*> hunger[] = {{1, "Starving"}, {2, "Near Starving"}, {4, "Hungry"},
                                                  {5, ""}, {6, "Full"}, {8, "Engorged"}, {9, ""}, {0, ""}};
    values.burden_state = 0;
    for (const auto& [state, word] : hunger) {
        values.hunger_state = state;
        r.status_bits = STATUS_REDRAW_HUNGER;
        update(r);
        // Fourteen cells cover the longest word, "Near Starving", so remains of the previous state
        // would show up here.
        EXPECT_EQ(text(40, 14, 14), (std::string(word) + std::string(14 - std::string(word).size(), ' '))) << state;
    }
}

TEST_F(status_panel, status_words_show_their_effects_and_expiry) {
    draw_status_panel(values, false);
    auto& d = values.durations;
    d[DURATION_PRAYER] = 3;
    d[DURATION_REPEL_UNDEAD] = 4;
    d[DURATION_DEFLECT_MISSILES] = 9;
    d[DURATION_REPEL_MISSILES] = 9;
    d[DURATION_REGENERATION] = 6;
    d[DURATION_LEVITATION] = 30;
    values.airborne = values.controlled_flight = values.kenku_fast_flight = true;
    d[DURATION_SLOW] = d[DURATION_HASTE] = 5;
    d[DURATION_POISONED] = 7;
    values.contamination = 3;
    d[DURATION_OUTLINED] = 2;
    values.held = true;
    status_redraw r;
    r.status_bits = 0x7FFF00;
    update(r);
    // Deflection and repulsion are both running, but just the word for deflection appears.
    EXPECT_EQ(text(40, 15, 26), "Pray Holy DMsl Regen Fly  ");
    const std::pair<int, int> first_colours[] = {{40, 15}, {45, 7}, {50, 13}, {55, 1}, {61, 9}};
    for (const auto& [column, c] : first_colours)
        EXPECT_EQ(colour(column, 15), c) << column;
    // Haste and slowness are both active and neither is shown; once slowness ends, "Fast" takes
    // the place after "Glow".
    EXPECT_EQ(text(40, 16, 17), "Pois Held Glow   ");
    EXPECT_EQ(colour(40, 16), 12);
    EXPECT_EQ(colour(50, 16), 9);

    // Anyone else's controlled flight is magenta, plain once expiring; haste alone shows Fast.
    values.kenku_fast_flight = false;
    d[DURATION_LEVITATION] = 10;
    d[DURATION_SLOW] = 0;
    update(r);
    EXPECT_EQ(colour(61, 15), 5);
    values.permanent_flight = true;
    update(r);
    // The duration is still 10, but permanent flight does not expire, so the colour for expiring
    // flight is dropped.
    EXPECT_EQ(colour(61, 15), 13);
    EXPECT_EQ(text(55, 16, 5), "Fast ");
}

// A word is written when it fits before column 80. "BWpn" starting at 75 ends at 78, but starting
// at 79 it would need column 82.
TEST_F(status_panel, words_at_the_edge_need_room) {
    draw_status_panel(values, false);
    auto& d = values.durations;
    // 35 columns of words: the breath word starts at column 75 and is written.
    for (const int effect : {DURATION_PRAYER, DURATION_REPEL_UNDEAD, DURATION_DEFLECT_MISSILES, DURATION_REGENERATION,
                             DURATION_INSULATION, DURATION_INVISIBLE, DURATION_SILENCE, DURATION_BREATH_WEAPON,
                             DURATION_BARGAIN})
        d[effect] = 20;
    status_redraw r;
    r.status_bits = STATUS_REDRAW_FIRST_ROW;
    update(r);
    EXPECT_EQ(text(75, 15, 4), "BWpn");
    // Four more columns: it would start at 79 and is dropped, and so is the bargain.
    d[DURATION_LEVITATION] = 20;
    values.airborne = true;
    update(r);
    // "Sil" has moved from 71 to 75, where "BWpn" stood, and the blanks show that the old word was
    // wiped.
    EXPECT_EQ(text(75, 15, 6), "Sil   ");
}

// Both limits must be exceeded to count: 11 is over 10, 6 is over 5, but 5 itself still gets the
// mildest colour.
TEST(status_panel_rules, severity_colours) {
    EXPECT_EQ(severity_colour(11, 5, 10), 4);
    EXPECT_EQ(severity_colour(6, 5, 10), 12);
    EXPECT_EQ(severity_colour(5, 5, 10), 14);
}

TEST_F(status_panel, the_turn_counter_and_the_players_wrapper) {
    you.num_turns = 4321;
    current_options.show_turns = true;
    draw_turn_counter();
    EXPECT_EQ(text(61, 10, 4), "4321");
    you.num_turns = 5;
    you.auto_move.set_run_mode(1);
    draw_turn_counter();
    // The counter is not drawn in this run mode, so the old number stays on screen.
    EXPECT_EQ(text(61, 10, 4), "4321");
    you.auto_move.set_run_mode(RMODE_TRAVEL);
    current_options.travel_delay = -1;
    draw_turn_counter();
    EXPECT_EQ(text(61, 10, 4), "4321");
    current_options.travel_delay = 20;
    draw_turn_counter();
    // Travel with a delay of 20 draws the counter again. The single digit 5 covers the 4 of 4321
    // and the other three digits remain.
    EXPECT_EQ(text(61, 10, 4), "5321");

    // The wrapper reads the player and clears the flags it served.
    you.gold = 42;
    you.strength = 90;
    you.redraw_gold = true;
    you.redraw_strength = true;
    you.redraw_status_flags = 0x7FFF03;
    update_status_panel();
    EXPECT_EQ(text(46, 10, 3), "42 ");
    // The wrapper copies the clamped stat back to the player, so 90 does not survive the redraw.
    EXPECT_EQ(you.strength, 72);
    EXPECT_FALSE(you.redraw_gold || you.redraw_strength);
    // Drawing strength recomputed the burden, which asks for the burden row next time.
    EXPECT_EQ(you.redraw_status_flags, 2);
}

}  // namespace
