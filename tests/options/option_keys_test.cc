/*
 * Drives handle_option_line with single lines, as an options file would supply them, and checks
 * what each leaves in an option_values record and prints to the error stream. A line is split into
 * key, operator and value, aliases are applied, and the key picks the reader for the value. Keys
 * nobody knows go to a Lua hook and then to named_options, but only if Lua is allowed. Most tests
 * use a record of their own; a few lines reach the globals startup_environment, current_options
 * and user_lua, and those tests put them back.
 */
#include "options/option_keys.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "core/random.h"
#include "lua/lua_state_manager.h"
#include "options/command_line.h"
#include "options/glyph_overrides.h"
#include "options/option_value_syntax.h"
#include "names/god_names.h"
#include "../support/temp_script.h"
#include "../support/stderr_capture.h"

namespace {

// The activity must be one that activity_kind_by_name knows, because its result is used as an
// index straight away.
bool interrupts(const option_values& o, const char* activity, int interrupt) {
    return o.activity_interrupts[activity_kind_by_name(activity)][interrupt];
}

}  // namespace

TEST(option_keys, interrupt_lines_plain_adding_and_removing) {
    option_values o;
    // A plain "=" replaces the whole set, yet the forced interrupt is on afterwards without being
    // named.
    handle_option_line(o, "interrupt_rest = hungry", false);
    EXPECT_TRUE(interrupts(o, "rest", AI_HUNGRY));
    EXPECT_FALSE(interrupts(o, "rest", AI_MESSAGE));
    EXPECT_TRUE(interrupts(o, "rest", AI_FORCE_INTERRUPT));

    // The "+=" keeps what the line before had set. Blanks in front, the case of the key and a
    // trailing carriage return and newline must make no difference.
    handle_option_line(o, "  INTERRUPT_Rest += message\r\n", false);
    EXPECT_TRUE(interrupts(o, "rest", AI_HUNGRY));
    EXPECT_TRUE(interrupts(o, "rest", AI_MESSAGE));

    // "force" is named on purpose: it is the one interrupt that a "-=" line cannot take away.
    handle_option_line(o, "interrupt_rest -= hungry, force", false);
    EXPECT_FALSE(interrupts(o, "rest", AI_HUNGRY));
    EXPECT_TRUE(interrupts(o, "rest", AI_MESSAGE));
    EXPECT_TRUE(interrupts(o, "rest", AI_FORCE_INTERRUPT));

    // Values are lower-cased for these keys.
    handle_option_line(o, "interrupt_eat = STAT", false);
    EXPECT_TRUE(interrupts(o, "eat", AI_STAT_CHANGE));
    EXPECT_FALSE(interrupts(o, "eat", AI_HUNGRY));
}

TEST(option_keys, aliases_map_a_key_once) {
    option_values o;
    // The colon after the key makes this a definition: "ir" becomes another spelling of
    // interrupt_rest, and the next line uses it.
    handle_option_line(o, "ir : = interrupt_rest", false);
    handle_option_line(o, "ir = teleport", false);
    EXPECT_TRUE(interrupts(o, "rest", AI_TELEPORT));
    EXPECT_FALSE(interrupts(o, "rest", AI_HUNGRY));
    EXPECT_EQ(o.option_aliases.at("ir"), "interrupt_rest");
}

TEST(option_keys, lines_without_equals_or_with_unknown_keys_change_nothing) {
    option_values o;
    // A copy is needed because the default interrupts are not all off, so comparing with false
    // would not do.
    const option_values before = o;
    EXPECT_EQ(stderr_of([&] {
                  handle_option_line(o, "interrupt_rest hungry", false);
                  handle_option_line(o, "no_such_key = 3", false);
                  handle_option_line(o, "", false);
              }),
              "");
    EXPECT_TRUE(o.named_options.empty());
    for (int a = 0; a < NUM_ACTIVITIES; ++a)
        for (int i = 0; i < NUM_ACTIVITY_INTERRUPTS; ++i)
            EXPECT_EQ(o.activity_interrupts[a][i], before.activity_interrupts[a][i]);

    // With Lua allowed and no hook taking it, an unknown key lands among the named options
    // in lower case with its value as written.
    handle_option_line(o, "My_Key = Some Value", true);
    EXPECT_EQ(o.named_options.at("my_key"), "Some Value");

    // "lua_file" is a key only where Lua may run.
    handle_option_line(o, "lua_file = mine.lua", false);
    EXPECT_EQ(o.named_options.count("lua_file"), 0u);
}

