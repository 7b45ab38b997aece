/*
 * Checks the wording of score entries in their four lengths: verbose, normal, one_line and terse.
 * An entry's text is built from pieces (headline, description of the death, place, length of the
 * game) that are made to be joined, so spaces, full stops and line breaks at their edges are part
 * of what is tested. Most of it comes from the entry's own members, set on a copy of
 * slain_fighter. One text also depends on the live player, which the fixture resets.
 */
#include "records/score_entry.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "../support/global_reset.h"
#include "../support/score_entry_builder.h"
#include "core/branch.h"
#include "world/player.h"

namespace {

using score_entry_text = clean_globals;
using dv = description_verbosity;

// The program's own line break text, reused here so the expected strings follow it if the indent
// changes.
const std::string br = line_break_indent;

}  // namespace

TEST_F(score_entry_text, a_melee_death_in_every_form) {
    score_entry e = slain_fighter();
    e.death_detail = "a dagger";
    // The two pieces are checked joined. In the normal form the description has no full stop or
    // break, because the place finishes the sentence; the verbose form ends each part with a break
    // and starts the next with "...". The one-line form opens with a space since it follows the
    // headline.
    EXPECT_EQ(e.death_description(dv::verbose) + e.place_of_death_text(dv::verbose),
              "Slain by an orc" + br + "... wielding a dagger (8 damage)" + br +
                  "... on Level 3 of the Dungeon." + br);
    EXPECT_EQ(e.death_description(dv::normal) + e.place_of_death_text(dv::normal),
              "Slain by an orc on Level 3 of the Dungeon." + br);
    EXPECT_EQ(e.death_description(dv::one_line) + e.place_of_death_text(dv::one_line),
              " slain by an orc (D:3)");
    // Terse drops the articles and puts weapon and damage behind the killer.
    EXPECT_EQ(e.death_description(dv::terse), "orc/dagger (8)");

    // Without a weapon there is no "... wielding" line, so the damage moves up to the line naming
    // the killer.
    e.death_detail.clear();
    EXPECT_EQ(e.death_description(dv::verbose), "Slain by an orc (8 damage)" + br);
    EXPECT_EQ(e.death_description(dv::terse), "orc (8)");
}

