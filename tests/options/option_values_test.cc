/*
 * Checks which values an option record starts with, that reset_options brings them back after
 * changes, and which members a reset leaves alone. The expected values sit in tables that
 * expect_defaults walks, before it checks strings and lists one by one. disturb changes a sample
 * of members so that a reset has something to undo. The tests build their own records; beyond
 * those they read the global current_options, and one changes the global travel_terrain_table,
 * which its call to reset_options puts back.
 */
#include "options/option_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "options/glyph_overrides.h"
#include "options/option_keys.h"
#include "options/option_value_syntax.h"
#include "names/travel_terrain.h"
#include "ui/menu_sort.h"

namespace {

struct default_case {
    const char* member;
    std::function<long(const option_values&)> get;
    long expected;
};

// #m keeps the expression's own text for failure messages, and since o.m is plain token text, an
// element such as flush_on[0] works as well as a named member.
#define SCALAR(m, v) {#m, [](const option_values& o) { return static_cast<long>(o.m); }, (v)}

// flush_on is listed for indexes 0, 1, 2 and 7 only, because a reset leaves index 4, for one, as
// it finds it. The autopickups bits add up to 8 + 16 + 64 + 128 + 256 + 1024 + 32768 = 34264. A
// new scalar member is covered only once it has a row here.
const std::vector<default_case> scalar_defaults = {
    SCALAR(mouse_input, false),
    SCALAR(view_max_width, 33),
    SCALAR(view_max_height, 17),
    SCALAR(view_lock_x, true),
    SCALAR(view_lock_y, true),
    SCALAR(center_on_scroll, false),
    SCALAR(symmetric_scroll, true),
    SCALAR(scroll_margin_x, 2),
    SCALAR(scroll_margin_y, 2),
    SCALAR(autopickup_on, true),
    SCALAR(autoprayer_on, false),
    SCALAR(show_more_prompts, true),
    SCALAR(show_turns, false),
    SCALAR(show_beam, false),
    SCALAR(autopickups, (1 << 3) | (1 << 4) | (1 << 6) | (1 << 7) | (1 << 8) | (1 << 10) | (1 << 15)),
    SCALAR(show_inventory_weights, false),
    SCALAR(colour_map, true),
    SCALAR(clean_map, false),
    SCALAR(show_uncursed, true),
    SCALAR(always_greet, true),
    SCALAR(easy_open, true),
    SCALAR(easy_unequip, true),
    SCALAR(easy_butcher, true),
    SCALAR(increasing_skill_progress, true),
    SCALAR(confirm_self_target, true),
    SCALAR(default_target, true),
    SCALAR(safe_autopickup, true),
    SCALAR(autopickup_no_burden, false),
    SCALAR(note_all_skill_levels, false),
    SCALAR(note_skill_max, false),
    SCALAR(note_all_spells, false),
    SCALAR(use_notes, true),
    SCALAR(note_hp_percent, 5),
    SCALAR(ood_interesting, 8),
    SCALAR(easy_confirm, 1),
    SCALAR(easy_quit_item_prompts, 1),
    SCALAR(weapon, 1000),
    SCALAR(book, 0),
    SCALAR(chaos_knight, 0),
    SCALAR(death_knight, 0),
    SCALAR(priest, 0),
    SCALAR(random_pick, false),
    SCALAR(hp_warning, 10),
    SCALAR(magic_point_warning, 0),
    SCALAR(race, 0),
    SCALAR(cls, 0),
    SCALAR(terse_hand, true),
    SCALAR(delay_message_clear, false),
    SCALAR(friend_brand, 0),
    SCALAR(no_dark_brand, true),
    SCALAR(macro_meta_entry, true),
    SCALAR(fire_items_start, 2),
    SCALAR(auto_list, true),
    SCALAR(flush_on[0], true),
    SCALAR(flush_on[1], false),
    SCALAR(flush_on[2], false),
    SCALAR(flush_on[7], true),
    SCALAR(lowercase_invocations, true),
    SCALAR(hex_interpolate_walls, true),
    SCALAR(char_set, 1),
    SCALAR(sc_entries, 0),
    SCALAR(sc_format, -1),
    SCALAR(pickup_thrown, true),
    SCALAR(pickup_dropped, false),
    SCALAR(travel_delay, 20),
    SCALAR(stash_tracking, 3),
    SCALAR(tc_reachable, 1),
    SCALAR(tc_excluded, 13),
    SCALAR(tc_exclude_circle, 4),
    SCALAR(tc_dangerous, 3),
    SCALAR(tc_disconnected, 8),
    SCALAR(travel_stair_cost, 500),
    SCALAR(travel_colour, true),
    SCALAR(classic_item_colours, false),
    SCALAR(item_colour, true),
    SCALAR(detected_monster_colour, 12),
    SCALAR(detected_item_colour, 10),
    SCALAR(heap_brand, 0),
    SCALAR(stab_brand, 0),
    SCALAR(may_stab_brand, 0),
    SCALAR(stair_item_brand, 5),
    SCALAR(trap_item_brand, 0),
    SCALAR(item_stack_summary_minimum, 5),
    SCALAR(explore_stop, 0x7D),
    SCALAR(explore_stop_prompt, 0),
    SCALAR(explore_greedy, false),
    SCALAR(explore_item_greed, 10),
    SCALAR(menu_colour_prefix_class, false),
    SCALAR(menu_colour_prefix_id, false),
    SCALAR(dump_kill_places, 1),
    SCALAR(dump_message_count, 7),
    SCALAR(dump_item_origins, 0x21),
    SCALAR(dump_item_origin_price, -1),
    SCALAR(level_map_title, true),
    SCALAR(safe_zero_exp, true),
    SCALAR(target_zero_exp, false),
    SCALAR(target_wrap, true),
    SCALAR(target_oos, true),
    SCALAR(target_los_first, true),
    SCALAR(target_unshifted_dirs, false),
    SCALAR(drop_mode, 1),
    SCALAR(pickup_mode, -1),
    SCALAR(easy_exit_menu, true),
    SCALAR(assign_item_slot, 0),
    SCALAR(remember_name, true),
    SCALAR(dos_use_background_intensity, true),
    SCALAR(use_fake_cursor, false),
    SCALAR(level_map_cursor_step, 7),
    SCALAR(kill_map[0], 0),
    SCALAR(kill_map[1], 1),
    SCALAR(kill_map[2], 2),
    SCALAR(prev_race, 0),
    SCALAR(prev_cls, 0),
    SCALAR(prev_ck, 0),
    SCALAR(prev_dk, 0),
    SCALAR(prev_pr, 0),
    SCALAR(prev_weapon, 1000),
    SCALAR(prev_book, 0),
    SCALAR(prev_randpick, false),
};

#undef SCALAR

const std::vector<std::string> default_dump_order = {
    "header", "hiscore",  "stats",    "misc",       "inventory", "skills", "spells",
    "overview", "mutations", "messages", "screenshot", "kills",   "notes",
};

// The interrupt kinds each activity's default set holds.
struct interrupt_default {
    const char* activity;
    // Names must be spelt as activity_interrupt_name returns them: the check looks each returned
    // name up here and does not walk the set, so a name it never returns would go unnoticed.
    std::set<std::string> interrupts;
};

// The sets must be defined above interrupt_defaults, which copies them during static
// initialisation in the order of this file.
const std::set<std::string> all_interrupts = {
    "force", "keypress", "full_hp", "full_mp", "statue",  "hungry",         "message",
    "hp_loss", "burden", "stat",    "monster", "monster_attack", "teleport", "hit_monster",
};
const std::set<std::string> wear_set = {"force", "hp_loss", "monster_attack"};
// From wear_set on, each set holds the one before it and adds to it: stat here, then teleport,
// then five more for travel_set, and message for run_set.
const std::set<std::string> memorise_set = {"force", "hp_loss", "monster_attack", "stat"};
const std::set<std::string> butcher_set = {"force", "hp_loss", "monster_attack", "stat", "teleport"};
const std::set<std::string> travel_set = {"force", "hp_loss", "monster_attack", "stat", "teleport",
                                          "statue", "hungry", "burden", "monster", "hit_monster"};
const std::set<std::string> run_set = {"force",  "hp_loss", "monster_attack", "stat",
                                       "teleport", "statue", "hungry",        "burden",
                                       "monster", "hit_monster", "message"};

const interrupt_default interrupt_defaults[] = {
    {"not_delayed", all_interrupts},  {"eat", all_interrupts},
    {"armour_on", wear_set},          {"armour_off", wear_set},
    {"jewellery_on", wear_set},       {"memorise", memorise_set},
    {"butcher", butcher_set},         {"weapon_swap", {"force"}},
    {"passwall", butcher_set},        {"leap_from_shadows", butcher_set},
    {"drop_item", wear_set},          {"multidrop", butcher_set},
    {"ascending_stairs", {"force"}},  {"descending_stairs", {"force"}},
    {"run", run_set},                 {"rest", run_set},
    {"travel", travel_set},           {"macro", butcher_set},
    {"interruptible", all_interrupts}, {"uninterruptible", {"force"}},
};

// ASSERT macros return from this function alone, so a caller carries on after a fatal failure
// here; they also require that the function returns void.
void expect_defaults(const option_values& o) {
    for (const default_case& c : scalar_defaults) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(c.get(o), c.expected);
    }