TEST(option_keys, complaints_leave_the_line_and_the_reading_going) {
    option_values o;
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "interrupt_dance = hungry", false); }),
              "Unknown delay: dance\n");
    // The list is read piece by piece, so "hungry" takes effect before "sneeze" is rejected.
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "interrupt_run = hungry, sneeze", false); }),
              "Delay interrupt name \"sneeze\" not recognised.\n");
    EXPECT_TRUE(interrupts(o, "run", AI_HUNGRY));
    EXPECT_FALSE(interrupts(o, "run", AI_MESSAGE));
}

TEST(option_keys, colour_entries_name_console_colours_only) {
    option_values o;
    handle_option_line(o, "colour.red = Yellow", false);
    EXPECT_EQ(o.colour[4], 14);
    // The colour being replaced may be given by name or number from 0 to 15. The replacement may
    // also be an element colour, here 32 for "fire".
    handle_option_line(o, "color.3 = fire", false);
    EXPECT_EQ(o.colour[3], 32);

    // The complaint prints what both sides were read as, with -1 for a word that is no colour.
    // "fire" is understood as 32 but refused on the left, because only the console colours can be
    // remapped. The bare key "colour" has an empty name, which shows as nothing before "=-1".
    const struct {
        const char* line;
        const char* complaint;
    } refused[] = {
        {"colour.fire = red", "Bad colour -- fire=32 or red=4\n"},
        {"colour.random = red", "Bad colour -- random=65 or red=4\n"},
        {"colour.16 = red", "Bad colour -- 16=-1 or red=4\n"},
        {"colour.blurple = red", "Bad colour -- blurple=-1 or red=4\n"},
        {"colour.red = blurple", "Bad colour -- red=4 or blurple=-1\n"},
        {"colour = red", "Bad colour -- =-1 or red=4\n"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.line);
        // The record already carries the two accepted lines, so each refusal is compared with the
        // state just before it.
        const option_values before = o;
        EXPECT_EQ(stderr_of([&] { handle_option_line(o, c.line, false); }), c.complaint);
        EXPECT_EQ(o.colour, before.colour);
    }
}

namespace {

// Random text made of the characters and words the value syntaxes care about.
std::string random_value_text() {
    // Separators and half-finished words are mixed with valid names, so that many lines get past
    // the key and into the value readers. The overlong number, the raw byte and the empty piece
    // aim at their edge cases.
    static const char* const pieces[] = {
        "=", ",", ":", ";", "/", "{", "}", ".", "+", "-", " ", "\\", "x", "hi:", "auto:", "interrupt_",
        "rest", "force", "red", "fire", "wall", "orc", "o", "_", "mute", "warning", "inv", "99999999999",
        "\xDB", "\t", "\r", "*", "?", "", "0", "-1",
    };
    std::string text;
    const int count = random2(12);
    for (int i = 0; i < count; ++i)
        text += pieces[random2(static_cast<int>(std::size(pieces)))];
    // About one text in twenty gets a long tail of up to 4999 letters, to reach code that might
    // assume short values.
    if (one_chance_in(20))
        text += std::string(random2(5000), 'z');
    return text;
}

}  // namespace

TEST(option_keys, random_lines_never_break_the_record) {
    // The fixed seed makes the run repeatable, so a failing sequence comes back the next time.
    seed_rng(4101);
    option_values o;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3000; ++i) {
        // Both texts are drawn in statements of their own, because C++ leaves the order of calls
        // within one expression open and a different order would change the sequence.
        const std::string a = random_value_text();
        const std::string b = random_value_text();
        handle_option_line(o, (one_chance_in(2) ? "interrupt_" : "colour.") + a + "=" + b, false);
        handle_option_line(o, a, false);
        // The readers are also called directly, so they meet text that the splitting into key and
        // value would have filtered out. One record collects the results of the whole run, which
        // lets damage build up.
        parse_highlight(a);
        parse_channel_setting(a);
        read_symbol(a);
        add_cset_overrides(o, random2(5), a);
        add_feature_override(o, a);
        add_mon_glyph(o, a);
        add_menu_sort_condition(o, a);
        add_message_colour_mappings(o, a);
        set_fire_order(o, a);
        new_dump_fields(o, a, one_chance_in(2));
        set_kill_map(o, a, b);
    }
    testing::internal::GetCapturedStderr();

    // Whatever the lines said, three rules must hold: the forced interrupt stays on, each kill
    // category maps to an existing one, and the fire order contains no empty mask.
    for (int a = 0; a < NUM_ACTIVITIES; ++a)
        EXPECT_TRUE(o.activity_interrupts[a][AI_FORCE_INTERRUPT]) << a;
    for (int k = 0; k < NUM_KILL_CATEGORIES; ++k)
        EXPECT_TRUE(o.kill_map[k] >= 0 && o.kill_map[k] < NUM_KILL_CATEGORIES);
    for (unsigned mask : o.fire_order)
        EXPECT_NE(mask, 0u);

    // A reset must bring back the default lists in full, however much the random lines added to
    // them.
    reset_options(o);
    EXPECT_EQ(o.dump_order.size(), 13u);
    EXPECT_EQ(o.sort_menus.size(), 1u);
}

