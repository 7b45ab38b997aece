/*
 * Pins down how the text of option settings is turned into numbers, flags, patterns and rule
 * lists. The simpler parsers are run over tables of input and expected result, with SCOPED_TRACE
 * naming the input that failed. The parsers that update a whole set of options work on a local
 * option_values, so nothing carries over between tests, but within one test later calls build on
 * earlier ones and their order matters. Refused input is covered beside good input: depending on
 * the parser it keeps the current value, yields a marker such as 0, -1 or 1000, is dropped from a
 * list, or is reported on stderr.
 */
#include "options/option_value_syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/stderr_capture.h"
#include "ui/menu_sort.h"

// Text that is not a known word gives back the current value, so those rows set it to tell the
// outcomes apart. "TRUE" with current false must stay false, which shows that case matters;
// "maybe" and "" with current true stay true.
TEST(option_value_syntax, boolean_words) {
    const struct {
        const char* text;
        bool current;
        bool expected;
    } cases[] = {
        {"true", false, true}, {"1", false, true},  {"yes", false, true},  {"false", true, false},
        {"0", true, false},    {"no", true, false}, {"TRUE", false, false}, {"maybe", true, true},
        {"", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_bool(c.text, c.current), c.expected);
    }
}

// One int carries both kinds of answer: true words give 0, false words give -1, and the prefix
// gives the number after it. A missing or unreadable number counts as 0, as in "auto:" and
// "auto:x". The 42 passed in is the fallback for unknown text, and "Auto:3" gets it because the
// prefix is case-sensitive.
TEST(option_value_syntax, boolean_or_number) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"auto:7", 7}, {"auto:", 0}, {"maybe", 42}, {"1", 0}, {"0", -1}, {"yes", 0}, {"no", -1},
        {"auto:x", 0}, {"Auto:3", 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_bool_or_number(c.text, 42, "auto:"), c.expected);
    }
}

// A highlight with a colour packs the colour above the low byte, which holds 7: "hi:yellow" is 14
// * 256 + 7 = 3591. The complaint depends on the form: a bad colour after a highlight prefix
// quotes the whole text, while a bare unknown word is called a bad colour. Both give 0, the same
// as "none", so only stderr tells them apart.
TEST(option_value_syntax, highlights_and_their_complaints) {
    const struct {
        const char* text;
        int expected;
        const char* complaint;
    } cases[] = {
        {"standout", 1, ""},
        {"bold", 2, ""},
        {"blink", 3, ""},
        {"underline", 4, ""},
        {"reverse", 5, ""},
        {"dim", 6, ""},
        {"hi:yellow", 14 * 256 + 7, ""},
        {"hilite:blue", 1 * 256 + 7, ""},
        {"highlight:12", 12 * 256 + 7, ""},
        {"none", 0, ""},
        {"hi:nothing", 0, "Bad highlight string -- hi:nothing\n"},
        {"bright", 0, "Bad colour -- bright\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at a value no row expects, so an expected 0 has to come from the parser. The
        // capture must run before the check of result, because the assignment happens inside its
        // lambda.
        int result = -1;
        EXPECT_EQ(stderr_of([&] { result = parse_highlight(c.text); }), c.complaint);
        EXPECT_EQ(result, c.expected);
    }
}

// Plain colours and special words share one number range, with -1 for unknown text. Matching is
// case-sensitive, so "Mute" is refused although "mute" gives 17.
TEST(option_value_syntax, channel_settings) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"white", 15}, {"on", 15},   {"default", 15}, {"red", 4},   {"3", 3},       {"mute", 17},
        {"plain", 18}, {"off", 18},  {"alternate", 16}, {"loud", -1}, {"Mute", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_channel_setting(c.text), c.expected);
    }
}

