// A whole game with the Singing Sword in hand: wielded by its key, it speaks its shipped lines
// over 500 turns with every placeholder filled, and falls silent once put away.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/quiet_level.h"
#include "../support/speech_entry_variants.h"
#include "items/artefact.h"
#include "items/item_name.h"
#include "items/noisy_weapon.h"
#include "items/special_wield.h"
#include "ui/message_state.h"
#include "world/player.h"

namespace {

// Scans up from slot 0 and returns the first whose quantity is 0, so slots 0 to 4 filled gives 5.
// The scan has no bound of its own: the pack must have an empty slot.
int free_pack_slot() {
    int slot = 0;
    while (you.inventory[slot].quantity > 0)
        ++slot;
    return slot;
}

// Every line the sword can say, as the player reads it.
std::set<std::string> singing_sword_lines(const std::string& name) {
    // A set, so variants that read alike once filled in count as one line.
    std::set<std::string> lines;
    for (const text_variant& variant : entry_variants(shipped_speech_text(), "singing sword").variants)
        lines.insert(weapon_line_from_text(variant.text, true, name).text);
    return lines;
}

TEST(talking_weapon_game, the_singing_sword_sings_its_lines_for_500_turns_and_stops_when_put_away) {
    game_session game(5);
    clear_monsters_and_traps();
    // Topped up again after each turn below, so that stray damage does not end the long run early.
    you.hp = you.hp_max = 30000;
    item_record sword;
    ASSERT_TRUE(make_fixed_artefact_weapon(sword, false, SPWPN_SINGING_SWORD));
    sword.quantity = 1;
    const int slot = free_pack_slot();
    const char letter = static_cast<char>(put_in_pack(slot, sword).pack_letter);

    game.type(std::string("w") + letter);
    ASSERT_EQ(you.equipment[EQ_WEAPON], slot);
    EXPECT_EQ(you.special_wield, SPECIAL_WIELD_SINGING_SWORD);
    // Unknown until it speaks up.
    EXPECT_TRUE(was_printed("The golden long sword says, \"Hi! I'm the Singing Sword!\""));

    const std::set<std::string> lines = singing_sword_lines(item_display_name(you.inventory[slot], DESC_BASENAME));
    // Too small a set would weaken both later checks; an empty one would let the silence check
    // pass without testing anything.
    ASSERT_GE(lines.size(), 15u);
    std::set<std::string> heard;
    for (int turn = 0; turn < 500; ++turn) {
        messages.history.clear();
        game.type("s");
        for (const std::string& text : printed_messages()) {
            EXPECT_EQ(text.find('@'), std::string::npos) << text;
            EXPECT_EQ(text.find("BUG"), std::string::npos) << text;
            // Only a message equal to a whole line counts; other messages of the turn are passed
            // over.
            if (lines.count(text))
                heard.insert(text);
        }
        you.hp = 30000;
    }
    // Shows that the rest keys really spent turns and were not swallowed by a prompt.
    EXPECT_GE(you.num_turns, 500);
    // Counts distinct lines: one line repeated 500 times would give 1.
    EXPECT_GE(heard.size(), 5u);

    game.type("w-");
    EXPECT_EQ(you.special_wield, SPECIAL_WIELD_NONE);
    // Drops what was said while the sword was still in hand, so that only messages from the turns
    // after it are checked.
    messages.history.clear();
    for (int turn = 0; turn < 200; ++turn)
        game.type("s");
    for (const std::string& text : printed_messages())
        EXPECT_EQ(lines.count(text), 0u) << text;
}

}  // namespace