namespace {

// The one integer member a line sets, and what it reads afterwards.
struct integer_case {
    const char* line;
    // A pointer to member lets one table name a different field in each row.
    int option_values::*member;
    int expected;
    const char* complaint;
};

// Out-of-range numbers are treated in two ways. The percentages complain and end at 0, while keys
// such as travel_delay are silently brought to the nearest limit, so -5 becomes -1 and the huge
// number 2000. Digits are read up to the first other character, so 12abc is 12. For
// fire_items_start, capitals follow the 26 small letters, so C is 26 + 2 = 28. friend_brand keeps
// its colour above the low byte: 2 * 256 + 7 is 519.
const integer_case integer_cases[] = {
    {"hp_warning = 40", &option_values::hp_warning, 40, ""},
    {"hp_warning = 101", &option_values::hp_warning, 0, "Bad HP warning percentage -- 101\n"},
    {"mp_warning = -1", &option_values::magic_point_warning, 0, "Bad MP warning percentage -- -1\n"},
    {"note_hp_percent = 250", &option_values::note_hp_percent, 0, "Bad HP note percentage -- 250\n"},
    {"ood_interesting = 12abc", &option_values::ood_interesting, 12, ""},
    {"dump_message_count = none", &option_values::dump_message_count, 0, ""},
    {"view_max_width = 16", &option_values::view_max_width, 17, ""},
    {"view_max_height = 114", &option_values::view_max_height, 113, ""},
    {"scroll_margin_x = -3", &option_values::scroll_margin_x, 0, ""},
    {"travel_delay = -5", &option_values::travel_delay, -1, ""},
    {"travel_delay = 99999999999999", &option_values::travel_delay, 2000, ""},
    {"level_map_cursor_step = 0", &option_values::level_map_cursor_step, 1, ""},
    {"explore_item_greed = -5000", &option_values::explore_item_greed, -1000, ""},
    {"dump_item_origin_price = -7", &option_values::dump_item_origin_price, -1, ""},
    {"easy_confirm = all", &option_values::easy_confirm, 2, ""},
    {"easy_confirm = maybe", &option_values::easy_confirm, 1, ""},
    {"chaos_knight = Makhleb", &option_values::chaos_knight, 8, ""},
    {"death_knight = random", &option_values::death_knight, 3, ""},
    {"assign_item_slot = backward", &option_values::assign_item_slot, 1, ""},
    {"stash_tracking = dropped", &option_values::stash_tracking, 2, ""},
    {"stash_tracking = whatever", &option_values::stash_tracking, 1, ""},
    {"dump_kill_places = none", &option_values::dump_kill_places, 0, ""},
    {"drop_mode = single", &option_values::drop_mode, 0, ""},
    {"pickup_mode = multi", &option_values::pickup_mode, 0, ""},
    {"pickup_mode = auto:5", &option_values::pickup_mode, 5, ""},
    {"pickup_mode = yes", &option_values::pickup_mode, 0, ""},
    {"fire_items_start = C", &option_values::fire_items_start, 28, ""},
    {"fire_items_start = 3", &option_values::fire_items_start, 2, "Bad fire item start index -- 3\n"},
    {"char_set = DEC", &option_values::char_set, 2, ""},
    {"char_set = ebcdic", &option_values::char_set, 1, "Bad character set: ebcdic\n"},
    {"ascii_display = true", &option_values::char_set, 0, ""},
    {"background = blurple", &option_values::background, 0, "Bad colour -- blurple\n"},
    {"detected_item_colour = bogus", &option_values::detected_item_colour, 10,
     "Bad detected_item_colour -- bogus\n"},
    {"tc_dangerous = bogus", &option_values::tc_dangerous, 3, ""},
    {"tc_dangerous = Yellow", &option_values::tc_dangerous, 14, ""},
    {"friend_brand = hi:green", &option_values::friend_brand, 2 * 256 + 7, ""},
    {"weapon = trident", &option_values::weapon, 37, ""},
    {"book = ice", &option_values::book, 2, ""},
};

}  // namespace