    EXPECT_EQ(o.save_dir, "saves/");
    EXPECT_EQ(o.morgue_dir, "morgue/");
    EXPECT_EQ(o.player_name, "");
    EXPECT_EQ(o.user_note_prefix, "");
    EXPECT_EQ(o.map_file_name, "");

    // Each colour maps to itself at first: colour[3] is 3 until disturb makes it 9.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(o.colour[i], i);
    for (int ch = 0; ch < 26; ++ch)
        EXPECT_EQ(o.channels[ch], 15);

    EXPECT_EQ(o.dump_order, default_dump_order);
    // The masks share no bit, and their order is part of the default.
    EXPECT_EQ(o.fire_order, (std::vector<unsigned>{0x001, 0x376}));

    const std::vector<std::pair<int, int>> status_colours = {{100, 7}, {50, 14}, {25, 4}};
    EXPECT_EQ(o.hp_colour, status_colours);
    EXPECT_EQ(o.mp_colour, status_colours);

    // Both size checks are fatal because the lines after them index into the vectors.
    ASSERT_EQ(o.sort_menus.size(), 1u);
    const menu_sort_condition& pickup = o.sort_menus[0];
    EXPECT_EQ(pickup.menu_type, 2);
    EXPECT_EQ(pickup.sort, 0);
    const char* const default_keys[] = {"equipped", "basename", "qualname", "curse", "qty"};
    ASSERT_EQ(pickup.comparators.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The comparison is looked up by key name, so this pins which key sits at each position,
        // not just how many there are.
        EXPECT_EQ(pickup.comparators[i].comparison_fn, menu_sort_comparison(default_keys[i]))
            << default_keys[i];
        EXPECT_FALSE(pickup.comparators[i].reversed);
    }

