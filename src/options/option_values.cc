/*
 * Builds the one global options record and gives it its defaults, at start-up through the
 * constructor and later through the registered resets. reset_options is the hub: it sets the
 * activity interrupts by feeding option lines to the ordinary line handler, then assigns the
 * scalars, then empties or refills the lists. Several defaults therefore pass through the same
 * parsers as the user's own text, so a change to a parser can change the defaults too. The tables
 * of colour and channel names are defined here as well, after the record.
 */
#include "options/option_values.h"

#include "core/global_resets.h"
#include "options/colour_names.h"
#include "options/glyph_overrides.h"
#include "options/option_keys.h"
#include "options/option_value_syntax.h"
#include "names/travel_terrain.h"

// The options unit's static initialiser builds these in this order: the defaults of
// current_options already read interrupt lines, and the name tables follow the record.
const std::string interrupt_prefix = "interrupt_";

// The constructor runs the full reset during static initialisation, before the two name tables
// below are defined. A default that looks up a colour or channel name could therefore read a table
// that is not built yet, which is why the colour defaults in this unit are given as numbers.
option_values current_options;

// Through std::to_array, which counts the rows: a name too few or too many does not compile.
const std::array<std::string, num_console_colours> colour_names = std::to_array<std::string>({
    "black", "blue",     "green",     "cyan",      "red",      "magenta",      "brown",  "lightgrey",
    "darkgrey", "lightblue", "lightgreen", "lightcyan", "lightred", "lightmagenta", "yellow", "white",
});

// Order matters as much as the count: two swapped names still compile, since only the number of
// rows is checked against num_message_channels.
const std::array<std::string, num_message_channels> channel_names = std::to_array<std::string>({
    "plain",        "prompt",          "god",            "pray",           "duration",
    "danger",       "warning",         "food",           "recovery",       "sound",
    "talk",         "talk_visual",     "intrinsic_gain", "mutation",       "monster_spell",
    "monster_enchant", "monster_damage", "monster_target", "rotten_meat",  "equipment",
    "floor",        "multiturn",       "examine",        "examine_filter", "diagnostic",
    "tutorial",
});

