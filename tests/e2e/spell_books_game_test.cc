// A seeded game in which a caster memorises a spell from a book with M over a few turns and
// then finds it among its spells.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/keys_when_asked.h"
#include "../support/printed_messages.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/pack_items.h"
#include "names/skill_names.h"
#include "player/player_helpers.h"
#include "world/player.h"

namespace {

constexpr int throw_flame = 26;

class spell_books_game : public testing::Test {
protected:
    game_session game;

    void SetUp() override {
        you.intel = you.max_intel = 16;
        you.experience_level = 2;
        you.skills[SKILL_SPELLCASTING] = 2;
        you.skills[SKILL_CONJURATIONS] = 4;
        you.skills[SKILL_FIRE_MAGIC] = 4;
        const item_record book = make_item(ICLASS_BOOK, BOOK_FLAMES, {.flags = IFLAG_KIND_KNOWN});
        slot = find_free_pack_slot(book);
        ASSERT_GE(slot, 0);
        put_in_pack(slot, book);
    }
    // Types each key only when the game waits for one, as a player would.
    void type_when_asked(const std::string& keys) {
        keys_when_asked typing(game.host, keys);
        try {
            while (typing.left() > 0)
                run_one_cycle();
        } catch (const headless_input_exhausted&) {
        }
    }

    int slot = -1;
};

TEST_F(spell_books_game, a_caster_memorises_throw_flame_over_two_turns_and_lists_it) {
    const std::string book_letter(1, static_cast<char>('a' + slot));
    const int turns_before = you.num_turns;
    type_when_asked("M" + book_letter + "by");
    EXPECT_TRUE(was_printed("You start memorising the spell.")) << game.screen();
    game.finish_activities();
    EXPECT_TRUE(printed_in_order({"Memorise Throw Flame?", "You start memorising the spell.",
                                  "You continue memorising.", "You finish memorising."}))
        << game.screen();
    EXPECT_TRUE(player_knows_spell(throw_flame));
    EXPECT_GE(you.num_turns - turns_before, 2);
    game.type("I");
    EXPECT_NE(game.screen().find("Throw Flame"), std::string::npos) << game.screen();
}

}  // namespace