// The result is a bit mask, and the six names together fill 0x3F. Singular forms work and an
// underscore may replace the space. Empty and unknown pieces add no bit, so "item,stair,,nonsense"
// is just 0x01 | 0x08 = 0x09.
TEST(option_value_syntax, explore_stop_flags) {
    EXPECT_EQ(read_explore_stop_conditions("items, pickup, greedy pickup, stairs, shops, altars"), 0x3F);
    EXPECT_EQ(read_explore_stop_conditions("item,stair,,nonsense"), 0x09);
    EXPECT_EQ(read_explore_stop_conditions("greedy_pickup"), 0x04);
    EXPECT_EQ(read_explore_stop_conditions(""), 0);
}

// The same text goes to both parsers, so a row also proves that the other one ignores it: "fire"
// is book 1 but leaves the weapon at 1000, its no-match value. Only "random" means something to
// both, as 1001 and 4.
TEST(option_value_syntax, start_up_choices) {
    const struct {
        const char* text;
        int weapon;
        int book;
    } cases[] = {
        {"shortsword", 5, 0}, {"short sword", 5, 0}, {"mace", 1, 0}, {"spear", 11, 0},
        {"trident", 37, 0},   {"hand axe", 9, 0},    {"handaxe", 9, 0}, {"random", 1001, 4},
        {"fire", 1000, 1},    {"flame", 1000, 1},    {"cold", 1000, 2}, {"ice", 1000, 2},
        {"summ", 1000, 3},    {"summoning", 1000, 3}, {"club", 1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_weapon_choice(c.text), c.weapon);
        EXPECT_EQ(parse_book_choice(c.text), c.book);
    }
}

