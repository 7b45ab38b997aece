/*
 * Reads the tome of power many times and checks what comes of it through the printed messages, the
 * pack slot, hit points and clouds. The fixture puts a fresh tome in slot 0, and its read helper
 * queues the answer before running the real read command. Because results are told apart by
 * message, tests that repeat the reading clear the history first and restore the player between
 * rounds. The choice of spell by level is tested directly, without the fixture.
 */
#include "items/tome_of_power.h"

#include <gtest/gtest.h>

#include <string>

#include "../magic/spell_floor_level.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/scripted_targets.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/read_command.h"
#include "magic/spell_table.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "player/hit_points.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int tome_slot = 0;
constexpr const char* page_start = "The book opens to a page covered in ";
constexpr const char* reciting = "You find yourself reciting the magical words!";

// A tome in the pack of a sturdy reader on open floor in view, with no clouds about.
class tome_reading : public spell_floor_level {
protected:
    // The base level has to be set up before the spell index and the reader's hit points are
    // changed on top of it.
    void SetUp() override {
        spell_floor_level::SetUp();
        init_spell_index();
        // A maximum that survives the skill gains recomputing it.
        set_hit_points(5000, true);
    }
    // Writes a new book over whatever slot 0 holds, so each call gives a present, unidentified
    // tome even if the last one exploded.
    static item_record& tome() { return put_in_pack(tome_slot, make_item(ICLASS_BOOK, BOOK_DESTRUCTION)); }
    // Reads the tome as the read command does, answering its question; a spell's own prompts
    // find no keys and give up.
    void read(const std::string& answer) {
        // Only the answer to the tome's own question is queued. If a recited spell asks for more,
        // the input runs out and throws; the exception is swallowed here, and the messages and
        // changes made up to then remain for the test to inspect.
        host().push_text(answer);
        you.turn_is_over = false;
        try {
            read_book(tome_slot);
        } catch (const headless_input_exhausted&) {
        }
    }
};

// Both ends are flat: -1 and 0 give spell 5, and levels from 20 up give 6, so 25 and 31 lie past
// the last step. Neighbouring levels can share a spell, as 12 and 13 both give 17.
TEST(tome_of_power_spells, each_level_recites_its_spell) {
    struct row {
        int level, spell;
    };
    const row rows[] = {{-1, 5}, {0, 5},   {1, 27},  {2, 26},  {3, 30},  {4, 20},  {5, 114}, {6, 1},
                        {7, 79}, {8, 55},  {9, 53},  {10, 35}, {11, 54}, {12, 17}, {13, 17}, {14, 16},
                        {16, 16}, {17, 15}, {19, 15}, {20, 6},  {25, 6},  {31, 6}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.level);
        EXPECT_EQ(tome_spell_for_level(r.level), r.spell);
    }
}

