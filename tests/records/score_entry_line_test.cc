/*
 * Tests the one-line text form of a score entry: to_line turns the entry into key=value fields
 * split by colons, and parse_line fills an entry from such a line. Most tests start from the
 * slain_fighter builder, change a few members and check the line, or what is read back from it.
 * Special values decide whether a key is written, and a missing or unknown key has a set fallback
 * on reading. The time form and the handling of the parsed field list on copying are covered too.
 */
#include "records/score_entry.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "../support/ending_child.h"
#include "../support/global_reset.h"
#include "../support/score_entry_builder.h"
#include "core/branch.h"
#include "records/line_time.h"

namespace {

using score_entry_line = clean_globals;

// Splits the line with field_list itself rather than by searching for colons, so doubled colons
// inside values do not produce false keys. The order of the line is kept.
std::vector<std::string> keys_of(const std::string& line) {
    std::vector<std::string> keys;
    const field_list fields(line);
    for (const auto& [key, value] : fields.fields())
        keys.push_back(key);
    return keys;
}

}  // namespace

TEST_F(score_entry_line, a_typical_death_writes_its_keys_in_order) {
    score_entry e = slain_fighter();
    e.god = GOD_ZIN;
    e.piety = 40;
    e.death_detail = "a dagger";
    e.start_time = 1192799109;
    e.end_time = 1192899109;
    const std::string line = e.to_line();
    // The whole list is compared, so a key that moves, vanishes or newly appears fails here.
    // Anything reading the line by position would notice such a change.
    const std::vector<std::string> expected = {
        "v", "lv", "name", "uid", "race", "cls", "char", "xl", "sk", "sklev", "title",
        "place", "br", "lvl", "ltyp", "hp", "mhp", "mmhp", "str", "int", "dex", "god",
        "start", "dur", "turn", "sc", "ktyp", "killer", "kaux", "piety", "end"};
    EXPECT_EQ(keys_of(line), expected);
    EXPECT_NE(line.find("v=0.3-3:lv=0.1:name=Boris:uid=0:race=Human:cls=Fighter:char=HuFi:xl=5:"),
              std::string::npos);
    // The place "D:3" appears as "D::3", because a colon inside a value is written twice to tell
    // it from the one that ends a field.
    EXPECT_NE(line.find(":place=D::3:br=D:lvl=3:ltyp=D:hp=-3:mhp=30:mmhp=30:str=15:int=8:dex=11:god=Zin:"),
              std::string::npos);
    // The match stops at "end=" because the digits after it depend on the machine's time zone.
    EXPECT_NE(line.find(":sc=1234:ktyp=mon:killer=an orc:kaux=a dagger:piety=40:end="), std::string::npos);
}

TEST_F(score_entry_line, optional_keys_appear_only_when_they_say_something) {
    score_entry e = slain_fighter();
    // Each value set from here on is either a marker for "nothing to report" or a real one. God -1
    // also silences piety, but penance is written on its own account, so "pen" appears without a
    // god.
    e.god = -1;
    e.wizard_flag = 1;
    e.rune_kinds = 2;
    e.rune_count = 3;
    e.penance = 4;
    e.death_kind = no_death_kind;
    const std::vector<std::string> keys = keys_of(e.to_line());
    const auto has = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    EXPECT_FALSE(has("god"));    // god -1
    EXPECT_FALSE(has("start"));  // time 0
    EXPECT_FALSE(has("ktyp"));   // kind 34
    EXPECT_FALSE(has("killer"));  // not a monster's kill
    EXPECT_FALSE(has("piety"));
    EXPECT_TRUE(has("wiz"));
    EXPECT_TRUE(has("urune"));
    EXPECT_TRUE(has("nrune"));
    EXPECT_TRUE(has("pen"));
}

