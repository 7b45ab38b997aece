// A whole game in which a character casts Statue Form: the armour falls away, the form counts
// down with its warning and ends, and the body is as it was.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "magic/spell_letters.h"
#include "names/skill_names.h"
#include "player/transformation_type.h"

namespace {

// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 4;
constexpr int statue_form_spell = 153;

// Compares only the tail of each kept line, so the words before the fragment may vary. The size
// test comes first because the subtraction is unsigned and would wrap round for a line shorter
// than the fragment.
bool printed_ending(const std::string& text) {
    for (const std::string& line : printed_messages())
        if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0)
            return true;
    return false;
}

}  // namespace

TEST(transformation_game, a_statue_sheds_its_armour_counts_down_and_turns_back_to_flesh) {
    game_session game(open_start_seed);
    put_in_pack(0, make_item(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR, {.flags = IFLAG_FULLY_KNOWN}));
    // Equipment slots hold a pack index, with -1 for nothing worn, so 0 here means the leather
    // armour in pack slot 0.
    you.equipment[EQ_BODY_ARMOUR] = 0;
    put_in_pack(1, make_item(ICLASS_ARMOUR, ARM_HELMET, {.flags = IFLAG_FULLY_KNOWN}));
    you.equipment[EQ_HELMET] = 1;
    you.intel = you.max_intel = 25;
    you.skills[SKILL_SPELLCASTING] = 20;
    you.skills[SKILL_TRANSMIGRATION] = 20;
    you.skills[SKILL_EARTH_MAGIC] = 20;
    you.magic_points = you.max_magic_points = 40;
    ASSERT_TRUE(add_known_spell(statue_form_spell));
    // Taken before the cast, so that both the gain of 2 as a statue and the return to normal are
    // measured against it.
    const int strength = you.strength;

    // One cast need not succeed, so up to ten are tried, with the magic refilled before each. The
    // loop stops at the first change of form, so the spell is not cast again on a statue.
    for (int cast = 0; cast < 10 && you.attribute[ATTR_TRANSFORMATION] == TRAN_NONE; ++cast) {
        you.magic_points = you.max_magic_points;
        game.type("Za");
    }
    ASSERT_EQ(you.attribute[ATTR_TRANSFORMATION], TRAN_STATUE) << game.screen();
    EXPECT_TRUE(was_printed("You turn into a living statue of rough stone.")) << game.screen();
    EXPECT_TRUE(printed_ending(" leather armour falls away.")) << game.screen();
    EXPECT_EQ(you.equipment[EQ_BODY_ARMOUR], -1);
    EXPECT_EQ(you.equipment[EQ_HELMET], 1);  // a statue keeps its helmet
    EXPECT_EQ(you.glyph, '8');
    EXPECT_EQ(you.strength, strength + 2);

    // Filled to the maximum that holds during the form. Should that maximum fall when the form
    // ends, the last check catches hit points left above it.
    you.hp = you.hp_max;
    // The bound turns a form that does not end into a failed check below instead of an endless
    // loop.
    for (int turn = 0; turn < 200 && you.attribute[ATTR_TRANSFORMATION] == TRAN_STATUE; ++turn)
        game.type("s");
    EXPECT_EQ(you.attribute[ATTR_TRANSFORMATION], TRAN_NONE) << game.screen();
    EXPECT_TRUE(printed_in_order({"Your transformation is almost over.", "You revert to your normal fleshy form."}))
        << game.screen();
    EXPECT_EQ(you.glyph, '@');
    EXPECT_EQ(you.strength, strength);
    EXPECT_LE(you.hp, you.hp_max);
}
