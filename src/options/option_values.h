// The options record: every setting the user can change, with its defaults, and its one global instance.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/fixed_array.h"
#include "names/activity_kinds.h"
#include "lua/text_pattern.h"
#include "options/option_value_records.h"
#include "options/tutorial_state.h"
#include "ui/message_channel.h"

// The prefix of the activity-interrupt option keys. Built before current_options, whose
// defaults already read interrupt lines.
extern const std::string interrupt_prefix;

// One flag per interrupt kind: whether it stops an activity.
using interrupt_set = FixedArray1D<bool, NUM_ACTIVITY_INTERRUPTS>;

constexpr int NUM_CHAR_SETS = 4;
constexpr int NUM_DISPLAY_SYMBOLS = 32;
constexpr int NUM_FLUSH_REASONS = 8;
constexpr int NUM_KILL_CATEGORIES = 3;

// Plain record, copied member by member. Members that reset_options leaves alone start zero
// or empty and keep their value across resets.
struct option_values {
    option_values();

    // Display overrides.
    std::vector<feature_override> feature_overrides;
    std::vector<mon_glyph_override> mon_glyph_overrides;
    FixedArray<unsigned, NUM_CHAR_SETS, NUM_DISPLAY_SYMBOLS> cset_override{};  // 0 none

    // Directories and identity; save_dir and morgue_dir end in a separator.
    std::string save_dir;
    std::string macro_dir;  // not reset
    std::string morgue_dir;
    std::string player_name;

    // View and scrolling.
    bool mouse_input = false;
    int view_max_width = 0;
    int view_max_height = 0;
    bool view_lock_x = false;
    bool view_lock_y = false;
    bool center_on_scroll = false;
    bool symmetric_scroll = false;
    int scroll_margin_x = 0;
    int scroll_margin_y = 0;

    // Game toggles, prompts and notes.
    bool autopickup_on = false;
    bool autoprayer_on = false;
    bool show_more_prompts = false;
    bool show_turns = false;
    bool show_beam = false;
    int autopickups = 0;  // bit n: item class n is picked up
    bool show_inventory_weights = false;
    bool colour_map = false;
    bool clean_map = false;
    bool show_uncursed = false;
    bool always_greet = false;
    bool easy_open = false;
    bool easy_unequip = false;
    bool easy_butcher = false;
    bool increasing_skill_progress = false;
    bool confirm_self_target = false;
    bool default_target = false;
    bool safe_autopickup = false;
    bool autopickup_no_burden = false;
    bool note_all_skill_levels = false;
    bool note_skill_max = false;
    bool note_all_spells = false;
    bool use_notes = false;
    std::string user_note_prefix;
    int note_hp_percent = 0;
    int ood_interesting = 0;
    int easy_confirm = 0;  // 0 none, 1 safe, 2 all
    int easy_quit_item_prompts = 0;

    // Colours.
    std::array<int, 16> colour{};
    int background = 0;  // not reset
    std::array<int, num_message_channels> channels{};  // 15 default, 16 alternate, 17 mute, 18 plain, else a colour

    // Character choices and warnings.
    int weapon = 0;  // 1000 no choice, 1001 random
    int book = 0;
    int chaos_knight = 0;
    int death_knight = 0;
    int priest = 0;
    bool random_pick = false;
    int hp_warning = 0;
    int magic_point_warning = 0;
    char race = 0;
    char cls = 0;

    // Interface.
    bool terse_hand = false;
    bool delay_message_clear = false;
    int friend_brand = 0;
    bool no_dark_brand = false;
    bool macro_meta_entry = false;
    int fire_items_start = 0;
    std::vector<unsigned> fire_order;  // masks of item kinds, tried in order
    bool auto_list = false;
    std::array<bool, NUM_FLUSH_REASONS> flush_on{};  // 3-6 not reset
    bool lowercase_invocations = false;
    bool hex_interpolate_walls = false;
    int char_set = 0;  // 0 ascii, 1 ibm, 2 dec, 3 unicode
    FixedArray1D<unsigned, NUM_DISPLAY_SYMBOLS> char_table{};  // not reset