TEST_F(score_entry_line, an_entry_reads_back_from_its_line) {
    score_entry e = slain_fighter();
    // Colons in the middle and at the very end of a value test the doubling: the last one sits
    // right beside the separator of the next field.
    e.character_name = "a:b:";
    e.death_detail = "a +2 dagger:of:colons";
    e.species = SPECIES_RED_DRACONIAN;
    e.experience_level = 12;
    e.branch = BRANCH_ORCISH_MINES;
    e.level_type = 0;
    e.god = GOD_TROG;
    e.piety = 77;
    e.penance = 3;
    e.start_time = 1192799109;
    e.end_time = 1192899109;
    e.rune_kinds = 1;
    e.rune_count = 2;

    score_entry back;
    // The added newline stands for a line as read from a file and must not end up in the last
    // value.
    ASSERT_TRUE(back.parse_line(e.to_line() + "\n"));
    EXPECT_EQ(back.character_name, "a:b:");
    EXPECT_EQ(back.death_detail, "a +2 dagger:of:colons");
    EXPECT_EQ(back.species, SPECIES_RED_DRACONIAN);
    EXPECT_EQ(back.character_class, CLASS_FIGHTER);
    EXPECT_EQ(back.experience_level, 12);
    EXPECT_EQ(back.score, 1234);
    EXPECT_EQ(back.death_kind, KILLED_BY_MONSTER);
    EXPECT_EQ(back.killer_text, "an orc");
    EXPECT_EQ(back.branch, BRANCH_ORCISH_MINES);
    EXPECT_EQ(back.depth, 3);
    EXPECT_EQ(back.end_hp, -3);
    EXPECT_EQ(back.god, GOD_TROG);
    EXPECT_EQ(back.piety, 77);
    EXPECT_EQ(back.penance, 3);
    EXPECT_EQ(back.start_time, 1192799109);
    EXPECT_EQ(back.end_time, 1192899109);
    EXPECT_EQ(back.play_seconds, 600);
    EXPECT_EQ(back.turns, 4321);
    EXPECT_EQ(back.rune_count, 2);
    EXPECT_EQ(back.last_damage, 0);  // "dam" is never written
    // Writing the parsed entry again must give the same text, which also covers the written keys
    // that have no check of their own above.
    EXPECT_EQ(back.to_line(), e.to_line());
}

TEST_F(score_entry_line, missing_and_unknown_values_read_as_their_fallbacks) {
    // Missing and unknown are not always the same. No "cls" reads as Fighter, but an unknown one
    // as -1, while race, god and branch fall back to the same value in both cases. Names match
    // without regard to case for gods ("MAKHLEB"), and "wiz" is enough for Wizard.
    const struct {
        const char* line;
        int species, cls, kind, god, branch;
    } cases[] = {
        {"", SPECIES_HUMAN, CLASS_FIGHTER, no_death_kind, GOD_NONE, BRANCH_DUNGEON},
        {"race=Red Draconian:cls=wiz:ktyp=unknown:god=MAKHLEB:br=Lair", SPECIES_RED_DRACONIAN,
         CLASS_WIZARD, KILLED_BY_UNKNOWN, GOD_MAKHLEB, BRANCH_LAIR},
        {"race=Nonsense:cls=zzz:ktyp=bogus:god=nobody:br=Nowhere", SPECIES_HUMAN, -1, no_death_kind,
         GOD_NONE, BRANCH_DUNGEON},
        {"god=random:ktyp=winning", SPECIES_HUMAN, CLASS_FIGHTER, KILLED_BY_WINNING, GOD_RANDOM,
         BRANCH_DUNGEON},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        score_entry e;
        ASSERT_TRUE(e.parse_line(c.line));
        EXPECT_EQ(e.species, c.species);
        EXPECT_EQ(e.character_class, c.cls);
        EXPECT_EQ(e.death_kind, c.kind);
        EXPECT_EQ(e.god, c.god);
        EXPECT_EQ(e.branch, c.branch);
    }
    score_entry blank;
    // A line with nothing but its newline is accepted. Its numbers become 0, and having no god it
    // writes no god name when turned back into text.
    ASSERT_TRUE(blank.parse_line("\n"));
    EXPECT_EQ(blank.score, 0);
    EXPECT_EQ(blank.end_hp, 0);
    EXPECT_FALSE(field_list(blank.to_line()).get_text("god").size() > 0);
}

