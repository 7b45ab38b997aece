/*
 * Covers the life of a note: stamping on construction, filtering by is_noteworthy and record_note,
 * wording by note_description, typing one in at the console, and saving and loading. Much of it
 * runs through globals: the constructor reads the player, the filters read current_options, the
 * player's skills and notes already in note_list, and record_note appends to that list. The order
 * of the calls inside a test therefore matters, since an earlier note can block a later one.
 */
#include "records/notes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "core/place.h"
#include "options/option_values.h"
#include "world/player.h"
#include "records/notes_file.h"
#include "names/god_names.h"
#include "save/file_marshall.h"
#include "save/tag_marshall.h"

namespace {

// Starts each test with notes switched on, and offers helpers that replace the stamped turn or
// place without touching the player.
class notes : public clean_globals {
protected:
    void SetUp() override {
        // The base class runs first, so that its reset of the globals cannot undo the switch set
        // after it.
        clean_globals::SetUp();
        set_notes_active(true);
    }
    // Takes the note by value and returns the changed copy, so it can wrap a temporary inside an
    // expression.
    static note_record at_turn(note_record note, int turn) {
        note.turn = turn;
        return note;
    }
    static note_record at_place(note_record note, packed_place place) {
        note.place = place;
        return note;
    }
};

}  // namespace

TEST_F(notes, a_note_is_stamped_with_the_turn_and_the_place) {
    you.num_turns = 1234;
    you.branch = 2;
    you.depth = 7;
    // The player's fields must be set before this line, because the constructor copies turn and
    // place at that moment and later moves do not alter the note.
    const note_record note(nk_item_identified, 0, 0, "a wand", "of digging");
    EXPECT_EQ(note.turn, 1234);
    EXPECT_EQ(note.place, current_packed_place());
    EXPECT_EQ(note.name, "a wand");
    EXPECT_EQ(note.description, "of digging");

    // Null text pointers become empty strings, so callers may leave out the name or the
    // description.
    const note_record nameless(nk_item_identified, 0, 0, nullptr, nullptr);
    EXPECT_EQ(nameless.name, "");
    EXPECT_EQ(nameless.description, "");
}

// Two gates in order: the active switch stops even a forced note, then the filter stops a 50 max
// hit points note unless it is forced. The list ends at two: the forced one and the unforced user
// note, which passes the filter by itself.
TEST_F(notes, nothing_is_taken_while_notes_are_inactive) {
    set_notes_active(false);
    record_note(note_record(nk_user_note, 0, 0, "lost"), true);
    EXPECT_TRUE(note_list.empty());
    set_notes_active(true);
    record_note(note_record(nk_max_hit_points, 50, 0));
    EXPECT_TRUE(note_list.empty());  // only when forced
    record_note(note_record(nk_max_hit_points, 50, 0), true);
    record_note(note_record(nk_user_note, 0, 0, "kept"));
    EXPECT_EQ(note_list.size(), 2u);
}

// Two rules apply. The hit points must be above zero and within the percentage of the maximum, so
// 5 of 100 passes at 5 percent and 6 does not, while a percentage of 0 turns these notes off. Then
// a recent note of the same kind can still hold the new one back.
TEST_F(notes, low_hit_points_pass_by_threshold_and_by_the_last_such_note) {
    current_options.note_hp_percent = 5;
    const struct {
        int hp, maximum, percent;
        bool passes;
    } thresholds[] = {{5, 100, 5, true}, {6, 100, 5, false}, {5, 100, 0, false}, {0, 100, 5, false},
                      {-3, 100, 5, false}, {19, 100, 20, true}};
    for (const auto& t : thresholds) {
        SCOPED_TRACE(t.hp);
        current_options.note_hp_percent = t.percent;
        EXPECT_EQ(is_noteworthy(note_record(nk_hit_points, t.hp, t.maximum, "orc")), t.passes);
    }

    current_options.note_hp_percent = 20;
    record_note(at_turn(note_record(nk_hit_points, 18, 100), 100));
    ASSERT_EQ(note_list.size(), 1u);
    // The last note has 18 hit points at turn 100. Four turns later a new one needs less than half
    // of that: 9 is exactly half and fails, 8 passes. At turn 105 the wait is over, and 17 passes
    // on the threshold alone.
    EXPECT_FALSE(is_noteworthy(at_turn(note_record(nk_hit_points, 9, 100), 104)));
    EXPECT_TRUE(is_noteworthy(at_turn(note_record(nk_hit_points, 8, 100), 104)));
    EXPECT_TRUE(is_noteworthy(at_turn(note_record(nk_hit_points, 17, 100), 105)));
}

