/*
 * Follows items from raw records through the menu loader to the lines, sort order, title and keys
 * a player meets. The fixture puts the global options, the pack, the equipment and the
 * identification table into a known state, because the loader, the sort keys and the line texts
 * all read them. Most tests fill floor or pack records, load pointers to them into a menu and
 * check the resulting entries by index, where headings count as entries too. The last ones drive
 * the menu with keys, first directly and then through a shown screen.
 */
#include "ui/inv_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "items/identification.h"
#include "items/inventory_lists.h"
#include "items/item_kinds.h"
#include "menu_screen.h"
#include "options/option_value_records.h"
#include "world/player.h"
#include "names/species.h"

namespace {

// The position 20, 30 is what makes the record a floor item here; pack_item overwrites it with -1,
// -1. Everything not set keeps the default of a fresh item_record, so tests add flags, special or
// link themselves afterwards.
item_record floor_item(item_class_type cls, int kind, int quantity = 1) {
    item_record item;
    item.item_class = cls;
    item.kind = static_cast<unsigned char>(kind);
    item.quantity = static_cast<short>(quantity);
    item.x = 20;
    item.y = 30;
    return item;
}

// Puts a copy into the pack slot and answers it.
item_record& pack_item(int slot, item_class_type cls, int kind, int quantity = 1) {
    // The result refers to the global pack, so later changes to it are seen by any entry that
    // points at the slot. The link must equal the slot: it gives the menu letter (slot 4 becomes
    // 'e') and is what the equipment table is compared with.
    item_record& item = you.inventory[slot];
    item = floor_item(cls, kind, quantity);
    item.x = -1;
    item.y = -1;
    item.link = static_cast<short>(slot);
    return item;
}

// The text of every menu line as the menu shows it, headings included.
std::vector<std::string> lines(const Menu& menu) {
    std::vector<std::string> out;
    for (const MenuEntry* entry : menu.items)
        out.push_back(entry->get_text());
    return out;
}

// Index 0 is normally the first heading, so the first item is at 1. The cast gives null for a
// heading, and at() throws when the index is past the end.
const InvEntry* item_line(const Menu& menu, int index) {
    return dynamic_cast<const InvEntry*>(menu.items.at(index));
}

// A headless screen, default options and an empty pack for every test.
class inventory_menus : public testing::Test {
protected:
    // The species is saved while the fixture is constructed, before SetUp changes it to human. The
    // other player fields used here are not saved; TearDown gives them fixed empty values.
    menu_screen screen;
    int saved_species = you.species;

    void SetUp() override {
        reset_options(current_options);
        current_options.easy_exit_menu = false;
        clear_item_id_table();
        for (item_record& item : you.inventory)
            item.reset();
        // Equipment entries hold pack slots, so -1 has to stand for nothing worn; 0 would mean
        // that the item in slot 0 is in use.
        you.equipment.init(-1);
        you.species = SPECIES_HUMAN;
    }
    void TearDown() override {
        clear_item_id_table();
        for (item_record& item : you.inventory)
            item.reset();
        you.equipment.init(-1);
        you.burden = 0;
        you.strength = 0;
        you.species = saved_species;
    }

    // Inventory menus sort every group by the given keys.
    void sort_inventory_by(std::vector<item_comparison> keys, int threshold = 0) {
        // Replaces all sort conditions with a single one that applies to MENU_INVENTORY menus. The
        // threshold is the group size from which sorting starts, so the default 0 sorts groups of
        // every size. The keys are tried in the order given.
        current_options.sort_menus.clear();
        menu_sort_condition condition;
        condition.menu_type = MENU_INVENTORY;
        condition.sort = threshold;
        condition.comparators = std::move(keys);
        current_options.sort_menus.push_back(condition);
    }
};

}  // namespace