    EXPECT_TRUE(o.feature_overrides.empty());
    EXPECT_TRUE(o.mon_glyph_overrides.empty());
    for (int cs = 0; cs < NUM_CHAR_SETS; ++cs)
        for (int d = 0; d < NUM_DISPLAY_SYMBOLS; ++d)
            EXPECT_EQ(o.cset_override[cs][d], 0u);
    EXPECT_TRUE(o.never_pickup.empty());
    EXPECT_TRUE(o.always_pickup.empty());
    EXPECT_TRUE(o.note_monsters.empty());
    EXPECT_TRUE(o.note_messages.empty());
    EXPECT_TRUE(o.autoinscriptions.empty());
    EXPECT_TRUE(o.note_items.empty());
    EXPECT_TRUE(o.note_skill_levels.empty());
    EXPECT_TRUE(o.stop_travel.empty());
    EXPECT_TRUE(o.sound_mappings.empty());
    EXPECT_TRUE(o.menu_colour_mappings.empty());
    EXPECT_TRUE(o.message_colour_mappings.empty());
    EXPECT_TRUE(o.drop_filter.empty());
    EXPECT_TRUE(o.named_options.empty());

    for (const interrupt_default& d : interrupt_defaults) {
        SCOPED_TRACE(d.activity);
        const int kind = activity_kind_by_name(d.activity);
        // kind is an index below; a value of NUM_ACTIVITIES or more must end the function before
        // it is used.
        ASSERT_LT(kind, NUM_ACTIVITIES);
        for (int i = 0; i < NUM_ACTIVITY_INTERRUPTS; ++i) {
            const std::string name = activity_interrupt_name(i);
            // Fails in both directions: for weapon_swap, whose set is just force, force must be on
            // and each other interrupt must be off.
            EXPECT_EQ(o.activity_interrupts[kind][i], d.interrupts.count(name) == 1) << name;
        }
    }
}

// Changes every kind of member that a reset puts back.
void disturb(option_values& o) {
    // The three lines use three different operators. The default for travel lacks keypress and the
    // one for eat has hungry, so += and -= have something to change.
    for (const char* line : {"interrupt_rest = message", "interrupt_travel += keypress",
                             "interrupt_eat -= hungry"})
        handle_option_line(o, line, false);
    add_menu_sort_condition(o, "inv: true");
    set_fire_order(o, "dart, rock");
    new_dump_fields(o, "kills, notes", true);
    // One list grows and the other is emptied. A reset that only appended would leave the extra
    // pair in hp_colour, and so would one that filled only empty lists.
    o.hp_colour.emplace_back(10, 1);
    o.mp_colour.clear();
    o.never_pickup.emplace_back("corpse");
    o.stop_travel.emplace_back("danger");
    add_message_colour_mapping(o, "mute:hungry");
    add_cset_overrides(o, CSET_ALL, "wall:#");
    o.mon_glyph_overrides.emplace_back(14, 'O', 0);
    set_kill_map(o, "friend", "you");
    o.named_options["x"] = "y";
    o.colour[3] = 9;
    o.channels[5] = 17;
    o.save_dir = "elsewhere/";
    o.player_name = "Boris";
    o.view_max_width = 99;
    o.race = 'a';
    o.weapon = 5;
    o.prev_weapon = 9;
    o.prev_randpick = true;
    o.explore_stop = 1;
    // Index 1 defaults to false and is put back, unlike index 4, which
    // reset_keeps_what_it_does_not_own sets.
    o.flush_on[1] = true;
}

}  // namespace