TEST(option_keys, integer_and_word_keys_with_their_limits_and_complaints) {
    for (const auto& c : integer_cases) {
        SCOPED_TRACE(c.line);
        // A fresh record for each row means that a refused value shows the default or the
        // fallback, never a leftover from the row before.
        option_values o;
        EXPECT_EQ(stderr_of([&] { handle_option_line(o, c.line, false); }), c.complaint);
        // The dot binds tighter than the pointer-to-member operator, so this reads the member of o
        // that c.member selects.
        EXPECT_EQ(o.*c.member, c.expected);
    }
}

TEST(option_keys, boolean_words_and_their_fallbacks) {
    option_values o;
    handle_option_line(o, "SHOW_TURNS = yes", false);
    EXPECT_TRUE(o.show_turns);
    handle_option_line(o, "show_turns = perhaps", false);
    EXPECT_TRUE(o.show_turns);
    handle_option_line(o, "easy_armor = 0", false);
    // The key and the field have different names: easy_armor switches easy_unequip.
    EXPECT_FALSE(o.easy_unequip);
    handle_option_line(o, "color_map = false", false);
    EXPECT_FALSE(o.colour_map);
    handle_option_line(o, "easy_quit_item_lists = no", false);
    EXPECT_EQ(o.easy_quit_item_prompts, 0);

    // view_lock falls back to true, view_lock_x keeps what it had.
    handle_option_line(o, "view_lock = false", false);
    // view_lock has just switched both directions off, so an unreadable word here must leave x
    // off; the same word for view_lock itself turns both back on.
    handle_option_line(o, "view_lock_x = sideways", false);
    EXPECT_FALSE(o.view_lock_x);
    handle_option_line(o, "view_lock = sideways", false);
    EXPECT_TRUE(o.view_lock_x);
    EXPECT_TRUE(o.view_lock_y);

    // The two targeting modes exclude each other.
    handle_option_line(o, "target_unshifted_dirs = true", false);
    EXPECT_FALSE(o.default_target);
    handle_option_line(o, "default_target = true", false);
    EXPECT_FALSE(o.target_unshifted_dirs);
    // The exclusion works only when a mode is switched on: switching this one off does not bring
    // the other back.
    handle_option_line(o, "default_target = false", false);
    EXPECT_FALSE(o.target_unshifted_dirs);

    handle_option_line(o, "flush.message = true", false);
    EXPECT_TRUE(o.flush_on[2]);
    const auto before = o.flush_on;
    handle_option_line(o, "flush.sneeze = true", false);
    // The key needs a known reason after the dot. An unknown reason and a missing one both leave
    // the flags as they were.
    handle_option_line(o, "flush = true", false);
    EXPECT_EQ(o.flush_on, before);
}

TEST(option_keys, autopickup_symbols_set_their_class_bits) {
    option_values o;
    // Each symbol sets the bit of its item class, here 15, 6 and 8. The next line replaces these
    // bits instead of adding to them.
    handle_option_line(o, "autopickup = $?!", false);
    EXPECT_EQ(o.autopickups, (1 << 15) | (1 << 6) | (1 << 8));
    handle_option_line(o, "autopickup = &.", false);
    EXPECT_EQ(o.autopickups, (1 << 14) | (1 << 5));
    // Mapped characters: a double quote is jewellery, a bar staves, a colon books.
    handle_option_line(o, "autopickup = \"|:", false);
    EXPECT_EQ(o.autopickups, (1 << 7) | (1 << 11) | (1 << 10));
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "autopickup = $q", false); }),
              "Bad object type 'q' for autopickup.\n");
    // The unknown letter draws a complaint, but the dollar sign before it still counts.
    EXPECT_EQ(o.autopickups, 1 << 15);
}