// The records are deliberately out of display order: potion, dagger, gold, arrows, club. Loaded,
// they become nine entries: heading, dagger, club, heading, arrows, heading, potion, heading,
// gold. That is why the arrows are looked up at 4 and the gold at 8.
TEST_F(inventory_menus, floor_items_are_grouped_by_class_and_lettered_in_display_order) {
    std::vector<item_record> floor = {
        floor_item(ICLASS_POTION, POT_HEALING),  floor_item(ICLASS_WEAPON, WPN_DAGGER),
        floor_item(ICLASS_GOLD, 0, 30),          floor_item(ICLASS_MISSILE, MI_ARROW, 12),
        floor_item(ICLASS_WEAPON, WPN_CLUB),
    };
    // The entries point into the floor vector rather than at copies, as the address checks below
    // show, so the vector must not grow or go away while the menu is used.
    InvMenu menu;
    load_items_into_menu(menu, items_as_pointers(floor));

    const std::vector<std::string> expected_headings = {"Hand Weapons", "Missiles", "Potions", "Gold"};
    std::vector<std::string> headings;
    std::string letters;
    for (const MenuEntry* entry : menu.items) {
        // Headings take no letter, so the letters run on from one group to the next: a and b for
        // the weapons, c for the arrows, d for the potion, e for the gold.
        if (entry->level == MEL_SUBTITLE) {
            headings.push_back(entry->text);
            EXPECT_EQ(entry->colour, 1);
            EXPECT_TRUE(entry->hotkeys.empty());
        } else {
            letters += static_cast<char>(entry->hotkeys.front());
        }
    }
    EXPECT_EQ(headings, expected_headings);
    EXPECT_EQ(letters, "abcde");
    EXPECT_EQ(item_line(menu, 1)->item, &floor[1]);
    EXPECT_EQ(item_line(menu, 2)->item, &floor[4]);
    EXPECT_EQ(item_line(menu, 1)->data, static_cast<const void*>(&floor[1]));

    // Gold on the floor keeps its class key after the loader's letter.
    const InvEntry* gold = item_line(menu, 8);
    EXPECT_EQ(gold->hotkeys, (std::vector<int>{'e', '$'}));
    EXPECT_EQ(gold->quantity, 30);
    EXPECT_EQ(item_line(menu, 4)->quantity, 12);
    // Five items fit into one run of letters and leave the page size without a limit of its own;
    // sixty items, tested below, set it to 52.
    EXPECT_EQ(menu.max_page_size, 0);
}