// No reset is called, so the constructor alone must supply the defaults.
TEST(option_values, fresh_record_holds_every_default) {
    option_values o;
    expect_defaults(o);
}

// The global is constructed during static initialisation, when tables in other source files may
// not be ready yet, while fresh is built at run time. Lists that came out different would show
// that the global was filled too early.
TEST(option_values, global_record_is_built_with_its_defaults) {
    option_values fresh;
    EXPECT_EQ(current_options.dump_order, fresh.dump_order);
    EXPECT_EQ(current_options.fire_order, fresh.fire_order);
    EXPECT_EQ(current_options.sort_menus.size(), 1u);
}

TEST(option_values, reset_restores_defaults_without_growing_lists) {
    option_values o;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        disturb(o);
        reset_options(o);
        expect_defaults(o);
    }
    // Here nothing is disturbed in between: a reset that appended its defaults to a record already
    // at them would leave at least six hp_colour pairs instead of three.
    reset_options(o);
    reset_options(o);
    expect_defaults(o);
}

TEST(option_values, reset_keeps_what_it_does_not_own) {
    option_values o;
    o.macro_dir = "macros/";
    o.background = 4;
    o.char_table[0] = '#';
    o.prev_name = "Ada";
    o.tutorial.tutorial_hints_left = 12;
    o.tutorial.tutorial_hints_pending[3] = true;
    o.tutorial.tutorial_melee_count = 7;
    o.flush_on[4] = true;
    o.option_aliases["ap"] = "autopickup";

    reset_options(o);

    EXPECT_EQ(o.macro_dir, "macros/");
    EXPECT_EQ(o.background, 4);
    EXPECT_EQ(o.char_table[0], static_cast<unsigned>('#'));
    EXPECT_EQ(o.prev_name, "Ada");
    EXPECT_EQ(o.tutorial.tutorial_hints_left, 12);
    EXPECT_TRUE(o.tutorial.tutorial_hints_pending[3]);
    EXPECT_EQ(o.tutorial.tutorial_melee_count, 7);
    EXPECT_TRUE(o.flush_on[4]);
    EXPECT_EQ(o.option_aliases.at("ap"), "autopickup");
}

// A reset that set interrupts by way of aliased option lines would write the set for macro to eat,
// whose default is the full one, and the table check would fail. The aliases themselves stay,
// hence the final count of 2.
TEST(option_values, leftover_aliases_do_not_bend_the_defaults) {
    option_values o;
    o.option_aliases["interrupt_macro"] = "interrupt_eat";
    o.option_aliases["interrupt_travel"] = "interrupt_not_delayed";
    reset_options(o);
    expect_defaults(o);
    EXPECT_EQ(o.option_aliases.size(), 2u);
}

// The terrain table is global and not part of the record, yet reset_options restores it. The two
// fatal checks prove that entry 62 really was forbidden first.
TEST(option_values, reset_undoes_forbidden_travel_terrain) {
    option_values o;
    ASSERT_EQ(forbid_terrain_by_name("deep water"), 62);
    ASSERT_EQ(travel_terrain_table[62], TRAVEL_FORBIDDEN);
    reset_options(o);
    EXPECT_EQ(travel_terrain_table[62], TRAVEL_IMPASSABLE);
}

TEST(option_values, copy_is_member_by_member) {
    option_values o;
    add_message_colour_mapping(o, "lightred:warning:danger");
    o.player_name = "Copy";
    const option_values copy = o;
    EXPECT_EQ(copy.player_name, "Copy");
    ASSERT_EQ(copy.message_colour_mappings.size(), 1u);
    // Matching through the copy shows that the copied pattern works, not merely that an entry
    // exists.
    EXPECT_TRUE(copy.message_colour_mappings[0].message.matches("danger ahead", 6));
    EXPECT_EQ(copy.dump_order, default_dump_order);
}