TEST(option_keys, flag_lists_tell_plain_adding_and_removing_lines_apart) {
    option_values o;
    // Adding starts from the defaults, so the other stop reasons remain in 0x7D. Removing "items"
    // then clears the lowest bit and gives 0x7C, while the plain line drops everything but the
    // altar's 0x20.
    handle_option_line(o, "explore_stop += shops", false);
    EXPECT_EQ(o.explore_stop, 0x7D);
    handle_option_line(o, "explore_stop -= items", false);
    EXPECT_EQ(o.explore_stop, 0x7C);
    handle_option_line(o, "explore_stop = altar", false);
    EXPECT_EQ(o.explore_stop, 0x20);

    handle_option_line(o, "dump_item_origins += books", false);
    EXPECT_EQ(o.dump_item_origins, 0x80);
    // Three names give three bits, 0x10 + 0x04 + 0x01 = 0x15, and the earlier 0x80 for books is
    // gone. "ego weapon" is one name, because commas separate the list and blanks do not.
    handle_option_line(o, "dump_item_origins = artefacts, ego weapon, runes", false);
    EXPECT_EQ(o.dump_item_origins, 0x15);
    handle_option_line(o, "dump_item_origins = all", false);
    EXPECT_EQ(o.dump_item_origins, 0xFF);
}

TEST(option_keys, dump_order_lines) {
    option_values o;
    const std::vector<std::string> defaults = o.dump_order;
    handle_option_line(o, "dump_order -= kills", false);
    std::vector<std::string> expected = defaults;
    // This relies on "kills" being among the defaults; erasing at the end iterator would be
    // undefined.
    expected.erase(std::find(expected.begin(), expected.end(), "kills"));
    EXPECT_EQ(o.dump_order, expected);

    // Added fields go to the end, not back to their old place, and a repeated name is kept twice.
    handle_option_line(o, "dump_order += kills, kills", false);
    expected.push_back("kills");
    expected.push_back("kills");
    EXPECT_EQ(o.dump_order, expected);

    handle_option_line(o, "dump_order = header", false);
    EXPECT_EQ(o.dump_order, std::vector<std::string>{"header"});
}

TEST(option_keys, status_colour_lists) {
    option_values o;
    // A colour without a number, allowed in first place, applies from 100 percent. The unknown
    // colour in the last piece is stored as -1 and draws no complaint.
    handle_option_line(o, "hp_colour = yellow, 50:red, 10 : bogus", false);
    const std::vector<std::pair<int, int>> expected = {{100, 14}, {50, 4}, {10, -1}};
    EXPECT_EQ(o.hp_colour, expected);

    // Here the bare colour is second, which ends the reading: the piece before it is kept, and the
    // valid 20:red after it is not reached.
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "mp_color = 60:green, blue, 20:red", false); }),
              "Bad mp_colour string: 60:green, blue, 20:red\n");
    EXPECT_EQ(o.mp_colour, (std::vector<std::pair<int, int>>{{60, 2}}));

    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "hp_colour = 1:2:3", false); }),
              "Bad hp_colour string: 1:2:3\n");
    // The line empties the list before reading, so a refused value also discards the three entries
    // from the first line.
    EXPECT_TRUE(o.hp_colour.empty());
}