// The entries are built directly, without the loader, so the first hotkey is still the blank
// placeholder that the loader replaces by a letter. The class keys follow it. Jewellery depends on
// the kind, '=' for a ring and '"' for an amulet; books and staves have two keys each, and an orb
// has none.
TEST_F(inventory_menus, class_keys_select_every_item_of_the_class) {
    struct key_case {
        item_class_type cls;
        int kind;
        std::vector<int> keys;
    };
    const key_case cases[] = {
        {ICLASS_WEAPON, WPN_CLUB, {')'}},        {ICLASS_MISSILE, MI_DART, {'('}},
        {ICLASS_ARMOUR, ARM_ROBE, {'['}},        {ICLASS_WAND, WAND_FLAME, {'/'}},
        {ICLASS_FOOD, FOOD_PEAR, {'%'}},         {ICLASS_SCROLL, SCR_NOISE, {'?'}},
        {ICLASS_JEWELLERY, RING_HUNGER, {'='}},  {ICLASS_JEWELLERY, AMU_RAGE, {'"'}},
        {ICLASS_POTION, POT_WATER, {'!'}},       {ICLASS_BOOK, BOOK_FIRE, {'+', ':'}},
        {ICLASS_STAFF, STAFF_FIRE, {'\\', '|'}}, {ICLASS_ORB, 0, {}},
        {ICLASS_MISC, MISC_BOX_OF_BEASTS, {'}'}}, {ICLASS_CORPSE, 0, {'&'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(item_class_title(c.cls, true));
        const item_record item = floor_item(c.cls, c.kind);
        const InvEntry entry(item);
        std::vector<int> expected = {' '};
        expected.insert(expected.end(), c.keys.begin(), c.keys.end());
        EXPECT_EQ(entry.hotkeys, expected);
    }
}

// The letter comes from the pack slot and not from the place in the menu: the dagger in slot 4 is
// shown first but stays 'e', and the potions in slot 0 stay 'a'. Gold is the exception: it sits in
// slot 7, yet takes the letter 'a' from the loader's own count, which the pack items have not
// advanced.
TEST_F(inventory_menus, pack_items_keep_their_letters) {
    pack_item(4, ICLASS_WEAPON, WPN_DAGGER);
    pack_item(0, ICLASS_POTION, POT_HEALING, 2);
    pack_item(7, ICLASS_GOLD, 0, 5);
    InvMenu menu;
    load_items_into_menu(menu, {&you.inventory[0], &you.inventory[4], &you.inventory[7]});
    // Three groups with one item each give six entries. The check is fatal because the lookups
    // below rely on this layout.
    ASSERT_EQ(menu.items.size(), 6u);
    EXPECT_EQ(item_line(menu, 1)->hotkeys.front(), 'e');
    EXPECT_EQ(item_line(menu, 3)->hotkeys.front(), 'a');
    // Gold in the pack is given the loader's first letter.
    EXPECT_EQ(item_line(menu, 5)->hotkeys.front(), 'a');
    // The pack line loses its letter and " - ".
    const std::string dagger = item_line(menu, 1)->text;
    EXPECT_EQ(dagger.find("e - "), std::string::npos) << dagger;
    EXPECT_NE(dagger.find("dagger"), std::string::npos) << dagger;
}

TEST_F(inventory_menus, sixty_floor_items_wrap_their_letters_and_pages_hold_52_lines) {
    // All sixty stones form one group, so there is a single heading at 0 and the loop over the
    // letters starts at 1. After a to z and A to Z the 53rd stone starts again at 'a' and the 60th
    // gets 'h'. With at most 52 lines on a page, letters that run in sequence cannot repeat within
    // it.
    std::vector<item_record> floor(60, floor_item(ICLASS_MISSILE, MI_STONE));
    InvMenu menu;
    load_items_into_menu(menu, items_as_pointers(floor));
    std::string letters;
    for (std::size_t i = 1; i < menu.items.size(); ++i)
        letters += static_cast<char>(menu.items[i]->hotkeys.front());
    EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgh");
    EXPECT_EQ(menu.max_page_size, 52);
}

// The mark between letter and text tells how much of the stack is picked: '-' for none, '#' for a
// part (5 of 20) and '+' for the whole quantity (20 of 20).
TEST_F(inventory_menus, line_marks_and_the_weight_column) {
    item_record arrows = floor_item(ICLASS_MISSILE, MI_ARROW, 20);
    InvEntry entry(arrows);
    // No loader has run, so the blank first hotkey is given a letter by hand; the line shows
    // whichever key stands first.
    entry.hotkeys.front() = 'c';
    EXPECT_EQ(entry.get_text(), " c - " + entry.text);
    entry.selected_quantity = 5;
    EXPECT_EQ(entry.get_text(), " c # " + entry.text);
    entry.selected_quantity = 20;
    EXPECT_EQ(entry.get_text(), " c + " + entry.text);

    // With weights on, the same entry gets a right-aligned column: 20 times 5 tenths is 100
    // tenths, shown as 10.0. The text is padded so that the line ends at 79 characters, and its
    // left part stays as it was.
    current_options.show_inventory_weights = true;
    const std::string line = entry.get_text();
    // 20 arrows of 5 tenths each, ending one column before the right edge.
    EXPECT_EQ(line.size(), 79u);
    EXPECT_EQ(line.substr(line.size() - 10), "(10.0 aum)");
    EXPECT_EQ(line.substr(0, 5 + entry.text.size()), " c + " + entry.text);

    // A text too long for the padding is not cut. The weight follows it directly without a space,
    // and the line grows past the usual width.
    entry.text = std::string(90, 'x');
    EXPECT_EQ(entry.get_text(), " c + " + entry.text + "(10.0 aum)");
}

TEST_F(inventory_menus, a_reversed_quantity_key_puts_the_largest_stacks_first) {
    // The true flag reverses the key, so the stack of 5 comes before 3 and 1.
    sort_inventory_by({item_comparison(compare_inv_qty, true)});
    pack_item(0, ICLASS_POTION, POT_HEALING, 1);
    pack_item(1, ICLASS_POTION, POT_SPEED, 5);
    pack_item(2, ICLASS_POTION, POT_MIGHT, 3);
    pack_item(3, ICLASS_WEAPON, WPN_DAGGER, 1);
    InvMenu menu;
    load_items_into_menu(menu, {&you.inventory[0], &you.inventory[1], &you.inventory[2],
                                &you.inventory[3]});
    // Headings are noted as -1 to show that sorting stays inside a group: the single dagger keeps
    // its place ahead of the potions although its quantity is no larger than theirs.
    std::vector<int> order;
    for (const MenuEntry* entry : menu.items)
        order.push_back(entry->level == MEL_ITEM ? entry->quantity : -1);
    EXPECT_EQ(order, (std::vector<int>{-1, 1, -1, 5, 3, 1}));
}

TEST_F(inventory_menus, groups_below_the_threshold_keep_their_order) {
    // The two groups lie on either side of the threshold. Four darts stacks are too few and keep
    // their order 1, 2, 3, 4; five stacks of water, with quantities 4 to 8, are just enough and
    // come out as 8 down to 4. The darts would read 4, 3, 2, 1 if the comparison were made against
    // the size of the whole menu.
    sort_inventory_by({item_comparison(compare_inv_qty, true)}, 5);
    for (int slot = 0; slot < 4; ++slot)
        pack_item(slot, ICLASS_MISSILE, MI_DART, slot + 1);
    for (int slot = 4; slot < 9; ++slot)
        pack_item(slot, ICLASS_POTION, POT_WATER, slot);
    std::vector<const item_record*> items;
    for (int slot = 0; slot < 9; ++slot)
        items.push_back(&you.inventory[slot]);
    InvMenu menu;
    load_items_into_menu(menu, items);
    std::vector<int> order;
    for (const MenuEntry* entry : menu.items)
        if (entry->level == MEL_ITEM)
            order.push_back(entry->quantity);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 8, 7, 6, 5, 4}));

    // Another menu type finds no condition and sorts nothing.
    InvMenu drop;
    // The condition is looked up by menu type, so the one stored for inventory menus does not
    // match here. For a match the result points into the options themselves and stays valid only
    // as long as sort_menus is not changed.
    drop.set_type(MENU_DROP);
    EXPECT_EQ(find_menu_sort_spec(drop), nullptr);
    EXPECT_EQ(find_menu_sort_spec(menu), &current_options.sort_menus[0]);
}