TEST_F(notes, levels_entered_are_noted_once_and_only_where_it_matters) {
    // In the main dungeon the multiples of five and the last level count. Another branch counts at
    // its first level, and a special area such as the Abyss counts without regard to depth.
    const struct {
        packed_place place;
        bool passes;
    } places[] = {
        {pack_place(BRANCH_DUNGEON, 5, LEVEL_DUNGEON), true},
        {pack_place(BRANCH_DUNGEON, 10, LEVEL_DUNGEON), true},
        {pack_place(BRANCH_DUNGEON, 4, LEVEL_DUNGEON), false},
        {pack_place(BRANCH_DUNGEON, 27, LEVEL_DUNGEON), true},  // the last level
        {pack_place(BRANCH_LAIR, 1, LEVEL_DUNGEON), true},
        {pack_place(BRANCH_LAIR, 2, LEVEL_DUNGEON), false},
        {pack_place(0, 0, LEVEL_ABYSS), true},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.place);
        EXPECT_EQ(is_noteworthy(at_place(note_record(nk_level_entered, 0, 0), p.place)), p.passes);
    }
    // An ordinary level already in the list is not noted again, so two tries leave one note. A
    // labyrinth is exempt from that check, and its two tries bring the list to three.
    const note_record d5 = at_place(note_record(nk_level_entered, 0, 0), pack_place(0, 5, 0));
    record_note(d5);
    record_note(d5);
    EXPECT_EQ(note_list.size(), 1u);
    const note_record labyrinth =
        at_place(note_record(nk_level_entered, 0, 0), pack_place(0, 0, LEVEL_LABYRINTH));
    record_note(labyrinth);
    record_note(labyrinth);
    EXPECT_EQ(note_list.size(), 3u);
}

TEST_F(notes, spells_skills_and_god_powers_have_their_filters) {
    // The first level 5 spell is kept and becomes the mark to beat, so the second is dropped. With
    // note_all_spells on, the comparison is skipped and the same spell goes in.
    record_note(note_record(nk_spell_learned, 5, 0));
    record_note(note_record(nk_spell_learned, 5, 0));
    EXPECT_EQ(note_list.size(), 1u);  // a spell of no higher level
    current_options.note_all_spells = true;
    record_note(note_record(nk_spell_learned, 5, 0));
    EXPECT_EQ(note_list.size(), 2u);

    current_options.note_skill_levels = {5, 10};
    EXPECT_TRUE(is_noteworthy(note_record(nk_skill_level, 0, 10)));
    EXPECT_FALSE(is_noteworthy(note_record(nk_skill_level, 0, 7)));
    // This option passes a skill that is the player's single highest. Level 7 is not in the list
    // {5, 10}, so it passes on this rule while the other skill is at 6, and fails once that one
    // ties at 7.
    current_options.note_skill_max = true;
    you.skills[0] = 7;
    you.skills[1] = 6;
    EXPECT_TRUE(is_noteworthy(note_record(nk_skill_level, 0, 7)));
    you.skills[1] = 7;
    EXPECT_FALSE(is_noteworthy(note_record(nk_skill_level, 0, 7)));

    // Maps a god and a step to the position of the power gained there, counted from 0. For Okawaru
    // step 0 gives 0 and step 4 gives 1. A step without a power, a god without powers and a god
    // number out of range all give -1, which the filter treats as not worth a note.
    EXPECT_EQ(god_power_index(GOD_OKAWARU, 0), 0);
    EXPECT_EQ(god_power_index(GOD_OKAWARU, 1), -1);
    EXPECT_EQ(god_power_index(GOD_OKAWARU, 4), 1);
    EXPECT_EQ(god_power_index(GOD_XOM, 2), -1);
    EXPECT_EQ(god_power_index(99, 0), -1);
    EXPECT_FALSE(is_noteworthy(note_record(nk_god_power, GOD_OKAWARU, 1)));
    // Two spell notes are already in the list. The repeated Okawaru power is dropped, but the same
    // step for Makhleb is a different power, so the total is four.
    record_note(note_record(nk_god_power, GOD_OKAWARU, 4));
    record_note(note_record(nk_god_power, GOD_OKAWARU, 4));
    record_note(note_record(nk_god_power, GOD_MAKHLEB, 4));
    EXPECT_EQ(note_list.size(), 4u);
}