TEST_F(tome_reading, declining_shows_the_page_and_uses_the_turn_but_keeps_the_tome_unknown) {
    const item_record& book = tome();
    read("N");
    ASSERT_TRUE(printed_starting_with(page_start));
    const std::string page = printed_messages().front();
    EXPECT_EQ(page.back(), '.');
    // Requires at least five characters after the fixed opening, the full stop included, so an
    // empty description would fail.
    EXPECT_GT(page.size(), std::string(page_start).size() + 4);
    EXPECT_FALSE(was_printed(reciting));
    EXPECT_FALSE(item_fully_identified(book));
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(tome_reading, a_silenced_reader_is_refused_without_a_turn) {
    you.duration[DURATION_SILENCE] = 10;
    tome();
    read("Y");
    // Being the only message, the refusal must come before the page is described.
    EXPECT_TRUE(only_message_is("This book does not work if you cannot read it aloud!"));
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(tome_reading, blurred_vision_spoils_the_page_by_its_level) {
    for (const int blur : {0, 3}) {
        SCOPED_TRACE(blur);
        you.mutation[MUT_BLURRY_VISION] = static_cast<unsigned char>(blur);
        int blurred = 0;
        for (int i = 0; i < 200; ++i) {
            const item_record& book = tome();
            // Without this, a message from an earlier reading would satisfy was_printed for the
            // current one.
            messages.history.clear();
            read("Y");
            const bool spoiled = was_printed("The page is too blurry for you to read.");
            // Exactly one of the two lines must appear: a page is either too blurry or recited,
            // never both and never neither.
            EXPECT_NE(spoiled, was_printed(reciting));
            EXPECT_TRUE(item_fully_identified(book));
            blurred += spoiled;
            clear_all_clouds();
            you.hp = you.hp_max;
        }
        if (blur == 0) {
            EXPECT_EQ(blurred, 0);
        } else {
            // At blur 3 about three readings in four should fail, which is 150 of 200, with 25
            // either way for chance.
            EXPECT_NEAR(blurred, 150, 25);
        }
    }
}

// Every outcome turns up over many readings; the tome vanishes only in an explosion, and the
// explosion comes whether it vanishes or not.
TEST_F(tome_reading, the_outcomes_clouds_fire_a_horror_or_a_spell) {
    int smoke = 0, fumes = 0, gas = 0, vanished = 0, kept_explosions = 0, horrors = 0, spells = 0;
    for (int i = 0; i < 400; ++i) {
        clear_all_clouds();
        // Monster records and the grid that points at them are cleared together; resetting one
        // alone would leave the two in disagreement.
        for (monsters& m : current_level.mons)
            m = monsters();
        current_level.monster_grid.init(NO_MONSTER);
        you.grid_pos = coord_def(55, 55);
        // The view is recomputed once the clouds and monsters are gone and the reader is back on
        // the starting cell.
        look();
        you.hp = you.hp_max;
        tome();
        messages.history.clear();
        scripted_target_prompts().clear();
        read("Y");
        ASSERT_TRUE(was_printed(reciting));
        const bool clouds = was_printed("A cloud of weird smoke pours from the book's pages!")
                            || was_printed("A cloud of choking fumes pours from the book's pages!")
                            || was_printed("A cloud of freezing gas pours from the book's pages!");
        smoke += was_printed("A cloud of weird smoke pours from the book's pages!");
        fumes += was_printed("A cloud of choking fumes pours from the book's pages!");
        gas += was_printed("A cloud of freezing gas pours from the book's pages!");
        const bool horror = was_printed("A horrible Thing appears!");
        if (horror) {
            EXPECT_TRUE(was_printed("It doesn't look too friendly."));
            ++horrors;
        }
        // Hit points were full before the reading, so any loss counts as burning; the conditions
        // below separate it from harm done by clouds or a horror.
        const bool burnt = you.hp < you.hp_max;
        if (was_printed("The book disappears in a mighty explosion!")) {
            ++vanished;
            EXPECT_TRUE(burnt);
            EXPECT_FALSE(item_record_in_use(you.inventory[tome_slot]));
        } else {
            EXPECT_TRUE(item_record_in_use(you.inventory[tome_slot]));
            // No message marks an explosion that spares the book, so it is inferred: the reader
            // was hurt, the tome is still there, and neither clouds nor a horror appeared.
            kept_explosions += burnt && !clouds && !horror;
        }
        // What is left after clouds, horrors and damage counts as a recited spell. More than half
        // of the 400 readings must end here.
        spells += !clouds && !horror && !burnt;
        if (clouds) {
            // The clouds must reach the reader's own cell, not just the cells around it.
            EXPECT_NE(current_level.cloud_grid(you.grid_pos), NO_CLOUD);
        }
    }
    EXPECT_GT(smoke, 0);
    EXPECT_GT(fumes, 0);
    EXPECT_GT(gas, 0);
    EXPECT_GT(horrors, 0);
    EXPECT_GT(vanished, 0);
    EXPECT_GT(kept_explosions, vanished);
    EXPECT_GT(spells, 200);
}

}  // namespace