TEST_F(inventory_menus, equipped_items_first_then_base_names_computed_once) {
    // The whip in slot 2 goes first because it is wielded. Mace and spear tie on the equipped key,
    // so the base name decides between them and reverses their slot order.
    sort_inventory_by({item_comparison(compare_inv_equipped, false),
                       item_comparison(compare_inv_basename, false)});
    pack_item(0, ICLASS_WEAPON, WPN_SPEAR);
    pack_item(1, ICLASS_WEAPON, WPN_MACE);
    pack_item(2, ICLASS_WEAPON, WPN_WHIP);
    you.equipment[EQ_WEAPON] = 2;
    InvMenu menu;
    load_items_into_menu(menu, {&you.inventory[0], &you.inventory[1], &you.inventory[2]});
    ASSERT_EQ(menu.items.size(), 4u);
    EXPECT_EQ(item_line(menu, 1)->item, &you.inventory[2]);
    EXPECT_EQ(item_line(menu, 2)->item, &you.inventory[1]);
    EXPECT_EQ(item_line(menu, 3)->item, &you.inventory[0]);
    // Sorting fills the base name cache of the entries it compares by that key. No key asks for
    // the qualified name, so that cache stays empty.
    EXPECT_EQ(item_line(menu, 2)->base_name_cache, "mace");
    EXPECT_EQ(item_line(menu, 3)->base_name_cache, "spear");
    EXPECT_TRUE(item_line(menu, 1)->qualified_name_cache.empty());

    // A filled cache is what the key answers, even when the item changed since.
    you.inventory[1].kind = WPN_DAGGER;
    EXPECT_EQ(inv_entry_base_name(item_line(menu, 2)), "mace");
}

