/*
 * Runs read_book on a manual in pack slot 0 and checks what one read, or a run of reads, leaves in
 * the messages, the item and the player. manual() puts the book in the slot, and read() queues the
 * answer to the question and clears the turn flag before it runs the command. The constructor sets
 * the experience and empties the message history, so a test that needs other values changes them
 * before it calls read().
 */
#include "items/manuals.h"

#include <gtest/gtest.h>

#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/read_command.h"
#include "names/skill_names.h"
#include "pack_fixture.h"
#include "world/player.h"

namespace {

constexpr int manual_slot = 0;

class manual_reading : public pack_fixture {
protected:
    manual_reading() {
        current_options.show_more_prompts = false;
        you.exp_available = 20000;
        messages.history.clear();
    }
    item_record& manual(int skill, int quantity = 1) {
        // A manual's plus holds the skill it teaches, so the book's title and the trained skill
        // both follow from this one number.
        item_record& item = carry(manual_slot, loose_item(ICLASS_BOOK, BOOK_MANUAL, {.plus = skill}));
        item.quantity = static_cast<short>(quantity);
        return item;
    }
    // Reads the manual in slot a as the read command does, answering the question.
    void read(const std::string& answer) {
        keys(answer);
        you.turn_is_over = false;
        run([] { read_book(manual_slot); });
    }
};

TEST_F(manual_reading, a_read_manual_trains_its_skill_from_unspent_experience) {
    const item_record& book = manual(SKILL_FIGHTING);
    read("Y");
    EXPECT_TRUE(printed_in_order({"This is a manual of Fighting!", "You read about Fighting."}));
    EXPECT_TRUE(item_fully_identified(book));
    EXPECT_GT(you.skill_points[SKILL_FIGHTING], 0u);
    EXPECT_LT(you.exp_available, 20000);
    EXPECT_TRUE(was_printed("The book looks somewhat more worn.") || was_printed("The book crumbles into dust."));
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(manual_reading, declining_still_names_the_book_and_uses_the_turn) {
    const item_record& book = manual(SKILL_EVOCATIONS);
    read("N");
    EXPECT_TRUE(was_printed("This is a manual of Evocations!"));
    EXPECT_FALSE(was_printed("You read about Evocations."));
    EXPECT_TRUE(item_fully_identified(book));
    EXPECT_EQ(you.skill_points[SKILL_EVOCATIONS], 0u);
    EXPECT_EQ(you.exp_available, 20000);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(manual_reading, without_experience_nothing_is_learned) {
    you.exp_available = 0;
    manual(SKILL_STEALTH);
    read("Y");
    EXPECT_TRUE(was_printed("You read about Stealth."));
    EXPECT_EQ(you.skill_points[SKILL_STEALTH], 0u);
}

// About one read in ten wears the manual away, one copy of the stack at a time.
TEST_F(manual_reading, the_book_sometimes_crumbles_and_the_stack_shrinks) {
    const item_record& books = manual(SKILL_FIGHTING, 200);
    int crumbled = 0;
    for (int i = 0; i < 150; ++i) {
        // Cleared before each read, or a crumble from an earlier pass would be counted again.
        messages.history.clear();
        you.exp_available = 0;
        read("Y");
        crumbled += was_printed("The book crumbles into dust.");
    }
    // The stack has more copies than there are reads, so the slot cannot run empty during the
    // loop.
    EXPECT_EQ(books.quantity, 200 - crumbled);
    // At one in ten, 150 reads crumble about 15 books; the limits leave room for chance on both
    // sides.
    EXPECT_GE(crumbled, 5);
    EXPECT_LE(crumbled, 30);
}

}  // namespace
