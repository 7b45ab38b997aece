/*
 * Compares the description texts of item classes with whole expected strings, blanks and "$" marks
 * included. The tests build records through one helper, pass them to the describer of their class,
 * and mostly vary the kind, the identification flag and the number fields whose meaning depends on
 * the class. Kinds past the end of a text table are tried as well. The player's species is shared
 * global state, set before each test because the text for chunks depends on it. The last test
 * searches a rendered spell list instead of comparing it whole.
 */
#include "describe/class_descriptions.h"

#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "describe/item_text_tables.h"
#include "items/item_kinds.h"
#include "items/item_predicates.h"
#include "magic/spell_books.h"
#include "magic/spell_table.h"
#include "names/species.h"
#include "ui/formatted_text.h"
#include "world/player.h"

namespace {

constexpr unsigned known = IFLAG_KIND_KNOWN;

class class_texts : public clean_globals {
protected:
    // This override hides the base's SetUp, which therefore has to be called by hand. It goes
    // first so that nothing it does can undo the species set after it.
    void SetUp() override {
        clean_globals::SetUp();
        you.species = SPECIES_HUMAN;
    }
};

// Builds an identified item unless flags says otherwise. What the numbers mean depends on the
// class: plus holds a wand's charges, plus2 a deck's top card, and special either a chunk's rot or
// a deck's further cards. special is assigned after make_item, so its value here wins even when it
// is 0.
item_record item_of(int item_class, int kind, unsigned flags = known, int plus = 0, int plus2 = 0,
                    int special = 0) {
    item_record item = make_item(item_class, kind, {.flags = flags, .plus = plus, .plus2 = plus2});
    item.special = special;
    return item;
}

}  // namespace

TEST_F(class_texts, scrolls_by_identification) {
    EXPECT_EQ(scroll_description(item_of(ICLASS_SCROLL, SCR_FEAR, 0)), "A scroll of paper covered in magical writing.$");
    EXPECT_EQ(scroll_description(item_of(ICLASS_SCROLL, SCR_PAPER)), "Apart from a label, this scroll is blank. $");
    // Kinds without a text still get the closing "$", and nothing before it.
    for (const int kind : {NUM_SCROLL_TEXTS, 255}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(scroll_description(item_of(ICLASS_SCROLL, kind)), "$");
    }
}