TEST(option_keys, pattern_lists_append_and_keep_the_case_of_their_values) {
    option_values o;
    // The blank piece between the commas must not become a pattern, so this line adds two and the
    // next one the third.
    handle_option_line(o, "ban_pickup = Rotting*, , stone", false);
    handle_option_line(o, "ban_pickup += dart", false);
    ASSERT_EQ(o.never_pickup.size(), 3u);
    EXPECT_TRUE(o.never_pickup[0].matches("Rotting corpse"));
    EXPECT_FALSE(o.never_pickup[0].matches("rotting corpse"));

    // A leading "<" puts a pattern on the pick-up list; ">" or no mark puts it on the ban list.
    // That list grows from 3 to 5 although the line uses a plain "=".
    handle_option_line(o, "autopickup_exceptions = <wand, >scroll, ring", false);
    ASSERT_EQ(o.always_pickup.size(), 1u);
    EXPECT_TRUE(o.always_pickup[0].matches("wand"));
    ASSERT_EQ(o.never_pickup.size(), 5u);
    EXPECT_TRUE(o.never_pickup[3].matches("scroll"));
    EXPECT_TRUE(o.never_pickup[4].matches("ring"));

    // Only the first two parts around the colons are used: the pattern and the inscription. The
    // third is dropped without a complaint.
    handle_option_line(o, "autoinscribe = potion*:!q : ignored", false);
    ASSERT_EQ(o.autoinscriptions.size(), 1u);
    EXPECT_TRUE(o.autoinscriptions[0].first.matches("potion of healing"));
    EXPECT_EQ(o.autoinscriptions[0].second, "!q");
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "autoinscribe = lonely", false); }),
              "Bad autoinscribe string: lonely\n");
    EXPECT_EQ(o.autoinscriptions.size(), 1u);

    // Levels from 1 to 27 are accepted, and each wrong piece gets a complaint of its own while the
    // good ones are kept.
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "note_skill_levels = 1, 27, 28, x", false); }),
              "Bad skill level to note -- 28\nBad skill level to note -- x\n");
    EXPECT_EQ(o.note_skill_levels, (std::vector<int>{1, 27}));

    handle_option_line(o, "sound = Ouch:Sounds/Ouch.wav, nocolon", false);
    ASSERT_EQ(o.sound_mappings.size(), 1u);
    EXPECT_EQ(o.sound_mappings[0].soundfile, "Sounds/Ouch.wav");

    // A piece with an unknown colour or without a colon adds no entry, and the valid piece is
    // unaffected.
    handle_option_line(o, "menu_colour = lightred:cursed, bogus:x, nocolon", false);
    ASSERT_EQ(o.menu_colour_mappings.size(), 1u);
    EXPECT_EQ(o.menu_colour_mappings[0].colour, 12);
    EXPECT_TRUE(o.menu_colour_mappings[0].pattern.matches("cursed"));

    handle_option_line(o, "kill_map = friend:you, other:nobody", false);
    // "friend" now counts under category 0, while "other" keeps its own 2 because "nobody" is no
    // category.
    EXPECT_EQ(o.kill_map, (std::array<int, NUM_KILL_CATEGORIES>{0, 0, 2}));
}

TEST(option_keys, stop_travel_pieces_name_a_channel_or_any) {
    option_values o;
    // The word before the colon limits a pattern to a channel only if it names one; "any" means
    // -1, all channels. Otherwise the colon belongs to the pattern, so "nothing:here" and ":lead"
    // are matched as whole texts.
    handle_option_line(o, "stop_travel = danger: You feel, any:Ouch, nothing:here, :lead", false);
    ASSERT_EQ(o.stop_travel.size(), 4u);
    EXPECT_EQ(o.stop_travel[0].channel, MSGCH_DANGER);
    EXPECT_TRUE(o.stop_travel[0].matches("You feel", MSGCH_DANGER));
    EXPECT_EQ(o.stop_travel[1].channel, -1);
    EXPECT_TRUE(o.stop_travel[1].matches("Ouch", MSGCH_PLAIN));
    EXPECT_EQ(o.stop_travel[2].channel, -1);
    EXPECT_TRUE(o.stop_travel[2].matches("nothing:here", MSGCH_PLAIN));
    EXPECT_TRUE(o.stop_travel[3].matches(":lead", MSGCH_PLAIN));
}

TEST(option_keys, channels_by_keyword) {
    option_values o;
    handle_option_line(o, "channel.warning = mute", false);
    EXPECT_EQ(o.channels[MSGCH_WARN], MSGCOL_MUTED);
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "channel.shouting = red", false); }),
              "Bad channel -- shouting\n");
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "channel.god = loud", false); }),
              "Bad colour -- loud\n");
    // Neither refused line may touch a channel, so this one still has its default.
    EXPECT_EQ(o.channels[MSGCH_GOD], MSGCOL_DEFAULT);
}

TEST(option_keys, character_choices) {
    option_values o;
    // Trog is a known god but not one a priest can start with, so the choice falls back to random,
    // just as it does for an unknown name.
    handle_option_line(o, std::string("priest = ") + god_name(GOD_TROG), false);
    EXPECT_EQ(o.priest, GOD_RANDOM);
    handle_option_line(o, std::string("priest = ") + god_name(GOD_ZIN), false);
    EXPECT_EQ(o.priest, GOD_ZIN);
    handle_option_line(o, "priest = nobody", false);
    EXPECT_EQ(o.priest, GOD_RANDOM);

    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "race = Xyzzy", false); }),
              "Unknown race choice: Xyzzy\n");
    EXPECT_EQ(o.race, 0);
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, "class = Xyzzy", false); }),
              "Unknown class choice: Xyzzy\n");
    // A single letter is stored as it is, without being looked up as a species name.
    handle_option_line(o, "race = c", false);
    EXPECT_EQ(o.race, 'c');
}

