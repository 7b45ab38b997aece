#include "records/notes.h"

#include <gtest/gtest.h>

#include "core/place.h"
#include "player/player.h"

TEST(notes, a_note_is_stamped_with_the_turn_and_the_place) {
    you.num_turns = 1234;
    you.branch = 2;
    you.depth = 7;
    const note_record note(nk_item_identified, 0, 0, "a wand", "of digging");
    EXPECT_EQ(note.turn, 1234);
    EXPECT_EQ(note.place, current_packed_place());
    EXPECT_EQ(note.name, "a wand");
    EXPECT_EQ(note.description, "of digging");

    const note_record nameless(nk_item_identified, 0, 0, nullptr, nullptr);
    EXPECT_EQ(nameless.name, "");
    EXPECT_EQ(nameless.description, "");
    you.reset();
}