TEST_F(class_texts, potions_by_identification_and_past_the_table) {
    // Identification is looked at before the kind: 255 reads as a plain bottle while unidentified
    // and as "very buggy" once known. 26 and 27 fall on either side of a boundary between two
    // fallback texts, neither of which ends in "$".
    const struct {
        int kind;
        unsigned flags;
        const char* expected;
    } cases[] = {
        {POT_WATER, 0, "A small bottle of liquid.$"},
        {POT_WATER, known, "A unique substance, vital for the existence of most life.$"},
        {POT_GAIN_STRENGTH, known, "A potion of beneficial mutation.$"},
        {POT_GAIN_INTELLIGENCE, known, "A potion of beneficial mutation.$"},
        {POT_RESISTANCE, known, potion_kind_texts[POT_RESISTANCE]},
        {26, known, "A buggy potion."},
        {27, known, "A very buggy potion."},
        {255, known, "A very buggy potion."},
        {255, 0, "A small bottle of liquid.$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The describer returns a C string, so EXPECT_EQ would compare addresses here instead of
        // characters.
        EXPECT_STREQ(potion_description(item_of(ICLASS_POTION, c.kind, c.flags)), c.expected);
    }
}

TEST_F(class_texts, wands_tell_of_empty_charges_only_when_the_charges_are_known) {
    const unsigned charges_known = known | IFLAG_PLUSES_KNOWN;
    // The remark on empty charges needs both flags and a plus of 0. The first row has 0 charges
    // and IFLAG_PLUSES_KNOWN but an unknown kind, so it stays silent. Kind 40 has no text of its
    // own, yet the remark still appears, as it is added separately.
    const struct {
        const char* name;
        item_record item;
        const char* expected;
    } cases[] = {
        {"unknown", item_of(ICLASS_WAND, WAND_DIGGING, IFLAG_PLUSES_KNOWN), "A stick. Maybe it's magical. "},
        {"known", item_of(ICLASS_WAND, WAND_DIGGING, known, 0),
         "A magical device which drills tunnels through unworked rock. "},
        {"charges known, some left", item_of(ICLASS_WAND, WAND_FLAME, charges_known, 4),
         "A magical device which throws little bits of flame. "},
        {"charges known, none left", item_of(ICLASS_WAND, WAND_FLAME, charges_known, 0),
         "A magical device which throws little bits of flame. Unfortunately, it has no charges left. "},
        {"a kind past the table", item_of(ICLASS_WAND, 40, charges_known, 0), "Unfortunately, it has no charges left. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wand_description(c.item), c.expected);
    }
}

TEST_F(class_texts, food_is_told_in_its_pieces) {
    // The closing "$" is a piece of its own, which is why NUM_FOODS, having no text, still yields
    // "$".
    const struct {
        int kind;
        const char* expected;
    } cases[] = {
        {FOOD_MEAT_RATION, "A filling ration of dried and preserved meats. $"},
        {FOOD_BREAD_RATION, "A filling ration of breads. $"},
        {FOOD_PEAR, "A delicious juicy fruit. $"},
        {FOOD_APPLE, "A delicious red or green fruit. $"},
        {FOOD_BANANA,
         "A delicious yellow fruit, probably grown and imported by some amoral multinational as the result of a "
         "corrupt trade deal. $"},
        {FOOD_RAMBUTAN, "A small but delicious tropical fruit. How it got into this dungeon is anyone's guess. $"},
        {FOOD_SULTANA, "A dried fruit of some sort, possibly a grape. $"},
        {FOOD_LYCHEE, "A tropical fruit. $"},
        {FOOD_CHOKO, "An almost tasteless green vegetable, which grows on a vine. $"},
        {FOOD_SNOZZCUMBER, "A repulsive cucumber-shaped vegetable. $"},
        {FOOD_SAUSAGE,
         "An elongated lump of low-grade gristle, entrails and cereal products encased in an intestine. Yum! $"},
        {FOOD_PIZZA, "A slice of pizza. Don't tell me you don't know what that is! $"},
        {FOOD_BEEF_JERKY, "A strip of preserved dead cow or bull. $"},
        {FOOD_ROYAL_JELLY, "A lump of the magical substance produced by giant bees to be fed to their queens. $"},
        {NUM_FOODS, "$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(food_description(item_of(ICLASS_FOOD, c.kind)), c.expected);
    }
}

TEST_F(class_texts, chunks_look_as_the_eater_sees_them) {
    const std::string unpleasant = "A piece of dungeon meat. It looks rather unpleasant. ";
    const std::string rotting = "In fact, it is rotting away before your eyes. Eating it would probably be unwise. ";
    // A lower rot number means an older chunk: for a human 200 draws no warning and 99 does. The
    // mummy gets no warning even at 50. For a ghoul the same 50 reads as "nice and ripe", and at
    // 100 the remark on its looks is left out altogether.
    const struct {
        int species;
        int rot;
        std::string expected;
    } cases[] = {
        {SPECIES_HUMAN, 200, unpleasant + "$"},
        {SPECIES_HUMAN, 99, unpleasant + rotting + "$"},
        {SPECIES_MUMMY, 50, unpleasant + "$"},
        {SPECIES_GHOUL, 50, "A piece of dungeon meat. It looks nice and ripe. $"},
        {SPECIES_GHOUL, 100, "A piece of dungeon meat. $"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.species) + " rot " + std::to_string(c.rot));
        // food_description takes no eater, so the species has to be in the global player before
        // the call.
        you.species = c.species;
        EXPECT_EQ(food_description(item_of(ICLASS_FOOD, FOOD_CHUNK, known, 0, 0, c.rot)), c.expected);
    }
}

TEST_F(class_texts, staves_and_rods) {
    const std::string staff_ratings = "$$Damage rating: 7 $Accuracy rating: +6 $Attack delay: 120%$$It falls into "
                                      "the 'staves' category. ";
    const std::string rod_mana = "$$It uses its own mana reservoir for casting spells, and recharges automatically "
                                 "by channeling mana from its wielder.";
    // The int{} conversions give the braced list one element type; an enumerator beside the plain
    // 200 would stop the loop from compiling.
    for (const int kind : {int{STAFF_WIZARDRY}, int{STAFF_SMITING}, 200}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(staff_description(item_of(ICLASS_STAFF, kind, 0)), "A stick imbued with magical properties.$");
    }
    EXPECT_EQ(staff_description(item_of(ICLASS_STAFF, STAFF_ENERGY)),
              "This staff allows its wielder to cast magical spells without hungering as a result. " + staff_ratings);
    // Despite its STAFF_ name this kind is told as a rod, so the mana text takes the place of the
    // ratings.
    EXPECT_EQ(staff_description(item_of(ICLASS_STAFF, STAFF_STRIKING)),
              "This rod allows its wielder to strike foes from afar with force bolts. " + rod_mana);
    EXPECT_EQ(staff_description(item_of(ICLASS_STAFF, 24)),
              "This rod contains spells of mayhem and destruction. " + rod_mana);
}

TEST_F(class_texts, miscellaneous_items_by_identification) {
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, MISC_BOX_OF_BEASTS, 0)),
              "A small black box. I wonder what's inside? $");
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, MISC_EMPTY_EBONY_CASKET)),
              "A magical box after its power is spent. $");
    // Kind 22 has a fallback text on both paths, and the two differ by the blank before "$". From
    // 23 on there is only "$".
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, 22, 0)), "A buggy miscellaneous item. $");
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, 22)), "A buggy miscellaneous item.$");
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, 23)), "$");
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, 255, 0)), "$");
}