TEST_F(notes, descriptions_for_the_dump) {
    you.num_turns = 321;
    const note_record d3 = at_place(note_record(nk_level_entered, 0, 0), pack_place(0, 3, 0));
    // The three flags switch on the turn, the place and the text, in that order. The turn is
    // right-aligned in six columns, so 321 gets three leading spaces. With all flags off the
    // result is empty, without even the separators.
    EXPECT_EQ(note_description(d3, true, true, true), "   321 | D:3     | Entered Level 3 of the Dungeon");
    EXPECT_EQ(note_description(d3, false, false, false), "");
    EXPECT_EQ(note_description(d3, false, true, false), "| D:3     | ");

    current_options.user_note_prefix = ">> ";
    // The turn and place flags are off here, so these are the bare texts. The two numbers of a
    // note mean different things by kind: for a defeated monster a second number of 1 marks an
    // ally, and for Okawaru the step 4 is worded as "second" because its index is 1. The last row
    // uses a kind with no text of its own and must still give a printable line.
    const struct {
        note_record note;
        const char* text;
    } cases[] = {
        {note_record(nk_hit_points, 3, 40, "orc (8)"), "HP: 3/40 [orc (8)]"},
        {note_record(nk_max_hit_points, 50, 0), "Reached 50 max hit points"},
        {note_record(nk_magic_points, 2, 9), "Mana: 2/9"},
        {note_record(nk_experience_level, 4, 0, "HP: 1/2 MP: 3/4"), "Reached XP level 4. HP: 1/2 MP: 3/4"},
        {note_record(nk_god_gift, GOD_TROG, 0), "Received a gift from Trog"},
        {note_record(nk_god_power, GOD_OKAWARU, 4), "Acquired Okawaru's second power"},
        {note_record(nk_item_identified, 0, 0, "a wand", "of digging"), "Identified a wand (of digging)"},
        {note_record(nk_item_identified, 0, 0, "a wand"), "Identified a wand"},
        {note_record(nk_item_acquired, 0, 0, "the Orb"), "Got the Orb"},
        {note_record(nk_skill_level, 0, 8), "Reached skill 8 in Fighting"},
        {note_record(nk_monster_defeated, 1, 0, "an orc"), "Defeated an orc"},
        {note_record(nk_monster_defeated, 1, 1, "an orc"), "an orc (ally) was defeated"},
        {note_record(nk_monster_changed, 1, 0, "the shifter"), "the shifter changed form"},
        {note_record(nk_user_note, 0, 0, "mine"), ">> mine"},
        {note_record(nk_god_penance, GOD_ZIN, 0), "Was placed under penance by Zin"},
        {note_record(nk_death, 0, 0, "Slain by an orc"), "Slain by an orc"},
        {note_record(24, 0, 0), "Buggy note description: unknown note type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(note_description(c.note, false, false, true), c.text);
    }
}

TEST_F(notes, the_make_note_command_takes_a_line) {
    headless_console console(80, 24);
    set_notes_active(true);
    // The keys are queued before the call because make_user_note reads its line from the console;
    // the carriage return ends it.
    console.host.push_text("remember the altar\r");
    make_user_note();
    ASSERT_EQ(note_list.size(), 1u);
    EXPECT_EQ(note_list[0].kind, nk_user_note);
    EXPECT_EQ(note_list[0].name, "remember the altar");

    // An empty line and a line abandoned with Escape (character 27) both add nothing, so the count
    // stays at one from the first call.
    console.host.push_text("\r");
    make_user_note();
    console.host.push_text("gone");
    console.host.push_char(27);
    make_user_note();
    EXPECT_EQ(note_list.size(), 1u);
}

TEST_F(notes, the_notes_file_round_trips) {
    record_note(note_record(nk_user_note, 0, 0, "first", "with a description"));
    record_note(note_record(nk_god_gift, GOD_TROG, 0));
    record_note(note_record(nk_user_note, 0, 0, std::string(1200, 'n').c_str()));
    // Turn and place are set to values unlike the player's, so a loader that kept the
    // constructor's fresh stamps instead of the stored ones would be caught.
    note_list[1].turn = 77;
    note_list[1].place = pack_place(BRANCH_LAIR, 4, 0);
    const std::vector<note_record> saved = note_list;

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    save_notes(file);
    // Emptied so that the checks below can pass only on what comes out of the file.
    note_list.clear();
    std::rewind(file);
    set_notes_active(false);  // loading takes every note, whatever the state
    load_notes(file);
    ASSERT_EQ(note_list.size(), 3u);
    // The third note is left out of this loop because its name does not come back whole: 1200
    // characters go in and 1000 return, as checked afterwards.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(note_list[i].kind, saved[i].kind);
        EXPECT_EQ(note_list[i].first, saved[i].first);
        EXPECT_EQ(note_list[i].turn, saved[i].turn);
        EXPECT_EQ(note_list[i].place, saved[i].place);
        EXPECT_EQ(note_list[i].name, saved[i].name);
        EXPECT_EQ(note_list[i].description, saved[i].description);
    }
    EXPECT_EQ(note_list[2].name, std::string(1000, 'n'));

    // Overwrites the number at the head of the file and leaves the notes behind it intact. The
    // second rewind is needed as well, since a C stream must be repositioned between writing and
    // reading. A number the loader does not know gives an empty list and no exception, unlike a
    // file that is cut short.
    std::rewind(file);
    file_write_long(file, 1002);  // another version
    std::rewind(file);
    note_list.clear();
    load_notes(file);
    EXPECT_TRUE(note_list.empty());
    std::fclose(file);
}

TEST_F(notes, a_truncated_notes_file_fails_with_a_clear_error) {
    record_note(note_record(nk_user_note, 0, 0, "first"));
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    save_notes(file);
    // Taken right after the save, while the position is still at the end, so it equals the file's
    // length.
    const long size = std::ftell(file);
    // Each cut is shorter than the whole, starting with an empty file. Steps of three bytes make
    // the cuts fall inside stored values as well as between them.
    for (long cut = 0; cut < size; cut += 3) {
        SCOPED_TRACE(cut);
        std::FILE* part = std::tmpfile();
        // The source must go back to its start for each cut, or later parts would copy from where
        // the last one stopped.
        std::rewind(file);
        for (long i = 0; i < cut; ++i)
            std::fputc(std::fgetc(file), part);
        std::rewind(part);
        note_list.clear();
        EXPECT_THROW(load_notes(part), save_format_error);
        // The list must be empty even when the cut comes after readable data, so the loader may
        // not leave part of a note behind when it throws.
        EXPECT_TRUE(note_list.empty());  // a damaged file adds no notes
        std::fclose(part);
    }
    std::fclose(file);
}