TEST_F(inventory_menus, sort_key_values) {
    // Chunks get a number that depends on their rot and on who eats them. For a human 50 gives 51,
    // that is rot plus one, while 150 gives -150 and 100 gives -200, that is rot minus 300. For a
    // troll or a ghoul the second form holds below 100 as well: 50 gives -250 and 99 gives -201.
    // In ascending order the lowest numbers come first.
    item_record chunk = floor_item(ICLASS_FOOD, FOOD_CHUNK);
    struct freshness_case {
        int rot;
        int species;
        int value;
    };
    const freshness_case fresh[] = {
        {150, SPECIES_HUMAN, -150}, {50, SPECIES_HUMAN, 51}, {50, SPECIES_TROLL, -250},
        {0, SPECIES_HUMAN, 1},      {99, SPECIES_GHOUL, -201}, {100, SPECIES_HUMAN, -200},
    };
    for (const auto& c : fresh) {
        SCOPED_TRACE(testing::Message() << c.rot << " for species " << c.species);
        // The key reads the species from the global player, so it must be set before the key is
        // computed; it goes back to human after the loop for the checks that follow.
        you.species = c.species;
        chunk.special = c.rot;
        const InvEntry entry(chunk);
        EXPECT_EQ(inv_entry_freshness(&entry), c.value);
    }
    you.species = SPECIES_HUMAN;
    // The same rot value on food that is not a chunk is ignored and gives 0.
    item_record pear = floor_item(ICLASS_FOOD, FOOD_PEAR);
    pear.special = 150;
    const InvEntry pear_entry(pear);
    EXPECT_EQ(inv_entry_freshness(&pear_entry), 0);

    item_record branded = floor_item(ICLASS_WEAPON, WPN_MACE);
    branded.special = SPWPN_FLAMING;
    item_record cursed = floor_item(ICLASS_ARMOUR, ARM_CLOAK);
    cursed.flags = IFLAG_CURSED;
    item_record runed = floor_item(ICLASS_ARMOUR, ARM_ROBE);
    runed.flags = ISFLAG_RUNED;
    item_record fixed = floor_item(ICLASS_WEAPON, WPN_LONG_SWORD);
    fixed.special = 181;

    // Each item appears once as the player first sees it and once with the flag that reveals it. A
    // hidden property must not leak through the sort keys: an unknown brand is no ego and an
    // unknown curse counts as 0. An unidentified runed item or artefact is only glowing, and stops
    // being so once its kind is known.
    struct key_case {
        const char* name;
        item_record item;
        unsigned extra_flags;
        bool ego, art, glowing;
        int cursed;
    };
    const key_case keys[] = {
        {"unknown brand", branded, 0, false, false, false, 0},
        {"known brand", branded, IFLAG_KIND_KNOWN, true, false, false, 0},
        {"unknown curse", cursed, 0, false, false, false, 0},
        {"known curse", cursed, IFLAG_CURSE_KNOWN, false, false, false, 1},
        {"runed", runed, 0, false, false, true, 0},
        {"runed and known", runed, IFLAG_KIND_KNOWN, false, false, false, 0},
        {"unknown artefact", fixed, 0, false, false, true, 0},
        {"known artefact", fixed, IFLAG_KIND_KNOWN, false, true, false, 0},
    };
    for (const auto& c : keys) {
        SCOPED_TRACE(c.name);
        // The row is const, so the revealing flag is added to a copy. The copy has to outlive the
        // entry, which keeps a pointer to it.
        item_record item = c.item;
        item.flags |= c.extra_flags;
        const InvEntry entry(item);
        EXPECT_EQ(inv_entry_known_ego(&entry), c.ego);
        // The negated keys are exact mirrors, 0 where the plain key is true and 1 where it is
        // false.
        EXPECT_EQ(inv_entry_not_known_ego(&entry), c.ego ? 0 : 1);
        EXPECT_EQ(inv_entry_known_artefact(&entry), c.art);
        EXPECT_EQ(inv_entry_not_known_artefact(&entry), c.art ? 0 : 1);
        EXPECT_EQ(inv_entry_glowing(&entry), c.glowing);
        EXPECT_EQ(inv_entry_not_glowing(&entry), c.glowing ? 0 : 1);
        EXPECT_EQ(inv_entry_known_cursed(&entry), c.cursed);
    }

    // Lying in the pack is not enough to count as equipped: the answer turns true only when the
    // equipment table names slot 3. The existing entry sees this at once, since the key looks at
    // the table on every call.
    item_record& worn = pack_item(3, ICLASS_ARMOUR, ARM_CLOAK);
    const InvEntry worn_entry(worn);
    EXPECT_FALSE(inv_entry_equipped(&worn_entry));
    you.equipment[EQ_CLOAK] = 3;
    EXPECT_TRUE(inv_entry_equipped(&worn_entry));
    EXPECT_EQ(inv_entry_not_equipped(&worn_entry), 0);
    EXPECT_EQ(inv_entry_slot(&worn_entry), 3);
    // A floor item that happens to carry the slot number in its link is not equipped.
    item_record lying = floor_item(ICLASS_ARMOUR, ARM_CLOAK);
    lying.link = 3;
    const InvEntry lying_entry(lying);
    EXPECT_FALSE(inv_entry_equipped(&lying_entry));
}