TEST_F(class_texts, decks_list_the_cards_known_from_the_top) {
    const std::string war = "A deck of magical cards which are useful before and during battle. $";
    // With plus2 at 0 no card line is added. A non-zero plus2 is what brings it, identified or
    // not: the unidentified deck below, with plus2 1, still names card 0, the blank card.
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, MISC_DECK_OF_WAR)), war);
    // Top card in plus2 (card + 1), the next ones in special's bytes, lowest first.
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, MISC_DECK_OF_WAR, known, 0, 2, 0)),
              war + "$Next card(s): the Portal$");
    // plus2 2 is card 1, the Portal. 12 | (13 << 8) is 3340, with 12 in the lowest byte and 13 in
    // the next, so Flame is listed before Frost.
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, MISC_DECK_OF_WAR, known, 0, 2, 12 | (13 << 8))),
              war + "$Next card(s): the Portal, Flame, Frost$");
    // A zero byte ends the known cards.
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, MISC_DECK_OF_ESCAPE, 0, 0, 1, 4 << 8)),
              "A deck of cards. $$Next card(s): blank card$");
    // Numbers no card has, and a negative plus2, name the buggy card.
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, MISC_DECK_OF_WAR, known, 0, -5, 0xff)),
              war + "$Next card(s): a very buggy card, a very buggy card$");
    // Not a deck: no card line.
    EXPECT_EQ(misc_item_description(item_of(ICLASS_MISC, MISC_RUNE_OF_ZOT, known, 0, 2, 0)),
              "A talisman which allows entry into Vav's domain. $");
}

TEST_F(class_texts, books_the_orb_corpses_and_gold) {
    const std::string plain_book =
        "A book of magic spells. Beware, for some of the more powerful grimoires are not to be toyed with. ";
    // The tome of Destruction and the manual have their own texts even when unidentified, while
    // for BOOK_FLAMES identification changes nothing. A class this describer doesn't handle gives
    // an empty string, without even a "$".
    const struct {
        const char* name;
        item_record item;
        std::string expected;
    } cases[] = {
        {"unknown book", item_of(ICLASS_BOOK, BOOK_FLAMES, 0), plain_book},
        {"known book", item_of(ICLASS_BOOK, BOOK_FLAMES), plain_book},
        {"tome of Destruction", item_of(ICLASS_BOOK, BOOK_DESTRUCTION, 0),
         "An extremely powerful but unpredictable book of magic. "},
        {"manual", item_of(ICLASS_BOOK, BOOK_MANUAL, 0),
         "A valuable book of magic which allows one to practise a certain skill greatly. As it is used, it "
         "gradually disintegrates and will eventually fall apart. "},
        {"orb", item_of(ICLASS_ORB, ORB_ZOT, 0),
         "Once you have escaped to the surface with this invaluable artefact, your quest is complete. "},
        {"corpse", item_of(ICLASS_CORPSE, CORPSE_BODY, 0), "A corpse. "},
        {"skeleton", item_of(ICLASS_CORPSE, CORPSE_SKELETON, 0), "A decaying skeleton. "},
        {"gold", item_of(ICLASS_GOLD, 0, 0), "A pile of glittering gold coins. "},
        {"another class", item_of(ICLASS_SCROLL, SCR_PAPER), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values of the flag are tried, as it must not change any of these texts.
        EXPECT_EQ(book_orb_corpse_gold_description(c.item, true), c.expected);
        EXPECT_EQ(book_orb_corpse_gold_description(c.item, false), c.expected);
    }
}

TEST_F(class_texts, known_books_list_their_spells_below_the_text) {
    const item_record book = item_of(ICLASS_BOOK, BOOK_MINOR_MAGIC_I);
    // The rest makes sense only for an item with a list, so a failure here ends the test.
    ASSERT_TRUE(item_has_spell_list(book));
    formatted_text list;
    list_book_spells(book, BOOK_LIST_DESCRIBE, &list);
    const std::string lines = list.plain_text();
    for (int slot = 0; slot < SPELLBOOK_SLOTS; ++slot) {
        const int spell = spell_in_book(item_spellbook_index(book), slot);
        // An empty slot has no title to look for.
        if (spell != SPELL_NONE) {
            // This proves only that each title occurs somewhere; the order of the spells and any
            // extra lines go unchecked.
            EXPECT_NE(lines.find(spell_title(spell)), std::string::npos) << spell_title(spell) << "\n" << lines;
        }
    }
    // The same book has no list until its kind is known, and the other two have none even then.
    EXPECT_FALSE(item_has_spell_list(item_of(ICLASS_BOOK, BOOK_MINOR_MAGIC_I, 0)));
    EXPECT_FALSE(item_has_spell_list(item_of(ICLASS_BOOK, BOOK_DESTRUCTION)));
    EXPECT_FALSE(item_has_spell_list(item_of(ICLASS_BOOK, BOOK_MANUAL)));
}