TEST(option_value_syntax, god_choices) {
    const struct {
        const char* text;
        int god;
        const char* lowered;
    } cases[] = {
        {"Zin", 1, "zin"},   {"the shining one", 2, "the shining one"}, {"BEOGH", 14, "beogh"},
        {"random", 100, "random"}, {"", 0, ""}, {"nobody", 0, "nobody"}, {"Sif Muna", 9, "sif muna"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The parser lowers its argument in place, so it needs a modifiable string of its own; the
        // table's text stays as written.
        std::string text = c.text;
        EXPECT_EQ(parse_god_choice(text), c.god);
        EXPECT_EQ(text, c.lowered);
    }
}

// Race and class are answered as letters, with 0 for no choice. Class letters count from 'a' as 0
// and go on into capitals after 'z' at 25, so class 28 becomes 'C'.
TEST(option_value_syntax, race_and_class_choices) {
    const struct {
        const char* text;
        char race;
        char cls;
    } cases[] = {
        {"q", 'q', 'q'},          // a letter stays
        {"*", '*', '*'},
        {"", 'a', 'a'},           // the empty text begins every name
        {"Hu", 'a', 'j'},         // abbreviations: Human; Hunter
        {"hO", 'h', 0},           // Hill Orc
        {"Dr", 'p', 0},           // the first draconian
        {"Ce", 'q', 'n'},         // species above 16 lose 11; Ice Elementalist contains "ce"
        {"Fi", 0, 'a'},
        {"Wn", 'u', 'C'},         // Demonspawn contains "wn"; class 28
        {"XX", 0, 0},             // the Quitter is never chosen
        {"dwarf", 'f', 0},
        {"elf", 0, 0},            // species 37 begins with it, and no character is made of it
        {"HD", 0, 0},             // species 37 and 38 by abbreviation are refused too
        {"El", 0, 'q'},           // the last class containing it: Earth Elementalist
        {"orc", 'h', 0},          // contained only
        {"knight", 0, 'u'},       // the last class containing it: Chaos Knight
        {"nothing", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_race_choice(c.text), c.race);
        EXPECT_EQ(parse_class_choice(c.text), c.cls);
    }
}

// A known channel name before the first colon is split off; otherwise the whole text, colon
// included, is the pattern and the channel is -1. That is why "foo:bar" does not match "bar". An
// empty pattern matches any text, and the spaces around a pattern are trimmed, or "you feel  "
// would not match "you feel sick".
TEST(option_value_syntax, message_filters) {
    const struct {
        const char* text;
        int channel;
        const char* matching;
        const char* not_matching;
    } cases[] = {
        {"warning:", 6, "anything", nullptr},
        {"danger: you feel  ", 5, "you feel sick", "you see"},
        {"any:orc", -1, "an orc", "a goblin"},
        {"foo:bar", -1, "foo:bar here", "bar"},
        {":orc", -1, ":orc", "orc"},
        {"plain text", -1, "some plain text", "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const message_filter f = parse_message_filter(c.text);
        EXPECT_EQ(f.channel, c.channel);
        // A filter with channel -1 accepts any channel, so 3 serves as an arbitrary one. The
        // others are tried on their own channel, which leaves the text alone to decide.
        const int channel = c.channel == -1 ? 3 : c.channel;
        EXPECT_TRUE(f.matches(c.matching, channel));
        if (c.not_matching) {
            EXPECT_FALSE(f.matches(c.not_matching, channel));
        }
    }
    // The text fits but the channel is 5 instead of 6, so both conditions must hold.
    EXPECT_FALSE(parse_message_filter("warning:x").matches("x", 5));
}

TEST(option_value_syntax, message_colour_rules) {
    option_values o;
    // Six pieces go in and three rules come out: those with no colon, no message or an unknown
    // colour are dropped. Only the first colon ends the colour, so "lightred:warning:danger"
    // leaves "warning:danger" to be read as a message filter.
    add_message_colour_mappings(o, "mute:hungry, lightred:warning:danger, no colon, mute:, blurple:foo,"
                                   " 3:any:orc");
    ASSERT_EQ(o.message_colour_mappings.size(), 3u);
    EXPECT_EQ(o.message_colour_mappings[0].colour, 17);
    EXPECT_EQ(o.message_colour_mappings[0].message.channel, -1);
    EXPECT_TRUE(o.message_colour_mappings[0].message.matches("You are hungry.", 7));
    EXPECT_EQ(o.message_colour_mappings[1].colour, 12);
    EXPECT_EQ(o.message_colour_mappings[1].message.channel, 6);
    EXPECT_TRUE(o.message_colour_mappings[1].message.matches("danger!", 6));
    EXPECT_FALSE(o.message_colour_mappings[1].message.matches("danger!", 5));
    EXPECT_EQ(o.message_colour_mappings[2].colour, 3);
    EXPECT_EQ(o.message_colour_mappings[2].message.channel, -1);
}

// A rule is read as menu, sort mode, then keys, and the first two may be left out. The mode uses
// the encoding of read_bool_or_number: true is 0, false is -1, auto:5 is 5. With no key part the
// five default keys apply; with a key part that holds no known key, only fullname does. In "inv:
// auto:5" the space keeps auto from being seen as a mode, so it ends up as an unknown key.
TEST(option_value_syntax, menu_sort_conditions) {
    const struct {
        const char* rule;
        int menu_type;
        int sort;
        std::vector<std::pair<const char*, bool>> keys;
    } cases[] = {
        {"inv:auto:5:basename, qty", 0, 5, {{"basename", false}, {"qty", false}}},
        {"inv: auto:5", 0, -1, {{"fullname", false}}},
        {"drop:true:>qty,<slot,bogus", 1, 0, {{"qty", true}, {"slot", false}}},
        {"any:false", -1, -1,
         {{"equipped", false}, {"basename", false}, {"qualname", false}, {"curse", false}, {"qty", false}}},
        {"pickup:auto:3", 2, 3,
         {{"equipped", false}, {"basename", false}, {"qualname", false}, {"curse", false}, {"qty", false}}},
        {"true:freshness", -1, 0, {{"freshness", false}}},
        {"Inv:true", -1, -1, {{"fullname", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        option_values o;
        // Emptied first so that entry 0 is the rule under test.
        o.sort_menus.clear();
        add_menu_sort_condition(o, c.rule);
        ASSERT_EQ(o.sort_menus.size(), 1u);
        const menu_sort_condition& cond = o.sort_menus[0];
        EXPECT_EQ(cond.menu_type, c.menu_type);
        EXPECT_EQ(cond.sort, c.sort);
        ASSERT_EQ(cond.comparators.size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            // Compares function pointers, so a key has to resolve to the very function that its
            // name looks up.
            EXPECT_EQ(cond.comparators[i].comparison_fn, menu_sort_comparison(c.keys[i].first)) << i;
            EXPECT_EQ(cond.comparators[i].reversed, c.keys[i].second) << i;
        }
    }

    // Not cleared this time: after an empty rule the list still holds exactly one entry, which
    // applies to menu type 2 but not to 0.
    option_values o;
    add_menu_sort_condition(o, "");
    EXPECT_EQ(o.sort_menus.size(), 1u);
    EXPECT_TRUE(o.sort_menus[0].matches(2));
    EXPECT_FALSE(o.sort_menus[0].matches(0));
}

// Commas separate the steps of the order and slashes join alternatives into one mask: the seven
// names after the first comma set the seven bits of 0x376. A step with no known name disappears
// instead of leaving a zero mask. Each call replaces the former order, so empty text clears it.
TEST(option_value_syntax, fire_order) {
    option_values o;
    set_fire_order(o, "launcher, javelin / dart / stone / rock / spear / net / handaxe");
    EXPECT_EQ(o.fire_order, (std::vector<unsigned>{0x001, 0x376}));
    set_fire_order(o, "bogus / nonsense, dagger/club, axe, ,");
    EXPECT_EQ(o.fire_order, (std::vector<unsigned>{0x088, 0x040}));
    set_fire_order(o, "");
    EXPECT_TRUE(o.fire_order.empty());
}

TEST(option_value_syntax, dump_fields) {
    option_values o;
    o.dump_order.clear();
    // The last argument chooses between appending and removing. Empty fields are kept here, unlike
    // in apply_to_list_items.
    new_dump_fields(o, "header,,stats", true);
    EXPECT_EQ(o.dump_order, (std::vector<std::string>{"header", "", "stats"}));
    new_dump_fields(o, "stats, header", true);
    // Removal takes out only the first match: of the two headers the leading one goes and the one
    // just appended stays. A field that is not in the list is ignored.
    new_dump_fields(o, "header, missing", false);
    EXPECT_EQ(o.dump_order, (std::vector<std::string>{"", "stats", "stats", "header"}));
}

// Only the first call changes anything, setting entry 1 to 0. An unknown name on either side
// leaves the map alone, so entry 2 keeps its 2.
TEST(option_value_syntax, kill_map) {
    option_values o;
    set_kill_map(o, "friend", "you");
    set_kill_map(o, "other", "nobody");
    set_kill_map(o, "them", "you");
    EXPECT_EQ(o.kill_map[0], 0);
    EXPECT_EQ(o.kill_map[1], 0);
    EXPECT_EQ(o.kill_map[2], 2);
}

// The two flags stand for append and remove; with both false the list replaces the set.
// AI_FORCE_INTERRUPT survives removal and replacement alike. The calls on "rest" build on one
// another, so their order matters.
TEST(option_value_syntax, activity_interrupts) {
    option_values o;
    const int rest = activity_kind_by_name("rest");
    const int travel = activity_kind_by_name("travel");

    set_activity_interrupts(o, "rest", "force", false, true);
    EXPECT_TRUE(o.activity_interrupts[rest][AI_FORCE_INTERRUPT]);

    set_activity_interrupts(o, "rest", "hungry, message", false, false);
    for (int i = 0; i < NUM_ACTIVITY_INTERRUPTS; ++i)
        EXPECT_EQ(o.activity_interrupts[rest][i], i == AI_FORCE_INTERRUPT || i == AI_HUNGRY || i == AI_MESSAGE)
            << i;

    set_activity_interrupts(o, "rest", "keypress", true, false);
    EXPECT_TRUE(o.activity_interrupts[rest][AI_KEYPRESS]);
    EXPECT_TRUE(o.activity_interrupts[rest][AI_HUNGRY]);
    set_activity_interrupts(o, "rest", "hungry", false, true);
    EXPECT_FALSE(o.activity_interrupts[rest][AI_HUNGRY]);
    EXPECT_TRUE(o.activity_interrupts[rest][AI_MESSAGE]);

    // A copy of the travel set as it stands: later changes of travel do not follow.
    set_activity_interrupts(o, "memorize", "interrupt_travel", false, false);
    const int memorise = activity_kind_by_name("memorise");
    set_activity_interrupts(o, "travel", "", false, false);
    EXPECT_TRUE(o.activity_interrupts[memorise][AI_SEE_MONSTER]);
    EXPECT_FALSE(o.activity_interrupts[travel][AI_SEE_MONSTER]);
    EXPECT_TRUE(o.activity_interrupts[travel][AI_FORCE_INTERRUPT]);
}

TEST(option_value_syntax, interrupt_complaints_leave_the_rest_applied) {
    option_values o;
    const int run = activity_kind_by_name("run");
    // A copy taken before the change. The check at the end shows that AI_MESSAGE was set at first,
    // so its absence afterwards comes from the replacement.
    const interrupt_set before = o.activity_interrupts[run];

    EXPECT_EQ(stderr_of([&] { set_activity_interrupts(o, "dance", "hungry", false, false); }),
              "Unknown delay: dance\n");
    // A bad name is reported and skipped while the valid "hungry" still applies. For
    // "interrupt_jig" the complaint names only the part after the prefix.
    EXPECT_EQ(stderr_of([&] { set_activity_interrupts(o, "run", "hungry, sneeze, interrupt_jig", false, false); }),
              "Delay interrupt name \"sneeze\" not recognised.\nUnknown delay: jig\n");
    for (int i = 0; i < NUM_ACTIVITY_INTERRUPTS; ++i)
        EXPECT_EQ(o.activity_interrupts[run][i], i == AI_FORCE_INTERRUPT || i == AI_HUNGRY) << i;
    EXPECT_TRUE(before[AI_MESSAGE]);
}

TEST(option_value_syntax, start_up_options_reset_and_aliases) {
    option_values o;
    o.race = 'b';
    o.cls = 'c';
    o.weapon = 5;
    o.book = 2;
    o.random_pick = true;
    o.chaos_knight = 5;
    o.death_knight = 1;
    o.priest = 14;
    o.player_name = "Kept";
    o.prev_race = 'x';
    // Clears the choices for the coming character but keeps the name and the previous race. The
    // weapon goes back to 1000, not 0, matching what parse_weapon_choice gives for unknown text.
    reset_startup_options(o);
    EXPECT_EQ(o.race, 0);
    EXPECT_EQ(o.cls, 0);
    EXPECT_EQ(o.weapon, 1000);
    EXPECT_EQ(o.book, 0);
    EXPECT_FALSE(o.random_pick);
    EXPECT_EQ(o.chaos_knight, 0);
    EXPECT_EQ(o.death_knight, 0);
    EXPECT_EQ(o.priest, 0);
    EXPECT_EQ(o.player_name, "Kept");
    EXPECT_EQ(o.prev_race, 'x');

    define_option_alias(o, "ap", "autopickup");
    // A second definition replaces the first, and a name without an alias resolves to itself.
    define_option_alias(o, "ap", "ban_pickup");
    EXPECT_EQ(resolve_option_alias(o, "ap"), "ban_pickup");
    EXPECT_EQ(resolve_option_alias(o, "other"), "other");
}

TEST(option_value_syntax, list_items_and_appending) {
    option_values o;
    o.dump_order.clear();
    // Pieces are trimmed and empty ones skipped, so the callback runs twice, for "a" and "b".
    apply_to_list_items(o, " a ;; b ;", ";", [](option_values& opts, const std::string& piece) {
        opts.dump_order.push_back(piece);
    });
    EXPECT_EQ(o.dump_order, (std::vector<std::string>{"a", "b"}));

    std::vector<basic_text_pattern> patterns;
    // Each string is converted to the element type of the target. The "?" stands for one
    // character, and the pattern may match anywhere in the text.
    append_vector(patterns, std::vector<std::string>{"orc", "gob?in"});
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_TRUE(patterns[1].matches("a goblin"));
}