TEST_F(score_entry_line, a_value_cannot_forge_another_line_or_field) {
    score_entry e = slain_fighter();
    // An entry takes one line, so a raw newline would split it, and a single colon would start a
    // new field. Line breaks are dropped and the colon is doubled on writing, so the whole text
    // returns as one name, and the score stays 1234.
    e.character_name = "x\nsc=99999999:name=forged";
    e.death_detail = "ok\r\n";
    const std::string line = e.to_line();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    score_entry back;
    back.parse_line(line);
    EXPECT_EQ(back.score, 1234);
    EXPECT_EQ(back.character_name, "xsc=99999999:name=forged");
    EXPECT_EQ(back.death_detail, "ok");
}

TEST_F(score_entry_line, times_use_the_save_date_form) {
    std::tm when{};
    when.tm_year = 2007 - 1900;
    when.tm_mon = 10;  // the form counts months from 0: 19 November
    when.tm_mday = 19;
    when.tm_hour = 13;
    when.tm_min = 5;
    when.tm_sec = 9;
    when.tm_isdst = 0;
    // The form is read as local time, so the expected value comes from mktime instead of a fixed
    // number that would hold in one time zone only.
    const std::int32_t expected = static_cast<std::int32_t>(std::mktime(&when));
    EXPECT_EQ(parse_line_time("20071019130509S"), expected);
    EXPECT_EQ(parse_line_time("20071019130509S\n"), expected);
    // Text too short to hold a full time reads as 0. Zero and negative times format as empty text,
    // in line with the "start" key being left out at time 0.
    EXPECT_EQ(parse_line_time("2007"), 0);
    EXPECT_EQ(format_line_time(0), "");
    EXPECT_EQ(format_line_time(-5), "");
    const std::string text = format_line_time(expected);
    ASSERT_EQ(text.size(), 15u);
    // Compares the fourteen digits only; the single letter behind them is covered by parsing the
    // text back to the same time.
    EXPECT_EQ(text.substr(0, 14), "20071019130509");
    EXPECT_EQ(parse_line_time(text), expected);
}

TEST_F(score_entry_line, killer_description_falls_back_to_the_monster_type) {
    score_entry e = slain_fighter();
    EXPECT_EQ(e.killer_description(), "an orc");
    // Melee and beam deaths name the monster. Lava gives an empty text although the entry still
    // carries the orc's data, so the kind of death is checked first.
    e.death_kind = KILLED_BY_BEAM;
    EXPECT_EQ(e.killer_description(), "an orc");
    e.death_kind = KILLED_BY_LAVA;
    EXPECT_EQ(e.killer_description(), "");
}

TEST_F(score_entry_line, a_line_of_the_old_format_ends_the_program) {
    // parse_line ends the whole process on a line that begins with a colon, so it runs in a child;
    // called directly it would stop the test run. Enter is typed to the child before its exit code
    // is read.
    ending_child child([] {
        score_entry e;
        e.parse_line(":old:format");
    });
    child.type("\n");
    EXPECT_EQ(child.exit_code(), 1);
    EXPECT_NE(child.all_written().find("Cannot read 4.0-style scorefiles"), std::string::npos);
}

TEST_F(score_entry_line, a_copy_carries_no_line_fields) {
    score_entry e = slain_fighter();
    e.fill_line_fields();
    ASSERT_TRUE(e.line_fields);
    // Copying leaves the parsed field list behind, so the copy starts with a null line_fields and
    // must fill its own before using it.
    const score_entry copy = e;
    EXPECT_FALSE(copy.line_fields);
    score_entry assigned;
    assigned.fill_line_fields();
    field_list* own = assigned.line_fields.get();
    // Assignment copies the data but keeps the target's own field list object, so the pointer
    // taken before must still match. reset likewise restores the default values, such as score -1,
    // and keeps line_fields set.
    assigned = e;
    EXPECT_EQ(assigned.line_fields.get(), own);
    EXPECT_EQ(assigned.character_name, "Boris");
    e.reset();
    EXPECT_TRUE(e.line_fields);
    EXPECT_EQ(e.score, -1);
    EXPECT_EQ(e.death_kind, KILLED_BY_SOMETHING);
}
