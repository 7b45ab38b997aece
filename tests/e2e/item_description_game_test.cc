// A seeded game with a pack of items: the examine command and the look show each item's
// description and weight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/keys_when_asked.h"
#include "describe/item_description_text.h"
#include "game/input_cycle.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"

namespace {

// Checks what the game shows about an item, both through the examine command on a carried item and
// through the look on an item lying on the floor. A fixture pairs items with phrases expected in
// their description and puts them in the pack. The tests then feed typed keys to the main loop,
// collect the screen at each wait for a key and search those screens for the phrases and the
// weight. The expected weight, and the phrase for the plainer items, come from the same text
// functions that are included from the game, not from literals.
struct pack_item {
    item_record item;
    // What the description says of it, besides its weight.
    std::vector<std::string> says;
};

item_record stack_of(item_record item, int quantity) {
    item.quantity = static_cast<short>(quantity);
    return item;
}

item_record with_special(item_record item, int special) {
    item.special = special;
    return item;
}

// The first line of the item's own text, whatever its class's describer writes.
std::string first_line_of_class_text(const item_record& item) {
    // The text marks line breaks with '$', so this skips leading breaks and cuts at the next one.
    // A last line without a '$' still works, because substr clamps the oversized count. Trailing
    // spaces go, and the 40-character cap leaves a piece short enough to be looked for on one
    // screen line. A text made of nothing but '$' would make substr throw.
    const std::string body = item_description_text(item, true, true);
    const std::size_t start = body.find_first_not_of('$');
    const std::string line = body.substr(start, body.find('$', start) - start);
    return line.substr(0, line.find_last_not_of(' ') + 1).substr(0, 40);
}

std::string weight_of(const item_record& item) {
    std::string line;
    // The appended text carries one extra character on each side of the sentence, so the first and
    // last are dropped to leave, for example, "It weighs around 0.5 aum.".
    append_item_weight(line, item_unit_mass(item));
    return line.substr(1, line.size() - 2);
}

std::vector<pack_item> fixture_pack() {
    // Order matters here: the arrows must stay second, because the weight check at the end of the
    // pack test reads them from first_slot + 1.
    std::vector<pack_item> pack = {
        {with_special(make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {IFLAG_FULLY_KNOWN}), SPWPN_FLAMING),
         {"A sword with a long, straight blade.", "Damage rating: 10   Accuracy rating: +1",
          "It emits flame when wielded", "It falls into the 'long swords' category."}},
        {stack_of(make_item(ICLASS_MISSILE, MI_ARROW, {IFLAG_FULLY_KNOWN | ISFLAG_ELVEN}), 20),
         {"An arrow, to be shot with a bow.", "It is more effective in conjunction with elven launchers."}},
        {make_item(ICLASS_MISSILE, MI_THROWING_NET, {IFLAG_FULLY_KNOWN, -7}),
         {"A throwing net as used by gladiators. It looks heavily frayed."}},
        {make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {IFLAG_FULLY_KNOWN | IFLAG_UNRANDART, 7, 8, 8}),
         {"It inflicts extra damage upon your enemies.", "It makes you less stealthy.",
          "This ancient artefact cannot be changed by magic or mundane means."}},
    };
    // These four have no hand-written phrase; the first line of their own text stands in, so the
    // popup is compared with the describer's output.
    for (const item_record& other : {make_item(ICLASS_JEWELLERY, RING_PROTECTION, {IFLAG_FULLY_KNOWN, 2}),
                                     make_item(ICLASS_SCROLL, SCR_IDENTIFY), make_item(ICLASS_POTION, POT_HEALING),
                                     make_item(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR, {IFLAG_FULLY_KNOWN})})
        pack.push_back({other, {first_line_of_class_text(other)}});
    return pack;
}

// The screen of each wait for a key while the keys are typed, one main-loop cycle at a time.
std::vector<std::string> screens_while_typing(game_session& game, const std::string& keys) {
    std::vector<std::string> screens;
    keys_when_asked typing(game.host, keys, &screens);
    try {
        // The loop stops once the last key is taken. If a cycle asks for yet another key, the
        // exception ends the typing instead, and the screens gathered up to then are still
        // returned.
        while (typing.left() > 0)
            run_one_cycle();
    } catch (const headless_input_exhausted&) {
    }
    return screens;
}

bool shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

}  // namespace

TEST(item_description_game, the_popup_of_each_item_in_the_pack_shows_its_text_and_weight) {
    game_session game;
    const std::vector<pack_item> pack = fixture_pack();
    constexpr int first_slot = 10;
    for (std::size_t i = 0; i < pack.size(); ++i)
        put_in_pack(first_slot + static_cast<int>(i), pack[i].item);

    for (std::size_t i = 0; i < pack.size(); ++i) {
        const item_record& item = you.inventory[first_slot + static_cast<int>(i)];
        SCOPED_TRACE(item_description_text(item, true, false));
        // Slot 10 is 'k', so the eight items run from 'k' to 'r'. This arithmetic holds only for
        // slots below 26.
        const char letter = static_cast<char>('a' + first_slot + static_cast<int>(i));
        // The keys are 'v' to examine, the item's letter, and 'n' to refuse the inscription, so
        // the item is unchanged and the next round starts from the main screen.
        const std::vector<std::string> screens = screens_while_typing(game, std::string("v") + letter + "n");
        std::string popup;
        for (const std::string& screen : screens)
            if (shows(screen, "Do you wish to inscribe this item?"))
                popup = screen;
        ASSERT_FALSE(popup.empty()) << (screens.empty() ? "" : screens.back());
        // Searching backwards from position 0 can match only at the very start, so this demands
        // that the popup open with the item's letter.
        EXPECT_EQ(popup.rfind(std::string(1, letter) + " - ", 0), 0u) << popup;
        EXPECT_TRUE(shows(popup, weight_of(item))) << popup;
        for (const std::string& text : pack[i].says)
            EXPECT_TRUE(shows(popup, text)) << text << "\n" << popup;
        // "HP:" belongs to the main screen's status display; its absence shows that the popup has
        // replaced it.
        EXPECT_FALSE(shows(popup, "HP:")) << popup;
    }
    // The stack of arrows weighs as one arrow.
    EXPECT_EQ(weight_of(you.inventory[first_slot + 1]), "It weighs around 0.5 aum.");
}

// An item on the player's cell: the look's 'v' shows its description and asks nothing.
TEST(item_description_game, the_look_describes_the_item_under_the_cursor) {
    game_session game;
    ASSERT_TRUE(copy_item_to_grid(make_item(ICLASS_MISSILE, MI_THROWING_NET, {IFLAG_FULLY_KNOWN, 2}), you.grid_pos.x,
                                  you.grid_pos.y, 1, false));
    const std::vector<std::string> screens = screens_while_typing(game, "xv \x1b");
    ASSERT_GE(screens.size(), 3u);
    // Screens are numbered by the key they wait for: 0 takes 'x', 1 takes 'v', and 2 is the
    // description waiting for the space that closes it.
    const std::string& popup = screens[2];
    EXPECT_TRUE(shows(popup, "A throwing net as used by gladiators. The net looks brand-new!")) << popup;
    EXPECT_TRUE(shows(popup, "It weighs around 3.0 aum.")) << popup;
    EXPECT_FALSE(shows(popup, "inscribe")) << popup;
    EXPECT_TRUE(shows(screens.back(), "HP: 18/18")) << screens.back();
}