TEST(option_keys, names_and_paths_keep_their_case_and_names_fit_their_field) {
    option_values o;
    handle_option_line(o, "name = Sir Bob", false);
    EXPECT_EQ(o.player_name, "Sir Bob");
    handle_option_line(o, "name = " + std::string(200, 'N'), false);
    EXPECT_EQ(o.player_name, std::string(max_character_name_length, 'N'));

    // File names are case-sensitive, so the directories keep the case they were given in.
    handle_option_line(o, "save_dir = /Home/Me/Saves/", false);
    handle_option_line(o, "morgue_dir = Morgue/", false);
    handle_option_line(o, "map_file_name = MyMap", false);
    EXPECT_EQ(o.save_dir, "/Home/Me/Saves/");
    EXPECT_EQ(o.morgue_dir, "Morgue/");
    EXPECT_EQ(o.map_file_name, "MyMap");
    // Shown as a contrast to the paths: this value is lower-cased.
    handle_option_line(o, "user_note_prefix = NOTE:", false);
    EXPECT_EQ(o.user_note_prefix, "note:");

    // quarn_dir is written to the global startup_environment and not to the record passed in, so
    // the old value is saved and put back.
    const std::string data_dir = startup_environment.data_dir;
    handle_option_line(o, "quarn_dir = /Opt/Quarn/", false);
    EXPECT_EQ(startup_environment.data_dir, "/Opt/Quarn/");
    startup_environment.data_dir = data_dir;
}

TEST(option_keys, untrusted_scripts_cannot_choose_files) {
    // A saved game's side file is run like this: untrusted, in an environment of its own.
    const std::string script = testing::TempDir() + "quarn_untrusted_" + std::to_string(getpid()) + ".lua";
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The second call passes one Lua string containing newlines, so a single setopt carries three
    // option lines.
    std::fputs("quarn.setopt('save_dir = /tmp/elsewhere/')\n"
               "quarn.setopt('morgue_dir = /etc/\\nquarn_dir = /tmp/\\nmap_file_name = x')\n",
               f);
    std::fclose(f);

    // setopt changes current_options, so it must hold the defaults before the checks below can
    // show that nothing was set.
    reset_options(current_options);
    const std::string data_dir = startup_environment.data_dir;
    EXPECT_NE(user_lua.run_untrusted_lua_file(script), 0);
    // The run fails because the name "quarn" does not exist in that environment, so no setopt call
    // is reached.
    EXPECT_NE(user_lua.error.find("'quarn'"), std::string::npos) << user_lua.error;
    EXPECT_EQ(current_options.save_dir, "saves/");
    EXPECT_EQ(current_options.morgue_dir, "morgue/");
    EXPECT_EQ(current_options.map_file_name, "");
    EXPECT_EQ(startup_environment.data_dir, data_dir);

    // The player's own script, named by "lua_file", may (a file runs once per interpreter).
    reset_user_lua();
    EXPECT_EQ(user_lua.run_lua_file(script, false, false), 0) << user_lua.error;
    std::remove(script.c_str());
    EXPECT_EQ(current_options.save_dir, "/tmp/elsewhere/");
    EXPECT_EQ(current_options.map_file_name, "x");
    // The trusted run did carry out the quarn_dir line, so the directory has to be restored along
    // with the interpreter and the options.
    startup_environment.data_dir = data_dir;
    reset_user_lua();
    reset_options(current_options);
}