// Both stacks hold 2, so quantity ties and the slot decides. That key is reversed, so slot 9 goes
// before slot 4 and b comes first.
TEST_F(inventory_menus, comparisons_decide_by_the_first_key_that_differs) {
    item_record one = floor_item(ICLASS_POTION, POT_WATER, 2);
    item_record two = floor_item(ICLASS_POTION, POT_WATER, 2);
    two.link = 9;
    one.link = 4;
    const InvEntry a(one);
    const InvEntry b(two);
    const std::vector<item_comparison> by_qty_then_slot = {
        item_comparison(compare_inv_qty, false), item_comparison(compare_inv_slot, true)};
    EXPECT_FALSE(compare_by_comparisons(&a, &b, by_qty_then_slot));
    EXPECT_TRUE(compare_by_comparisons(&b, &a, by_qty_then_slot));
    // Equal under every key: neither goes first.
    const std::vector<item_comparison> by_qty = {item_comparison(compare_inv_qty, false)};
    // A comparison used for sorting must answer false both ways for equal entries. The same holds
    // for an empty key list, where all entries count as equal.
    EXPECT_FALSE(compare_by_comparisons(&a, &b, by_qty));
    EXPECT_FALSE(compare_by_comparisons(&b, &a, by_qty));
    EXPECT_FALSE(compare_by_comparisons(&a, &b, {}));

    // The text keys compare the lines.
    InvEntry x(one);
    InvEntry y(one);
    x.text = "apple";
    y.text = "banana";
    EXPECT_LT(compare_inv_fullname(&x, &y), 0);
    EXPECT_GT(compare_inv_fullname(&y, &x), 0);

    // Lines that are not item lines go after the item lines and never reach the item keys.
    menu_sort_condition condition;
    condition.sort = 0;
    condition.comparators = by_qty;
    // The comparator takes plain menu entries, so a heading can reach it. It orders by kind of
    // line first and answers false for a heading against itself, as sorting requires.
    const menu_entry_comparator less(condition);
    const MenuEntry heading("Potions", MEL_SUBTITLE);
    EXPECT_TRUE(less(&a, &heading));
    EXPECT_FALSE(less(&heading, &a));
    EXPECT_FALSE(less(&heading, &heading));
}

