/*
 * Writes a player with bad spell numbers and bad spell letters through the save tag and reads it
 * back. The load must clean both tables, correct the spell count and print a message for what it
 * drops. A console stands behind the messages, and the history is emptied between write and read
 * so that the messages found come from the load.
 */
#include "save/game/player_tag.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../../support/printed_messages.h"
#include "../../support/global_reset.h"
#include "../../support/headless_console.h"
#include "magic/spell_table.h"
#include "ui/message_channel.h"
#include "world/player.h"

namespace {

class saved_spells : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        console.emplace(80, 24, headless_console::game);
        current_options.show_more_prompts = false;
    }
    // Undone in the reverse order of SetUp: the console goes before the globals are cleaned.
    void TearDown() override {
        console.reset();
        clean_globals::TearDown();
    }
    // Optional, so that it can be built after the base SetUp and destroyed before the base
    // TearDown instead of living as long as the fixture.
    std::optional<headless_console> console;
};

// A save whose spells came from outside: numbers without a record and letters bound to empty
// or impossible slots never reach the game.
TEST_F(saved_spells, unknown_spells_and_stray_letters_are_dropped_on_load) {
    init_spell_index();
    you.spells[0] = 5;    // Magic Dart
    you.spells[1] = 10;   // no record
    you.spells[2] = 230;  // past the table
    you.spells[3] = 104;  // no record
    you.spell_no = 4;
    you.spell_letter_table[0] = 0;
    // Letters b, c and f point at slots 1, 2 and 3, which look filled here but are emptied by the
    // load, so their bindings must go too. Only a, bound to slot 0, survives.
    you.spell_letter_table[1] = 1;
    you.spell_letter_table[2] = 2;
    you.spell_letter_table[3] = 7;   // an empty slot
    you.spell_letter_table[4] = 30;  // no such slot
    you.spell_letter_table[5] = 3;
    std::vector<unsigned char> bytes(20000);
    tag_cursor out(bytes);
    tag_write_player(out);

    messages.history.clear();
    tag_cursor in(bytes);
    tag_read_player(in, 0);
    EXPECT_EQ(you.spells[0], 5);
    for (int slot = 1; slot < MAX_KNOWN_SPELLS; ++slot)
        EXPECT_EQ(you.spells[slot], SPELL_NONE) << slot;
    // Counted anew from the spells kept: 4 was saved, 1 remains.
    EXPECT_EQ(you.spell_no, 1);
    EXPECT_EQ(you.spell_letter_table[0], 0);
    for (int letter = 1; letter <= 5; ++letter)
        EXPECT_EQ(you.spell_letter_table[letter], -1) << letter;
    EXPECT_EQ(printed_channel("Dropped unknown spell 10 from slot 1."), MSGCH_DIAGNOSTICS);
    EXPECT_TRUE(was_printed("Dropped unknown spell 230 from slot 2."));
    EXPECT_TRUE(was_printed("Dropped spell letter e, bound to slot 30."));
    EXPECT_TRUE(was_printed("Dropped spell letter d, bound to slot 7."));
}

}  // namespace