namespace {

// Applied in this order; later lines copy the sets of earlier ones.
constexpr const char* default_interrupt_lines[] = {
    "interrupt_armour_on = hp_loss, monster_attack",
    "interrupt_armour_off = interrupt_armour_on",
    "interrupt_drop_item = interrupt_armour_on",
    "interrupt_jewellery_on = interrupt_armour_on",
    "interrupt_memorise = interrupt_armour_on, stat",
    "interrupt_butcher = interrupt_armour_on, teleport, stat",
    "interrupt_passwall = interrupt_butcher",
    "interrupt_leap_from_shadows = interrupt_butcher",
    "interrupt_multidrop = interrupt_butcher",
    "interrupt_macro = interrupt_multidrop",
    "interrupt_travel = interrupt_butcher, statue, hungry, burden, monster, hit_monster",
    "interrupt_run = interrupt_travel, message",
    "interrupt_rest = interrupt_run",
    "interrupt_ascending_stairs =",
    "interrupt_descending_stairs =",
    "interrupt_uninterruptible =",
    "interrupt_weapon_swap =",
};

// Item classes picked up by default: wands, food, scrolls, jewellery, potions, books, gold.
constexpr int default_autopickups =
    (1 << 3) | (1 << 4) | (1 << 6) | (1 << 7) | (1 << 8) | (1 << 10) | (1 << 15);

// Plain assignments, so repeated calls give the same result; lists and maps are left to
// reset_options. A new scalar member needs a line here, otherwise a reset keeps whatever value the
// last reading gave it.
void reset_scalar_options(option_values& o) {
    o.save_dir = "saves/";
    o.morgue_dir = "morgue/";
    o.player_name.clear();

    o.mouse_input = false;
    o.view_max_width = 33;
    o.view_max_height = 17;
    o.view_lock_x = true;
    o.view_lock_y = true;
    o.center_on_scroll = false;
    o.symmetric_scroll = true;
    o.scroll_margin_x = 2;
    o.scroll_margin_y = 2;

    o.autopickup_on = true;
    o.autoprayer_on = false;
    o.show_more_prompts = true;
    o.show_turns = false;
    o.show_beam = false;
    // Bits 3, 4, 6, 7, 8, 10 and 15 together make 34264.
    o.autopickups = default_autopickups;
    o.show_inventory_weights = false;
    o.colour_map = true;
    o.clean_map = false;
    o.show_uncursed = true;
    o.always_greet = true;
    o.easy_open = true;
    o.easy_unequip = true;
    o.easy_butcher = true;
    o.increasing_skill_progress = true;
    o.confirm_self_target = true;
    o.default_target = true;
    o.safe_autopickup = true;
    o.autopickup_no_burden = false;
    o.note_all_skill_levels = false;
    o.note_skill_max = false;
    o.note_all_spells = false;
    o.use_notes = true;
    o.user_note_prefix.clear();
    o.note_hp_percent = 5;
    o.ood_interesting = 8;
    o.easy_confirm = 1;
    o.easy_quit_item_prompts = 1;

    o.hp_warning = 10;
    o.magic_point_warning = 0;

    o.terse_hand = true;
    o.delay_message_clear = false;
    o.friend_brand = 0;
    o.no_dark_brand = true;
    o.macro_meta_entry = true;
    o.fire_items_start = 2;
    o.auto_list = true;
    o.flush_on[0] = true;
    o.flush_on[1] = false;
    o.flush_on[2] = false;
    o.flush_on[7] = true;
    o.lowercase_invocations = true;
    o.hex_interpolate_walls = true;
    o.char_set = 1;

    o.sc_entries = 0;
    o.sc_format = -1;

    o.pickup_thrown = true;
    o.pickup_dropped = false;

    o.travel_delay = 20;
    o.stash_tracking = 3;
    o.tc_reachable = 1;
    o.tc_excluded = 13;
    o.tc_exclude_circle = 4;
    o.tc_dangerous = 3;
    o.tc_disconnected = 8;
    o.travel_stair_cost = 500;
    o.travel_colour = true;
    o.classic_item_colours = false;
    o.item_colour = true;
    o.detected_monster_colour = 12;
    o.detected_item_colour = 10;
    o.heap_brand = 0;
    o.stab_brand = 0;
    o.may_stab_brand = 0;
    o.stair_item_brand = 5;
    o.trap_item_brand = 0;
    o.item_stack_summary_minimum = 5;
    // 0x7D sets bits 0 and 2 to 6 and leaves bit 1 clear. The reader of option lines ors
    // explore_stop_prompt into this mask when it finishes, so the zero below adds nothing by
    // default.
    o.explore_stop = 0x7D;
    o.explore_stop_prompt = 0;
    o.explore_greedy = false;
    o.explore_item_greed = 10;

    o.dump_kill_places = 1;
    o.dump_message_count = 7;
    o.dump_item_origins = 0x21;
    o.dump_item_origin_price = -1;

    o.level_map_title = true;
    o.safe_zero_exp = true;
    o.target_zero_exp = false;
    o.target_wrap = true;
    o.target_oos = true;
    o.target_los_first = true;
    o.target_unshifted_dirs = false;

    o.drop_mode = 1;
    o.pickup_mode = -1;
    o.easy_exit_menu = true;
    o.assign_item_slot = 0;

    o.remember_name = true;
    o.dos_use_background_intensity = true;
    o.use_fake_cursor = false;
    o.level_map_cursor_step = 7;

    o.prev_race = 0;
    o.prev_cls = 0;
    o.prev_ck = 0;
    o.prev_dk = 0;
    o.prev_pr = 0;
    // Here 1000 stands for no choice, unlike the remembered choices around it, which use 0.
    o.prev_weapon = 1000;
    o.prev_book = 0;
    o.prev_randpick = false;
}

}  // namespace