    // Score listing, from the command line.
    int sc_entries = 0;
    int sc_format = 0;

    // Status colours and item lists.
    std::vector<std::pair<int, int>> hp_colour;  // (threshold percentage, colour)
    std::vector<std::pair<int, int>> mp_colour;
    std::string map_file_name;
    std::vector<basic_text_pattern> never_pickup;
    std::vector<basic_text_pattern> always_pickup;
    std::vector<basic_text_pattern> note_monsters;
    std::vector<basic_text_pattern> note_messages;
    std::vector<std::pair<basic_text_pattern, std::string>> autoinscriptions;
    std::vector<basic_text_pattern> note_items;
    std::vector<int> note_skill_levels;
    bool pickup_thrown = false;
    bool pickup_dropped = false;

    // Travel, exploration and item display.
    int travel_delay = 0;
    std::vector<message_filter> stop_travel;
    int stash_tracking = 0;
    int tc_reachable = 0;
    int tc_excluded = 0;
    int tc_exclude_circle = 0;
    int tc_dangerous = 0;
    int tc_disconnected = 0;
    int travel_stair_cost = 0;
    bool travel_colour = false;
    bool classic_item_colours = false;
    bool item_colour = false;
    int detected_monster_colour = 0;
    int detected_item_colour = 0;
    int heap_brand = 0;
    int stab_brand = 0;
    int may_stab_brand = 0;
    int stair_item_brand = 0;
    int trap_item_brand = 0;
    int item_stack_summary_minimum = 0;
    int explore_stop = 0;
    int explore_stop_prompt = 0;
    bool explore_greedy = false;
    int explore_item_greed = 0;

    // Sounds, menus, messages and the dump.
    std::vector<sound_mapping> sound_mappings;
    std::vector<colour_mapping> menu_colour_mappings;
    std::vector<message_colour_mapping> message_colour_mappings;
    bool menu_colour_prefix_class = false;
    bool menu_colour_prefix_id = false;
    std::vector<menu_sort_condition> sort_menus;
    int dump_kill_places = 0;
    int dump_message_count = 0;
    int dump_item_origins = 0;
    int dump_item_origin_price = 0;
    std::vector<std::string> dump_order;

    // Targeting and the level map.
    bool level_map_title = false;
    bool safe_zero_exp = false;
    bool target_zero_exp = false;
    bool target_wrap = false;
    bool target_oos = false;
    bool target_los_first = false;
    bool target_unshifted_dirs = false;

    // Picking up and dropping.
    int drop_mode = 0;
    int pickup_mode = 0;
    bool easy_exit_menu = false;
    int assign_item_slot = 0;  // 0 forward, 1 backward
    std::vector<basic_text_pattern> drop_filter;
    // Row: activity kind; column: interrupt kind.
    FixedArray<bool, NUM_ACTIVITIES, NUM_ACTIVITY_INTERRUPTS> activity_interrupts{};

    // Remaining options, named options and remembered choices.
    bool remember_name = false;
    bool dos_use_background_intensity = false;
    bool use_fake_cursor = false;
    int level_map_cursor_step = 0;
    std::array<int, NUM_KILL_CATEGORIES> kill_map{};
    std::map<std::string, std::string> named_options;
    std::string prev_name;  // not reset
    char prev_race = 0;
    char prev_cls = 0;
    int prev_ck = 0;
    int prev_dk = 0;
    int prev_pr = 0;
    int prev_weapon = 0;
    int prev_book = 0;
    bool prev_randpick = false;

    // Emptied at the start of every reading of option lines, not by reset_options.
    std::map<std::string, std::string> option_aliases;

    // Last: the tutorial owns it, nothing here resets it.
    tutorial_state tutorial;
};

// Every member with a default gets it back; lists hold their defaults only.
void reset_options(option_values& options);

// Every interrupt stops every activity, then the default interrupt lines narrow the rows.
void set_default_activity_interrupts(option_values& options);

extern option_values current_options;