TEST(option_keys, nested_option_lines_stop_at_the_bound_with_a_complaint) {
    // Each "opt:" wraps the item in one more option line. The leading "opt = " already counts as
    // the first level, so the loop starts at 1: two levels give "opt = opt:hp_warning:42".
    auto nested = [](int levels, const std::string& item) {
        std::string line = "opt = ";
        for (int i = 1; i < levels; ++i)
            line += "opt:";
        return line + item;
    };
    option_values o;
    // Exactly at the limit the innermost setting still takes effect and nothing is printed.
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, nested(max_option_nesting, "hp_warning:42"), false); }), "");
    EXPECT_EQ(o.hp_warning, 42);

    const std::string complaint = "Option lines nested more than 8 deep are ignored.\n";
    // One level more and the setting is dropped, so hp_warning keeps the 42 from before.
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, nested(max_option_nesting + 1, "hp_warning:7"), false); }),
              complaint);
    EXPECT_EQ(o.hp_warning, 42);
    // A 20 KB line, as from the options file, and the same built by one short Lua line.
    EXPECT_EQ(stderr_of([&] { handle_option_line(o, nested(5000, "hp_warning:7"), true); }), complaint);
    // Lines set from Lua go through the same limit, and the script itself still ends without an
    // error. They write to current_options, hence the reset at the end.
    const std::string from_lua = stderr_of([&] {
        EXPECT_EQ(user_lua.run_lua_string("quarn.setopt('opt = ' .. string.rep('opt:', 5000) .. 'hp_warning:7')",
                                          "test"),
                  0)
            << user_lua.error;
    });
    EXPECT_EQ(from_lua, complaint);
    EXPECT_EQ(o.hp_warning, 42);
    reset_options(current_options);
}

TEST(option_keys, option_lists_and_aliases) {
    option_values o;
    // A bare name in the list means true, "!" in front means false, and a colon separates a name
    // from its value.
    handle_option_line(o, "opt = show_turns, !auto_list, hp_warning:42, Name:Zed", false);
    EXPECT_TRUE(o.show_turns);
    EXPECT_FALSE(o.auto_list);
    EXPECT_EQ(o.hp_warning, 42);
    EXPECT_EQ(o.player_name, "Zed");

    handle_option_line(o, "ap : = autopickup", false);
    handle_option_line(o, "ap = $", false);
    EXPECT_EQ(o.autopickups, 1 << 15);

    // Other list keys reach their own readers.
    handle_option_line(o, "feature = *lava* {L}; ; *deep water* {W}", false);
    EXPECT_FALSE(o.feature_overrides.empty());
    // The semicolon separates the menus. The two given here join the single default condition,
    // which makes three.
    handle_option_line(o, "sort_menus = inv: true ; drop: auto:5", false);
    EXPECT_EQ(o.sort_menus.size(), 3u);
    handle_option_line(o, "fire_order = dart", false);
    EXPECT_EQ(o.fire_order, std::vector<unsigned>{0x002});
    handle_option_line(o, "wiz_mode = yes", false);
}

// The hook lives in the shared user_lua interpreter, so it stays in force for each line until it
// is replaced or set to nil near the end.
TEST(option_keys, unknown_keys_reach_the_lua_hook_first) {
    // The hook sees the key in lower case and the value as written.
    ASSERT_EQ(user_lua.run_lua_string("function c_process_lua_option(k, v)\n"
                                      "  return k == 'taken' and v == 'Some Value'\n"
                                      "end",
                                      "test"),
              0)
        << user_lua.error;
    option_values o;
    handle_option_line(o, "TAKEN = Some Value", true);
    // The hook returned true, which claims the key, so it must not be recorded a second time among
    // the named options.
    EXPECT_EQ(o.named_options.count("taken"), 0u);
    handle_option_line(o, "Other = X", true);
    EXPECT_EQ(o.named_options.at("other"), "X");

    ASSERT_EQ(user_lua.run_lua_string("function c_process_lua_option() error('no thanks') end", "test"), 0);
    // A hook that raises an error counts as not having taken the key: the error is printed and the
    // option is still stored.
    const std::string failed = stderr_of([&] { handle_option_line(o, "third = 3", true); });
    EXPECT_EQ(failed.rfind("Lua error: ", 0), 0u);
    EXPECT_NE(failed.find("no thanks"), std::string::npos);
    EXPECT_EQ(o.named_options.at("third"), "3");
    // Removing the hook keeps it from failing on unknown keys in later tests.
    user_lua.run_lua_string("c_process_lua_option = nil", "test");

    // A script that cannot be found is reported with its name and does not stop the reading.
    const std::string missing =
        stderr_of([&] { handle_option_line(o, "lua_file = no_such_script.lua", true); });
    EXPECT_EQ(missing.rfind("Lua error: ", 0), 0u);
    EXPECT_NE(missing.find("no_such_script.lua"), std::string::npos);
}