// The in-class initialisers have already run, so members that the reset skips hold zero or empty
// rather than garbage.
option_values::option_values() {
    reset_options(*this);
}

// An activity without a default line keeps every interrupt. The others are cut down in turn:
// armour_on to hp_loss and monster_attack, then memorise to a copy of that set plus stat, with the
// force interrupt staying set throughout.
void set_default_activity_interrupts(option_values& options) {
    options.activity_interrupts.init(true);
    // Aliases left by the last reading must not redirect the default lines; they are
    // kept for the record all the same.
    std::map<std::string, std::string> aliases;
    // The swap leaves the record with an empty alias map while the default lines are read.
    aliases.swap(options.option_aliases);
    for (const char* line : default_interrupt_lines)
        handle_option_line(options, line, false);
    // Puts the saved aliases back; whatever the record's map held after the loop goes away with
    // the local one.
    aliases.swap(options.option_aliases);
}

void reset_options(option_values& o) {
    set_default_activity_interrupts(o);
    reset_startup_options(o);
    reset_scalar_options(o);

    o.sort_menus.clear();
    // Goes through the setter for user rules, after the clear above, so that no condition from an
    // earlier reading survives beside it.
    add_menu_sort_condition(o, "pickup: true");

    set_fire_order(o, "launcher, javelin / dart / stone / rock / spear / net / handaxe");

    // Identity mapping: colour 4 is shown as 4 until an option remaps it.
    for (int i = 0; i < num_console_colours; ++i)
        o.colour[i] = i;
    o.channels.fill(MSGCOL_DEFAULT);

    o.dump_order.clear();
    // The fields are appended, so without the clear a second reset would list all 13 sections
    // twice. Empty fields are kept too, so a stray comma in this text would add a blank entry.
    new_dump_fields(o,
                    "header,hiscore,stats,misc,inventory,skills,spells,overview,mutations,"
                    "messages,screenshot,kills,notes",
                    true);

    o.hp_colour.clear();
    o.hp_colour.emplace_back(100, 7);
    o.hp_colour.emplace_back(50, 14);
    o.hp_colour.emplace_back(25, 4);
    // A copy taken once the three thresholds are in place; later changes to one list do not reach
    // the other.
    o.mp_colour = o.hp_colour;

    o.never_pickup.clear();
    o.always_pickup.clear();
    o.note_monsters.clear();
    o.note_messages.clear();
    o.autoinscriptions.clear();
    o.note_items.clear();
    o.note_skill_levels.clear();
    o.stop_travel.clear();
    o.sound_mappings.clear();
    o.menu_colour_mappings.clear();
    o.message_colour_mappings.clear();
    o.drop_filter.clear();
    o.menu_colour_prefix_class = false;
    o.menu_colour_prefix_id = false;
    o.map_file_name.clear();
    o.named_options.clear();

    clear_cset_overrides(o);
    clear_feature_overrides(o);
    o.mon_glyph_overrides.clear();
    // Each kill category starts out mapped to itself.
    for (int i = 0; i < NUM_KILL_CATEGORIES; ++i)
        o.kill_map[i] = i;

    // Takes no record: constructing or resetting any option_values, even a temporary one, runs
    // this on global state.
    init_travel_terrain_table();
}

// Resets the global in place instead of assigning a fresh record, so members such as macro_dir and
// prev_name keep their values.
static const global_reset_registration reset_options_registration(
    120, [] { reset_options(current_options); }, {"current_options", "travel_terrain_table"});
// After the options' own reset, which leaves the tutorial alone.
static const global_reset_registration reset_tutorial_state_registration(
    121, [] { current_options.tutorial = tutorial_state(); }, {});