TEST_F(inventory_menus, the_colour_rules_see_the_identification_words) {
    // With this option on, the patterns are matched against a line that has the identification
    // state in front. The speed potion is made known and gets 12; the might potion stays unknown,
    // because SetUp emptied the table, and gets 8. With no mapping left the answer is -1, meaning
    // no highlight.
    current_options.menu_colour_prefix_id = true;
    current_options.menu_colour_mappings.push_back({basic_text_pattern("unidentified*"), 8});
    current_options.menu_colour_mappings.push_back({basic_text_pattern("identified*potion*"), 12});
    set_kind_id_state(ICLASS_POTION, POT_SPEED, ID_KNOWN);
    const item_record known = floor_item(ICLASS_POTION, POT_SPEED);
    const item_record unknown = floor_item(ICLASS_POTION, POT_MIGHT);
    EXPECT_EQ(InvEntry(known).highlight_colour(), 12);
    EXPECT_EQ(InvEntry(unknown).highlight_colour(), 8);
    current_options.menu_colour_mappings.clear();
    EXPECT_EQ(InvEntry(known).highlight_colour(), -1);
}

TEST_F(inventory_menus, the_title_line_shows_the_burden_or_the_given_text) {
    // Burden and capacity are in tenths: 1234 shows as 123.4 and 3750 as 375.0. The share is 1234
    // / 3750, or 32.9 percent, cut to 32. The seven items lie in slots 0, 3, 6 up to 18, so the
    // count is of filled slots and not of the highest one.
    you.burden = 1234;
    you.strength = 10;  // 4500 in all, 3750 before becoming burdened
    for (int slot = 0; slot < 7; ++slot)
        pack_item(slot * 3, ICLASS_POTION, POT_WATER);
    InvMenu menu;
    make_inventory_title(menu, "");
    ASSERT_NE(menu.title, nullptr);
    EXPECT_EQ(menu.title->level, MEL_TITLE);
    EXPECT_EQ(menu.title->get_text(), "Inventory: 123.4/375.0 aum (32%, 7/52 slots)");

    make_inventory_title(menu, "Drop which item?");
    EXPECT_EQ(menu.title->get_text(), "Drop which item?");

    // The title function is applied when the text is asked for; the stored text stays as given.
    menu.set_title_fn([](const Menu*, const std::string& text) { return "[" + text + "]"; });
    make_inventory_title(menu, "Pick up what?");
    EXPECT_EQ(menu.title->get_text(), "[Pick up what?]");
    EXPECT_EQ(menu.title->text, "Pick up what?");

    // No capacity at all does not divide by zero.
    you.strength = -35;
    // The title is built once with the bracket function still set and once after it is cleared, so
    // the second one reads plainly. A capacity of zero is reported as 100 percent.
    make_inventory_title(menu, "");
    menu.set_title_fn(nullptr);
    make_inventory_title(menu, "");
    EXPECT_EQ(menu.title->get_text(), "Inventory: 123.4/0.0 aum (100%, 7/52 slots)");
}