TEST_F(score_entry_text, the_word_for_a_death_follows_the_hit_points) {
    // The cases sit on both sides of each boundary for 30 maximum hit points: -5 is still Slain,
    // -6 to -13 Mangled, -14 to -21 Demolished, and -22 is Annihilated.
    const struct {
        int hp;
        const char* word;
    } cases[] = {{-5, "Slain"}, {-6, "Mangled"}, {-13, "Mangled"}, {-14, "Demolished"},
                 {-21, "Demolished"}, {-22, "Annihilated"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        score_entry e = slain_fighter();
        e.end_hp = c.hp;
        EXPECT_EQ(e.death_description(dv::normal), std::string(c.word) + " by an orc");
    }
}

TEST_F(score_entry_text, missiles_and_spells_from_a_distance) {
    score_entry e = slain_fighter();
    e.death_kind = KILLED_BY_BEAM;
    e.last_damage = 7;
    e.killer_text = "an orc archer";
    // The detail is a full sentence that already names the archer, so it is used as it stands.
    // Terse has to cut the missile out of it, and the one-line form takes its verb from the
    // opening word: "Shot" gives "shot by", "Hit" gives "hit from afar by".
    e.death_detail = "Shot with an arrow by an orc archer";
    EXPECT_EQ(e.death_description(dv::normal), "Shot with an arrow by an orc archer");
    EXPECT_EQ(e.death_description(dv::verbose), "Shot with an arrow by an orc archer (7 damage)" + br);
    EXPECT_EQ(e.death_description(dv::terse), "orc archer/arrow (7)");
    EXPECT_EQ(e.death_description(dv::one_line), " shot by an orc archer");
    e.death_detail = "Shot with a dart by an orc archer";
    EXPECT_EQ(e.death_description(dv::terse), "orc archer/ dart (7)");
    e.death_detail = "Hit by a rock thrown by an orc archer";
    EXPECT_EQ(e.death_description(dv::terse), "orc archer/ rock (7)");
    EXPECT_EQ(e.death_description(dv::one_line), " hit from afar by an orc archer");
    // No missile can be found in this wording, so terse prints question marks in place of both
    // killer and weapon.
    e.death_detail = "Blown up";
    EXPECT_EQ(e.death_description(dv::terse), "??? (7)");

    e.killer_text = "an orc wizard";
    // Here the detail is only the name of the attack, so the sentence is built around the killer
    // and the attack gets a line of its own in the verbose form.
    e.death_detail = "bolt of fire";
    EXPECT_EQ(e.death_description(dv::normal), "Killed from afar by an orc wizard");
    EXPECT_EQ(e.death_description(dv::verbose),
              "Killed from afar by an orc wizard (7 damage)" + br + "... with a bolt of fire" + br);
    EXPECT_EQ(e.death_description(dv::terse), "orc wizard/bolt of fire (7)");
    EXPECT_EQ(e.death_description(dv::one_line), " blasted by an orc wizard");
    // The article follows the first letter: "an orb" where the bolt had "a".
    e.death_detail = "orb of energy";
    EXPECT_NE(e.death_description(dv::verbose).find("... with an orb of energy"), std::string::npos);

    // A detail that starts with "by" completes "Killed" directly, and the monster moves to the
    // second line as the one who invoked it.
    e.death_detail = "by a scroll of immolation";
    EXPECT_EQ(e.death_description(dv::verbose),
              "Killed by a scroll of immolation" + br + "... invoked by an orc wizard (7 damage)" + br);
}

TEST_F(score_entry_text, winning_leaving_and_quitting) {
    score_entry e = slain_fighter();
    e.death_kind = KILLED_BY_WINNING;
    e.rune_count = 4;
    e.rune_kinds = 3;
    // The number of types is told when there is more than one, here 4 runes of 3. The verbose rune
    // line ends with two breaks, leaving a blank line.
    EXPECT_EQ(e.death_description(dv::verbose), "Escaped with the Orb" + br + "... and 4 runes (of 3 types)!" + br + br);
    EXPECT_EQ(e.death_description(dv::normal), "Escaped with the Orb!" + br);
    EXPECT_EQ(e.death_description(dv::terse), "escaped");
    // A winner did not die anywhere, so the place is empty and nothing may be appended to the
    // description.
    EXPECT_EQ(e.place_of_death_text(dv::normal), "");
    // In the terse form the exclamation mark belongs to a win without runes; with runes it was
    // plain "escaped".
    e.rune_count = 0;
    e.rune_kinds = 0;
    EXPECT_EQ(e.death_description(dv::terse), "escaped!");
    EXPECT_EQ(e.death_description(dv::one_line), " escaped with the Orb!");

    e.death_kind = KILLED_BY_LEAVING;
    EXPECT_EQ(e.death_description(dv::normal), "Got out of the dungeon alive" + br);
    // One rune uses the singular and mentions no types. The runes also replace the word "alive" in
    // the verbose text.
    e.rune_count = 1;
    EXPECT_EQ(e.death_description(dv::verbose), "Got out of the dungeon" + br + "... with 1 rune!" + br + br);

    e.death_kind = KILLED_BY_QUITTING;
    // Even in the verbose form quitting keeps the place on the same line, unlike a melee death,
    // which breaks before "... on".
    EXPECT_EQ(e.death_description(dv::verbose) + e.place_of_death_text(dv::verbose),
              "Quit the game on Level 3 of the Dungeon." + br);
}

TEST_F(score_entry_text, each_kind_has_its_words) {
    // A trap's detail carries the tail of its article: "a" plus " dart" gives "a dart", "a" plus
    // "n axe" gives "an axe", and an empty detail leaves "a trap". Wild magic accepts its cause
    // with or without a leading "by". Kinds outside the table, such as 40 and -1, fall back to the
    // bug text instead of failing.
    const struct {
        int kind;
        const char* detail;
        const char* terse;
        const char* normal;
    } cases[] = {
        {KILLED_BY_POISON, "", "poison", "Succumbed to poison"},
        {KILLED_BY_CLOUD, "", "cloud (8)", "Engulfed by a cloud"},
        {KILLED_BY_CLOUD, "poison gas", "cloud of poison gas (8)", "Engulfed by a cloud of poison gas"},
        {KILLED_BY_DEATHS_DOOR, "", "program bug", "Nibbled to death by software bugs"},
        {KILLED_BY_UNKNOWN, "", "program bug", "Nibbled to death by software bugs"},
        {40, "", "program bug", "Nibbled to death by software bugs"},
        {-1, "", "program bug", "Nibbled to death by software bugs"},
        {KILLED_BY_LAVA, "", "lava", "Took a swim in molten lava"},
        {KILLED_BY_WATER, "", "drowned", "Drowned"},
        {KILLED_BY_STUPIDITY, "", "stupidity", "Forgot to breathe"},
        {KILLED_BY_WEAKNESS, "", "collapsed", "Collapsed under their own weight"},
        {KILLED_BY_TRAP, " dart", "dart trap (8)", "Killed by triggering a dart trap"},
        {KILLED_BY_TRAP, "n axe", "axe trap (8)", "Killed by triggering an axe trap"},
        {KILLED_BY_TRAP, "", "trap (8)", "Killed by triggering a trap"},
        {KILLED_BY_WILD_MAGIC, "", "wild magic (8)", "Killed by wild magic"},
        {KILLED_BY_WILD_MAGIC, "by a miscast", "miscast (8)", "Killed by a miscast"},
        {KILLED_BY_WILD_MAGIC, "a miscast", "miscast (8)", "Killed by a miscast"},
        {KILLED_BY_SOMETHING, "", "died (8)", "Died"},
        {KILLED_BY_SOMETHING, "a falling rock", "falling rock (8)", "a falling rock"},
        {KILLED_BY_MELTING, "", "melted", " melted into a puddle"},
        {KILLED_BY_BEOGH_SMITING, "", "smote by Beogh (8)", "Smote by Beogh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Several rows share a kind, so the detail is traced as well to tell which one failed.
        SCOPED_TRACE(c.detail);
        score_entry e = slain_fighter();
        e.death_kind = c.kind;
        e.death_detail = c.detail;
        EXPECT_EQ(e.death_description(dv::terse), c.terse);
        EXPECT_EQ(e.death_description(dv::normal), c.normal);
    }
    score_entry mummy = slain_fighter();
    // The species in the entry changes the words for water and lava.
    mummy.species = SPECIES_MUMMY;
    mummy.death_kind = KILLED_BY_WATER;
    EXPECT_EQ(mummy.death_description(dv::terse), "fell apart");
    EXPECT_EQ(mummy.death_description(dv::normal), "Soaked and fell apart");
    mummy.death_kind = KILLED_BY_LAVA;
    EXPECT_EQ(mummy.death_description(dv::normal), "Turned to ash by lava");
    // Unlike the species, this comes from the live player and not from the entry, so a stored
    // entry is worded by whoever is playing now. Set it before asking for the text.
    you.undead_state = 1;
    mummy.death_kind = KILLED_BY_STUPIDITY;
    EXPECT_EQ(mummy.death_description(dv::normal), "Forgot to exist");
}

TEST_F(score_entry_text, headlines) {
    score_entry e = slain_fighter();
    e.end_hp = 10;
    // The figure in parentheses appears when the unrotted maximum differs from the current one. At
    // 0 the whole hit point part is left out, not just the parentheses.
    e.end_unrotted_max_hp = 35;
    EXPECT_EQ(e.entry_headline(dv::normal), "    1234 Boris the Human Fighter (level 5, 10/30 (35) HPs)" + br);
    e.end_unrotted_max_hp = 0;
    EXPECT_EQ(e.entry_headline(dv::normal), "    1234 Boris the Human Fighter (level 5)" + br);
    e.wizard_flag = 1;
    EXPECT_EQ(e.entry_headline(dv::normal), "    1234 Boris the Human Fighter (level 5) *WIZ*" + br);
    // The short headline has fixed columns: score in eight, name in ten, level in two digits.
    // "Boris" is padded and "Bartholomewski" cut to "Bartholome", so entries line up in a list; a
    // wizard game adds W at the end.
    EXPECT_EQ(e.entry_headline(dv::one_line), "    1234 Boris      HuFi-05W");

    e.wizard_flag = 0;
    e.character_name = "Bartholomewski";
    EXPECT_EQ(e.entry_headline(dv::terse), "    1234 Bartholome HuFi-05");
    // An unknown class prints as nothing. The short form becomes "Hu-05", and the long form keeps
    // the spaces on both sides of the missing name.
    e.character_class = -1;
    EXPECT_EQ(e.entry_headline(dv::one_line), "    1234 Bartholome Hu-05");
    EXPECT_EQ(e.entry_headline(dv::normal), "    1234 Bartholomewski the Human  (level 5)" + br);
}

TEST_F(score_entry_text, the_verbose_headline_tells_the_start_and_the_god) {
    score_entry e = slain_fighter();
    e.species = SPECIES_HILL_ORC;
    e.god = GOD_ZIN;
    e.piety = 130;
    e.penance = 2;
    const std::string text = e.entry_headline(dv::verbose);
    EXPECT_NE(text.find(br + "Began as a Hill Orc Fighter." + br), std::string::npos);
    EXPECT_NE(text.find("Was a High Priest of Zin (penitent)." + br), std::string::npos);

    // The species decides the article, "an Ogre" against "a Hill Orc".
    e.species = SPECIES_OGRE;
    e.god = GOD_XOM;
    // Xom ranks by experience level: the piety of 130 is unchanged, yet 20 gives Favourite
    // Plaything and 19 a plain one. The penance still set from above adds no "(penitent)" here.
    e.experience_level = 20;
    EXPECT_NE(e.entry_headline(dv::verbose).find("Began as an Ogre Fighter." + br + "Was a Favourite Plaything of Xom." + br),
              std::string::npos);
    e.experience_level = 19;
    EXPECT_NE(e.entry_headline(dv::verbose).find("Was a Plaything of Xom." + br), std::string::npos);

    const struct {
        int piety;
        const char* rank;
    } ranks[] = {{161, "the Champion"}, {160, "a High Priest"}, {119, "an Elder"}, {75, "a Priest"},
                 {74, "a Believer"}, {30, "a Follower"}, {29, "an Initiate"}};
    e.god = GOD_OKAWARU;
    // Cleared because penance would put "(penitent)" between the god's name and the full stop.
    e.penance = 0;
    for (const auto& r : ranks) {
        SCOPED_TRACE(r.piety);
        e.piety = r.piety;
        EXPECT_NE(e.entry_headline(dv::verbose).find(std::string("Was ") + r.rank + " of Okawaru." + br),
                  std::string::npos);
    }
    // The god and piety are still set, so the missing line is due to the species alone.
    e.species = SPECIES_DEMIGOD;
    EXPECT_EQ(e.entry_headline(dv::verbose).find("Was "), std::string::npos);
}

TEST_F(score_entry_text, the_verbose_text_tells_how_long_the_game_lasted) {
    score_entry e = slain_fighter();
    // 25 hours, 1 minute and 1 second: 90000 + 60 + 1. Hours run past 24 and are not turned into
    // days.
    e.play_seconds = 90061;
    e.turns = 5000;
    EXPECT_EQ(e.game_length_text(dv::verbose), "The game lasted 25:01:01 (5000 turns)." + br);
    EXPECT_EQ(e.game_length_text(dv::normal), "");
    // A length of 0 counts as unknown, so the whole sentence goes, including the turns.
    e.play_seconds = 0;
    EXPECT_EQ(e.game_length_text(dv::verbose), "");
}

TEST_F(score_entry_text, whole_entries_join_their_parts) {
    score_entry e = slain_fighter();
    // The one-line text is headline, death and place joined with no break at the end. Its fixed
    // columns come from the headline.
    EXPECT_EQ(one_line_entry_text(e), "    1234 Boris      HuFi-05 slain by an orc (D:3)");
    // The normal text has no "(30)" behind the hit points, since the unrotted maximum equals the
    // current one, and says nothing about how long the game lasted.
    EXPECT_EQ(long_entry_text(e, false),
              "    1234 Boris the Human Fighter (level 5, -3/30 HPs)" + br +
                  "Slain by an orc on Level 3 of the Dungeon." + br);
    const std::string verbose = long_entry_text(e, true);
    EXPECT_NE(verbose.find("Slain by an orc (8 damage)" + br + "... on Level 3 of the Dungeon." + br +
                           "The game lasted 00:10:00 (4321 turns)." + br),
              std::string::npos);
}

TEST_F(score_entry_text, dates_are_told_when_the_game_spans_days) {
    // Months count from 0, as in std::tm. Noon is used so that the hour added below stays within
    // the same day, and -1 lets mktime work out daylight saving for the date.
    const auto local_time = [](int year, int month, int day) {
        std::tm when{};
        when.tm_year = year - 1900;
        when.tm_mon = month;
        when.tm_mday = day;
        when.tm_hour = 12;
        when.tm_isdst = -1;
        return static_cast<std::int32_t>(std::mktime(&when));
    };
    score_entry e = slain_fighter();
    e.start_time = local_time(2007, 10, 19);
    e.end_time = local_time(2007, 10, 19) + 3600;
    EXPECT_NE(e.entry_headline(dv::verbose).find("Began as a Human Fighter on Nov 19, 2007." + br),
              std::string::npos);
    // The game ended an hour after it began, and the headline already gives that date, so the
    // place leaves it out. Once the end falls on another day the verbose place adds it, while the
    // normal form stays without.
    EXPECT_EQ(e.place_of_death_text(dv::verbose), "... on Level 3 of the Dungeon." + br);
    e.end_time = local_time(2008, 5, 2);
    EXPECT_EQ(e.place_of_death_text(dv::verbose), "... on Level 3 of the Dungeon on June 2, 2008." + br);
    EXPECT_EQ(e.place_of_death_text(dv::normal), " on Level 3 of the Dungeon." + br);
    e.branch = BRANCH_LAIR;
    e.depth = 1;
    // The short place uses the branch's brief name with the depth, so a first level still shows
    // its number.
    EXPECT_EQ(e.place_of_death_text(dv::one_line), " (Lair:1)");
}