TEST_F(inventory_menus, the_drop_menu_switches_between_single_and_multiple_selection) {
    pack_item(0, ICLASS_POTION, POT_WATER, 3);
    pack_item(1, ICLASS_WEAPON, WPN_CLUB);
    InvMenu menu(MENU_MULTI_SELECT);
    menu.set_type(MENU_DROP);
    load_items_into_menu(menu, {&you.inventory[0], &you.inventory[1]});
    // Selection lives in two places, the mark on the entry and the menu's own list. This menu is
    // never shown, so both are filled by hand, and the switch must empty both. Entry 1 is the
    // club, as weapons come before potions.
    menu.items[1]->select(-1);
    menu.selection.push_back(menu.items[1]);

    EXPECT_TRUE(menu.process_key('@'));
    EXPECT_EQ(menu.flags & (MENU_SINGLE_SELECT | MENU_MULTI_SELECT | MENU_LEAVE_ON_SELECT),
              MENU_SINGLE_SELECT | MENU_LEAVE_ON_SELECT);
    EXPECT_FALSE(menu.items[1]->selected());
    EXPECT_TRUE(menu.selection.empty());

    // The same switch works in both directions: single selection also carries the leave-on-select
    // flag, and going back to multiple selection has to remove it.
    EXPECT_TRUE(menu.process_key(4));  // Ctrl-D
    EXPECT_EQ(menu.flags & (MENU_SINGLE_SELECT | MENU_MULTI_SELECT | MENU_LEAVE_ON_SELECT),
              MENU_MULTI_SELECT);

    // In any other menu '@' is an ordinary key.
    InvMenu inventory(MENU_MULTI_SELECT);
    load_items_into_menu(inventory, {&you.inventory[0]});
    inventory.process_key('@');
    EXPECT_EQ(inventory.flags, MENU_MULTI_SELECT);
}

TEST_F(inventory_menus, a_shown_menu_selects_by_letter_and_keeps_preselections) {
    pack_item(0, ICLASS_POTION, POT_WATER, 3);
    pack_item(1, ICLASS_WEAPON, WPN_CLUB);
    pack_item(2, ICLASS_SCROLL, SCR_NOISE, 2);
    // One of the two scrolls in slot 2 was picked earlier. The loader matches this against the
    // items it adds, so the preselection must be set before loading, and the line comes out as
    // partly selected.
    const std::vector<item_selection> previous = {
        item_selection('c', 1, &you.inventory[2])};

    InvMenu menu(MENU_MULTI_SELECT);
    menu.set_type(MENU_DROP);
    menu.set_preselection(&previous);
    make_inventory_title(menu, "Drop what?");
    load_items_into_menu(menu, {&you.inventory[0], &you.inventory[1], &you.inventory[2]});
    EXPECT_EQ(item_line(menu, 3)->selected_quantity, 1);

    // The keys are queued before the menu is shown, because show reads them until Enter ends it.
    screen.type("b");
    screen.enter();
    // The drop command shows it keeping the marks the loader set.
    const std::vector<MenuEntry*> chosen = menu.show(true);
    ASSERT_EQ(chosen.size(), 2u);
    // The preselected scroll and the freshly picked club are both returned; the test does not
    // depend on their order.
    std::vector<const item_record*> items;
    for (const MenuEntry* entry : chosen)
        items.push_back(dynamic_cast<const InvEntry*>(entry)->item);
    EXPECT_NE(std::find(items.begin(), items.end(), &you.inventory[1]), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), &you.inventory[2]), items.end());

    // The title counts selected lines, not pieces. Headings take rows 2, 4 and 6, so the items are
    // on 3, 5 and 7: the club is fully picked, the scrolls in part, the potions not at all.
    EXPECT_EQ(screen.row(1), "Drop what?  (2 items)");
    EXPECT_EQ(screen.row(2), "Hand Weapons");
    EXPECT_EQ(screen.row(3), lines(menu)[1]);
    EXPECT_EQ(screen.row(3).substr(0, 5), " b + ");
    EXPECT_EQ(screen.row(5).substr(0, 5), " c # ");
    EXPECT_EQ(screen.row(7).substr(0, 5), " a - ");
}
