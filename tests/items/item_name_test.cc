/*
 * Pins the exact text of item names, from bare base names to full inventory lines with letter and
 * equipment suffix. Most tests build records with a small chained builder and feed a table of rows
 * through expect_names, which calls item_display_name once per row. The result depends not only on
 * the record but also on the player's pack and equipment, the table of learned kinds and the
 * show_uncursed option, so the fixture resets these around each test. Records with numbers no
 * table knows are checked as well, because they must still yield a name.
 */
#include "items/item_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/identification.h"
#include "items/item_appearance.h"
#include "items/item_kinds.h"
#include "world/monster_species.h"
#include "monsters/monster_type_name.h"
#include "options/option_values.h"
#include "world/player.h"

namespace {

// Marks everything about an item as known; rows that combine it with IFLAG_CURSED rely on the
// flags adding up.
constexpr unsigned all_known = IFLAG_FULLY_KNOWN;

// A small builder, so each row of the table reads as the item it names.
struct item_spec {
    item_record item;

    // The casts narrow as the record does: a kind of 255 still fits its byte, which the bad item
    // rows use.
    item_spec(int item_class, int kind, int quantity = 1) {
        item.item_class = static_cast<item_class_type>(item_class);
        item.kind = static_cast<unsigned char>(kind);
        item.quantity = static_cast<short>(quantity);
    }
    // Adds to the flags already set and returns the builder itself. Because the result is a
    // reference, a chain that starts from a temporary must be copied or used within the same
    // statement; binding it to a reference variable would leave that dangling.
    item_spec& flags(unsigned f) { item.flags |= f; return *this; }
    // Writes both fields, so a call with one argument resets plus2 to 0. In a chain, plus2() has
    // to come after plus().
    item_spec& plus(int p, int p2 = 0) {
        item.plus = static_cast<short>(p);
        item.plus2 = static_cast<short>(p2);
        return *this;
    }
    // Leaves plus alone. The tables call it on item_spec(wand), a copy, because the shared wand is
    // const and must stay unchanged for the other rows.
    item_spec& plus2(int p2) { item.plus2 = static_cast<short>(p2); return *this; }
    item_spec& special(int s) { item.special = s; return *this; }
    item_spec& colour(int c) { item.colour = static_cast<unsigned char>(c); return *this; }
    item_spec& inscribed(const char* text) { item.inscription = text; return *this; }
    // Lets a builder stand wherever a record is expected. It hands out a reference to the inner
    // record, valid only as long as the builder lives.
    operator const item_record&() const { return item; }
};

// The two flags come last and default to false, so most rows end after the expected text. terse
// asks for the short form; ident names the item as if it were identified.
struct name_case {
    item_spec item;
    int level;
    std::string expected;
    bool terse = false;
    bool ident = false;
};

class item_names : public testing::Test {
protected:
    void SetUp() override {
        you.reset();
        // Kinds learned in one test would otherwise name items in the next.
        clear_item_id_table();
        saved_show_uncursed_ = current_options.show_uncursed;
        // The tables expect the word "uncursed", so the option is fixed here and restored in
        // TearDown.
        current_options.show_uncursed = true;
    }
    void TearDown() override {
        current_options.show_uncursed = saved_show_uncursed_;
        clear_item_id_table();
        you.reset();
    }

    // Puts the item into pack slot and returns the pack's copy.
    item_record& carry(int slot, const item_record& item) {
        you.inventory[slot] = item;
        item_record& carried = you.inventory[slot];
        // Position -1,-1 together with the slot in link is what marks a record as carried; without
        // it the inventory levels would name the item as if it lay outside the pack.
        carried.x = -1;
        carried.y = -1;
        carried.link = static_cast<short>(slot);
        return carried;
    }

    // Leaves the later arguments of item_display_name at their defaults, so inscriptions are shown
    // and counts are written in digits.
    void expect_names(const std::vector<name_case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.expected << " (level " << c.level << ")");
            EXPECT_EQ(item_display_name(c.item, c.level, c.terse, c.ident), c.expected);
        }
    }

private:
    bool saved_show_uncursed_ = true;
};

TEST_F(item_names, quantities_and_articles) {
    // With more than one item the count takes the place of "a", but follows "the", "your" and
    // "its". The base and qualified names drop both count and plural, and DESC_NONE gives an empty
    // string. The row with level -3 shows that an unknown level reads like the plain one.
    const item_spec darts = item_spec(ICLASS_MISSILE, MI_DART, 3);
    expect_names({
        {darts, DESC_NOCAP_A, "3 darts"},
        {darts, DESC_CAP_THE, "The 3 darts"},
        {darts, DESC_NOCAP_YOUR, "your 3 darts"},
        {darts, DESC_NOCAP_ITS, "its 3 darts"},
        {darts, DESC_PLAIN, "3 darts"},
        {darts, DESC_BASENAME, "dart"},
        {darts, DESC_QUALNAME, "dart"},
        {darts, DESC_NONE, ""},
        {item_spec(ICLASS_WEAPON, WPN_DAGGER), DESC_CAP_A, "A dagger"},
        {item_spec(ICLASS_FOOD, FOOD_APPLE), DESC_NOCAP_A, "an apple"},
        {item_spec(ICLASS_FOOD, FOOD_APPLE), DESC_CAP_A, "An apple"},
        {item_spec(ICLASS_FOOD, FOOD_APPLE), DESC_CAP_YOUR, "Your apple"},
        {item_spec(ICLASS_FOOD, FOOD_APPLE), DESC_NOCAP_THE, "the apple"},
        {item_spec(ICLASS_FOOD, FOOD_PIZZA, 2), DESC_NOCAP_A, "2 slices of pizza"},
        {item_spec(ICLASS_GOLD, 0, 10), DESC_PLAIN, "10 gold pieces"},
        {item_spec(ICLASS_GOLD, 0), DESC_NOCAP_A, "a gold piece"},
        // Levels 8 and 9 name an item outside the pack at level 2.
        {item_spec(ICLASS_WEAPON, WPN_DAGGER), DESC_INVENTORY, "A dagger"},
        {item_spec(ICLASS_WEAPON, WPN_DAGGER), -3, "dagger"},
    });
    // The last argument spells the count as a word; the one before it keeps inscriptions on.
    EXPECT_EQ(item_display_name(darts, DESC_CAP_THE, false, false, true, true), "The three darts");
}

TEST_F(item_names, the_orb_and_proper_names_take_the) {
    // Unidentified, this sword hides behind a description and takes "a". Once its kind is known it
    // is a proper name, which takes "the" even where "your" was asked for. Passing ident as true
    // also reveals the plusses, hence "+0,+0".
    const item_spec singing = item_spec(ICLASS_WEAPON, WPN_LONG_SWORD).special(181);
    expect_names({
        {item_spec(ICLASS_ORB, 0), DESC_NOCAP_A, "the Orb of Vav"},
        {item_spec(ICLASS_ORB, 0), DESC_CAP_A, "The Orb of Vav"},
        {item_spec(ICLASS_ORB, 0), DESC_PLAIN, "Orb of Vav"},
        {item_spec(singing).flags(IFLAG_KIND_KNOWN), DESC_CAP_A, "The Singing Sword"},
        {item_spec(singing).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_YOUR, "the Singing Sword"},
        {singing, DESC_CAP_A, "A golden long sword"},
        {singing, DESC_CAP_A, "The +0,+0 Singing Sword", false, true},
        {item_spec(ICLASS_WEAPON, WPN_LONG_SWORD).special(199).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A,
         "the Gorvane's Buggy Bola"},
        {item_spec(ICLASS_MISC, MISC_HORN_OF_GERYON).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A, "the horn of Geryon"},
        {item_spec(ICLASS_MISC, MISC_HORN_OF_GERYON), DESC_NOCAP_A, "a silver horn"},
    });
    // A random artefact's name is generated, so only its article is pinned.
    item_record randart = item_spec(ICLASS_WEAPON, WPN_LONG_SWORD).flags(IFLAG_RANDART | IFLAG_KIND_KNOWN).special(77);
    // rfind with position 0 can match only at the start: it returns 0 if the name begins with "the
    // " and npos otherwise.
    EXPECT_EQ(item_display_name(randart, DESC_NOCAP_A).rfind("the ", 0), 0u);
}

TEST_F(item_names, weapons) {
    // Different plusses, so both are printed even in the short form. The qualified name drops them
    // but keeps the brand, and the base name drops both.
    const item_spec flaming = item_spec(ICLASS_WEAPON, WPN_LONG_SWORD).flags(all_known).plus(1, 2).special(SPWPN_FLAMING);
    // Equal plusses, which the short form folds into one: "+0 sabre" against "+0,+0 vampiric
    // sabre". This brand stands before the name in full and after it in brackets when terse.
    const item_spec equal = item_spec(ICLASS_WEAPON, WPN_SABRE).flags(all_known).special(SPWPN_VAMPIRICISM);
    // One brand can read differently by weapon: vorpal is "of stabbing" on a dagger, "of crushing"
    // on a mace and "velocity" on a bow. A brand number without a word, such as 40, adds nothing.
    // Plusses stay hidden until they are known or ident is set, so the club with -3,+1 is just a
    // "cursed club" in one row and a "cursed -3,+1 club" in the other. The short form moves the
    // curse behind the name and drops cosmetic words.
    expect_names({
        {flaming, DESC_NOCAP_A, "a +1,+2 long sword of flaming"},
        {flaming, DESC_PLAIN, "+1,+2 long sword (flame)", true},
        {flaming, DESC_QUALNAME, "long sword of flaming"},
        {flaming, DESC_BASENAME, "long sword"},
        {equal, DESC_NOCAP_A, "a +0,+0 vampiric sabre"},
        {equal, DESC_PLAIN, "+0 sabre (vamp)", true},
        {item_spec(ICLASS_WEAPON, WPN_DAGGER).flags(all_known).special(SPWPN_VORPAL), DESC_PLAIN,
         "+0,+0 dagger of stabbing"},
        {item_spec(ICLASS_WEAPON, WPN_MACE).flags(all_known).special(SPWPN_VORPAL), DESC_PLAIN,
         "+0,+0 mace of crushing"},
        {item_spec(ICLASS_WEAPON, WPN_BOW).flags(all_known).special(SPWPN_VORPAL), DESC_PLAIN, "+0 bow (velocity)",
         true},
        {item_spec(ICLASS_WEAPON, WPN_SPEAR).flags(all_known).special(40), DESC_PLAIN, "+0,+0 spear"},
        // Unknown plusses: the cosmetic word, the make, no brand.
        {item_spec(ICLASS_WEAPON, WPN_DAGGER).flags(ISFLAG_RUNED | ISFLAG_ELVEN).special(SPWPN_VENOM), DESC_NOCAP_A,
         "a runed elven dagger"},
        {item_spec(ICLASS_WEAPON, WPN_DAGGER).flags(ISFLAG_RUNED | ISFLAG_ELVEN), DESC_PLAIN, "elf dagger", true},
        {item_spec(ICLASS_WEAPON, WPN_DAGGER).flags(ISFLAG_GLOWING | ISFLAG_ORCISH), DESC_BASENAME, "dagger"},
        // Curses.
        {item_spec(ICLASS_WEAPON, WPN_CLUB).flags(IFLAG_CURSE_KNOWN | IFLAG_CURSED), DESC_NOCAP_A, "a cursed club"},
        {item_spec(ICLASS_WEAPON, WPN_CLUB).flags(IFLAG_CURSE_KNOWN | IFLAG_CURSED), DESC_PLAIN, "club (curse)", true},
        {item_spec(ICLASS_WEAPON, WPN_CLUB).flags(IFLAG_CURSE_KNOWN), DESC_NOCAP_A, "an uncursed club"},
        {item_spec(ICLASS_WEAPON, WPN_CLUB).flags(IFLAG_CURSE_KNOWN | IFLAG_CURSED), DESC_QUALNAME, "club"},
        {item_spec(ICLASS_WEAPON, WPN_CLUB).flags(IFLAG_CURSE_KNOWN | IFLAG_CURSED).plus(-3, 1), DESC_PLAIN,
         "cursed club", false, false},
        {item_spec(ICLASS_WEAPON, WPN_CLUB).flags(IFLAG_CURSED).plus(-3, 1), DESC_PLAIN, "cursed -3,+1 club", false,
         true},
    });
}

TEST_F(item_names, uncursed_depends_on_the_option) {
    // Only the word goes, but the article must follow: with the option on, the same record is "an
    // uncursed club".
    current_options.show_uncursed = false;
    EXPECT_EQ(item_display_name(item_spec(ICLASS_WEAPON, WPN_CLUB).flags(IFLAG_CURSE_KNOWN), DESC_NOCAP_A), "a club");
}

TEST_F(item_names, missiles) {
    // Missiles have a single plus. A needle's poison shows with no flags set, while the dwarven
    // arrow keeps its ice brand hidden until more is known. The bolt with special 4 has only its
    // kind known, so the name carries a brand word but no "+0".
    expect_names({
        {item_spec(ICLASS_MISSILE, MI_NEEDLE).special(SPMSL_POISONED), DESC_NOCAP_A, "a poisoned needle"},
        {item_spec(ICLASS_MISSILE, MI_NEEDLE).special(SPMSL_CURARE), DESC_PLAIN, "curare needle", true},
        {item_spec(ICLASS_MISSILE, MI_NEEDLE).special(SPMSL_CURARE), DESC_BASENAME, "needle"},
        {item_spec(ICLASS_MISSILE, MI_ARROW, 2).flags(all_known).plus(2).special(SPMSL_FLAME), DESC_PLAIN,
         "2 +2 arrows of flame"},
        {item_spec(ICLASS_MISSILE, MI_ARROW).flags(all_known).special(SPMSL_ICE), DESC_PLAIN, "+0 arrow (ice)", true},
        {item_spec(ICLASS_MISSILE, MI_ARROW).flags(ISFLAG_DWARVEN).special(SPMSL_ICE), DESC_NOCAP_A,
         "a dwarven arrow"},
        {item_spec(ICLASS_MISSILE, MI_BOLT).flags(IFLAG_KIND_KNOWN).special(4), DESC_PLAIN, "bolt (buggy)"},
    });
}

TEST_F(item_names, armour) {
    // One flag gives different words by kind: "embroidered" on boots, "shiny" on plate mail and
    // nothing on an animal skin. In full the order is curse, cosmetic word, make, name; the short
    // form puts the curse last and drops the cosmetic word. Helmets combine a style and a
    // description in plus2, so visored and helm together read "visored helm". Gloves and boots
    // count in pairs, which puts the plural on "pairs". An unknown ego number such as 30 reads "of
    // bugginess", unlike an unknown weapon brand.
    expect_names({
        {item_spec(ICLASS_ARMOUR, ARM_CLOAK).flags(all_known).plus(2).special(SPARM_DARKNESS), DESC_NOCAP_A,
         "a +2 cloak of darkness"},
        {item_spec(ICLASS_ARMOUR, ARM_CLOAK).flags(all_known).plus(2).special(SPARM_DARKNESS), DESC_PLAIN,
         "+2 cloak (darkness)", true},
        {item_spec(ICLASS_ARMOUR, ARM_CLOAK).flags(all_known).special(30), DESC_PLAIN, "+0 cloak of bugginess"},
        {item_spec(ICLASS_ARMOUR, ARM_CLOAK).special(SPARM_DARKNESS), DESC_PLAIN, "cloak"},
        {item_spec(ICLASS_ARMOUR, ARM_GLOVES), DESC_NOCAP_A, "a pair of gloves"},
        {item_spec(ICLASS_ARMOUR, ARM_BOOTS, 2), DESC_PLAIN, "2 pairs of boots"},
        {item_spec(ICLASS_ARMOUR, ARM_BOOTS).flags(ISFLAG_EMBROIDERED_SHINY), DESC_NOCAP_A,
         "a pair of embroidered boots"},
        {item_spec(ICLASS_ARMOUR, ARM_PLATE_MAIL).flags(ISFLAG_EMBROIDERED_SHINY | ISFLAG_DWARVEN), DESC_NOCAP_A,
         "a shiny dwarven plate mail"},
        {item_spec(ICLASS_ARMOUR, ARM_ANIMAL_SKIN).flags(ISFLAG_EMBROIDERED_SHINY), DESC_NOCAP_A, "an animal skin"},
        {item_spec(ICLASS_ARMOUR, ARM_ROBE).flags(ISFLAG_RUNED | IFLAG_CURSE_KNOWN | IFLAG_CURSED), DESC_NOCAP_A,
         "a cursed runed robe"},
        {item_spec(ICLASS_ARMOUR, ARM_ROBE).flags(ISFLAG_RUNED | IFLAG_CURSE_KNOWN | IFLAG_CURSED), DESC_PLAIN,
         "robe (curse)", true},
        {item_spec(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR).flags(IFLAG_CURSE_KNOWN | ISFLAG_GLOWING), DESC_NOCAP_A,
         "an uncursed glowing leather armour"},
        {item_spec(ICLASS_ARMOUR, ARM_HELMET).plus2(THELM_DESC_VISORED | THELM_HELM), DESC_NOCAP_A, "a visored helm"},
        {item_spec(ICLASS_ARMOUR, ARM_HELMET).plus2(THELM_WIZARD_HAT), DESC_NOCAP_A, "a wizard's hat"},
        {item_spec(ICLASS_ARMOUR, ARM_SHIELD).flags(ISFLAG_ORCISH | ISFLAG_GLOWING), DESC_BASENAME, "shield"},
        {item_spec(ICLASS_ARMOUR, ARM_SHIELD).flags(ISFLAG_ORCISH), DESC_PLAIN, "orc shield", true},
    });
}

TEST_F(item_names, wands) {
    // Appearance 13: quotient 1 "jewelled ", remainder 1 "brass".
    const item_spec wand = item_spec(ICLASS_WAND, WAND_FROST).special(13);
    // While the charges are unknown, plus2 makes the note: 3 gives "{zapped: 3}" and -1 gives
    // "{empty}". Once they are known, the charges in plus are shown in brackets and the note
    // disappears, so the row with plus2 of -1 reads "(0)". Number 500 is quotient 41, remainder 8:
    // no adjective, but a valid material, "buggily ivory". A negative number has neither and gives
    // "buggy", and a known kind outside the table is "of bugginess".
    expect_names({
        {wand, DESC_NOCAP_A, "a jewelled brass wand"},
        {item_spec(wand).plus2(3), DESC_PLAIN, "jewelled brass wand {zapped: 3}"},
        {item_spec(wand).plus2(-1).flags(IFLAG_KIND_KNOWN), DESC_PLAIN, "wand of frost {empty}"},
        {item_spec(wand).plus2(-1).flags(IFLAG_KIND_KNOWN | IFLAG_PLUSES_KNOWN), DESC_PLAIN, "wand of frost (0)"},
        {item_spec(wand).plus(7).flags(IFLAG_KIND_KNOWN | IFLAG_PLUSES_KNOWN), DESC_NOCAP_A, "a wand of frost (7)"},
        {wand, DESC_BASENAME, "wand"},
        {item_spec(ICLASS_WAND, 0).special(500), DESC_PLAIN, "buggily ivory wand"},
        {item_spec(ICLASS_WAND, 0).special(-5), DESC_PLAIN, "buggy wand"},
        {item_spec(ICLASS_WAND, 60).flags(IFLAG_KIND_KNOWN), DESC_PLAIN, "wand of bugginess"},
    });
}

TEST_F(item_names, kinds_learned_for_the_game_name_every_item) {
    // No flags are set on the record, so only the table of learned kinds can change its name.
    const item_spec wand = item_spec(ICLASS_WAND, WAND_DIGGING).special(13);
    EXPECT_EQ(item_display_name(wand, DESC_PLAIN), "jewelled brass wand");
    // Applies to the kind, not to one item: the const record above is named differently without
    // being touched.
    set_kind_id_state(ICLASS_WAND, WAND_DIGGING, ID_KNOWN);
    EXPECT_EQ(item_display_name(wand, DESC_PLAIN), "wand of digging");
}

TEST_F(item_names, scrolls_potions_and_jewellery) {
    // These two numbers go into the seed of the label.
    const item_spec scroll = item_spec(ICLASS_SCROLL, SCR_IDENTIFY).special(40).plus(3);
    // Taken from the label function instead of written out, so this test covers the words around
    // the label and not the generator.
    const std::string label = scroll_label(scroll);
    // Appearance 29: quotient 2 "glowing ", remainder 3 "iron".
    const item_spec ring = item_spec(ICLASS_JEWELLERY, RING_STRENGTH).special(29);
    // Potion 18 is quotient 1, remainder 4: "bubbling cyan". 250 is quotient 17, remainder 12: the
    // adjective falls back, the colour "pink" stays. A known plus replaces the word "uncursed", so
    // a +3 ring of strength lacks it; a ring of hunger, which has no plus to show, keeps it.
    // Slaying is the ring here with two plusses. Jewellery leaves the curse in front even in the
    // short form, unlike weapons and armour. Amulet number 170 is quotient 13, remainder 1, and
    // has no adjective.
    expect_names({
        {scroll, DESC_NOCAP_A, "a scroll labeled " + label},
        {item_spec(ICLASS_SCROLL, SCR_IDENTIFY, 2).flags(IFLAG_KIND_KNOWN), DESC_PLAIN, "2 scrolls of identify"},
        {scroll, DESC_BASENAME, "scroll"},
        {item_spec(ICLASS_POTION, POT_HEALING).special(18), DESC_NOCAP_A, "a bubbling cyan potion"},
        {item_spec(ICLASS_POTION, POT_HEALING, 2).special(18), DESC_PLAIN, "2 bubbling cyan potions"},
        {item_spec(ICLASS_POTION, POT_HEALING).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A, "a potion of healing"},
        {item_spec(ICLASS_POTION, POT_HEALING).special(250), DESC_PLAIN, "bug-filled pink potion"},
        {item_spec(ICLASS_POTION, POT_HEALING).special(-1), DESC_PLAIN, "bogus potion"},
        {item_spec(ICLASS_POTION, POT_HEALING), DESC_BASENAME, "potion"},
        {ring, DESC_NOCAP_A, "a glowing iron ring"},
        {ring, DESC_BASENAME, "ring"},
        {item_spec(ring).flags(all_known).plus(3), DESC_NOCAP_A, "a +3 ring of strength"},
        {item_spec(ring).flags(all_known).plus(3), DESC_QUALNAME, "ring of strength"},
        {item_spec(ICLASS_JEWELLERY, RING_SLAYING).flags(all_known).plus(1, 4), DESC_PLAIN, "+1,+4 ring of slaying"},
        {item_spec(ICLASS_JEWELLERY, RING_HUNGER).flags(all_known), DESC_NOCAP_A, "an uncursed ring of hunger"},
        {item_spec(ICLASS_JEWELLERY, RING_HUNGER).flags(all_known | IFLAG_CURSED), DESC_PLAIN,
         "cursed ring of hunger", true},
        {item_spec(ICLASS_JEWELLERY, RING_STRENGTH).flags(IFLAG_CURSE_KNOWN | IFLAG_KIND_KNOWN).plus(3), DESC_PLAIN,
         "uncursed ring of strength"},
        {item_spec(ICLASS_JEWELLERY, AMU_WARDING).special(0), DESC_NOCAP_A, "a dented zirconium amulet"},
        {item_spec(ICLASS_JEWELLERY, AMU_WARDING).special(13 * 13 + 1), DESC_PLAIN, "sapphire amulet"},
        {item_spec(ICLASS_JEWELLERY, AMU_WARDING), DESC_BASENAME, "amulet"},
        {item_spec(ICLASS_JEWELLERY, 30).flags(IFLAG_KIND_KNOWN), DESC_PLAIN, "buggy jewellery"},
    });
}

TEST_F(item_names, tried_kinds_and_inscriptions) {
    // 18 reads "bubbling cyan" while the kind is unknown.
    const item_spec potion = item_spec(ICLASS_POTION, POT_SPEED).special(18);
    set_kind_id_state(ICLASS_POTION, POT_SPEED, ID_MONSTER_TRIED);
    EXPECT_EQ(item_display_name(potion, DESC_PLAIN, false, false, false), "bubbling cyan potion {tried by monster}");
    // The note and the inscription share one pair of braces, with the note first.
    EXPECT_EQ(item_display_name(item_spec(potion).inscribed("x"), DESC_PLAIN),
              "bubbling cyan potion {tried by monster, x}");
    // Turning inscriptions off hides the player's text but not the tried note, which is not part
    // of the inscription.
    EXPECT_EQ(item_display_name(item_spec(potion).inscribed("x"), DESC_PLAIN, false, false, false),
              "bubbling cyan potion {tried by monster}");
    // Naming the potion as identified makes the note pointless, so it is left out.
    EXPECT_EQ(item_display_name(potion, DESC_PLAIN, false, true), "potion of speed");
    set_kind_id_state(ICLASS_POTION, POT_SPEED, ID_TRIED);
    EXPECT_EQ(item_display_name(potion, DESC_PLAIN), "bubbling cyan potion {tried}");
    EXPECT_EQ(item_display_name(item_spec(ICLASS_WEAPON, WPN_DAGGER).inscribed("=g"), DESC_NOCAP_A), "a dagger {=g}");
    // The count comes from the argument, not from the record, which holds a single dagger.
    EXPECT_EQ(item_name_for_quantity(item_spec(ICLASS_WEAPON, WPN_DAGGER).inscribed("q"), 4, DESC_NOCAP_A),
              "4 daggers {q}");
}

TEST_F(item_names, books_staves_and_rods) {
    // Book number 5 has two empty words, so the name is plainly "a book"; 999 is quotient 99,
    // remainder 9, and both words fall back. Volumes that share a title are told apart by a
    // bracketed part, dropped in the short form and the base name. A manual takes its skill from
    // plus. Some titles stand alone, without "book of". An unknown rod is already called a rod.
    // Rod charges are stored in hundredths and cut to whole numbers: 550 and 1000 read "5/10". The
    // base name of a rod drops them.
    expect_names({
        // Appearance 12: quotient 1 "chunky ", remainder 2 "leatherbound ".
        {item_spec(ICLASS_BOOK, BOOK_FIRE).special(12), DESC_NOCAP_A, "a chunky leatherbound book"},
        {item_spec(ICLASS_BOOK, BOOK_FIRE).special(5), DESC_NOCAP_A, "a book"},
        {item_spec(ICLASS_BOOK, BOOK_FIRE).special(999), DESC_PLAIN, "buggily buggy book"},
        {item_spec(ICLASS_BOOK, BOOK_MINOR_MAGIC_I).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A,
         "a book of Minor Magic [flame]"},
        {item_spec(ICLASS_BOOK, BOOK_CONJURATIONS_II).flags(IFLAG_KIND_KNOWN), DESC_PLAIN, "book of Conjurations",
         true},
        {item_spec(ICLASS_BOOK, BOOK_MINOR_MAGIC_III).flags(IFLAG_KIND_KNOWN), DESC_BASENAME, "book of Minor Magic"},
        {item_spec(ICLASS_BOOK, BOOK_MANUAL).flags(IFLAG_KIND_KNOWN).plus(2), DESC_NOCAP_A,
         "a manual of Long Blades"},
        {item_spec(ICLASS_BOOK, BOOK_NECRONOMICON).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A, "a Necronomicon"},
        {item_spec(ICLASS_BOOK, BOOK_DESTRUCTION).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A, "a tome of Destruction"},
        {item_spec(ICLASS_BOOK, BOOK_YOUNG_POISONERS).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A,
         "a Young Poisoner's Handbook"},
        {item_spec(ICLASS_BOOK, BOOK_MONSTER_MANUAL).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A, "a Monster Manual"},
        {item_spec(ICLASS_BOOK, BOOK_SKY).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A, "a book of the Sky"},
        {item_spec(ICLASS_BOOK, 60).flags(IFLAG_KIND_KNOWN), DESC_PLAIN, "book of Bugginess"},
        {item_spec(ICLASS_STAFF, STAFF_FIRE).special(9), DESC_NOCAP_A, "a gnarled staff"},
        {item_spec(ICLASS_STAFF, STAFF_SMITING).special(0), DESC_NOCAP_A, "a curved rod"},
        {item_spec(ICLASS_STAFF, STAFF_FIRE).special(9), DESC_BASENAME, "staff"},
        {item_spec(ICLASS_STAFF, STAFF_FIRE).special(42), DESC_PLAIN, "buggy staff"},
        {item_spec(ICLASS_STAFF, STAFF_FIRE).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A, "a staff of fire"},
        {item_spec(ICLASS_STAFF, STAFF_SMITING).flags(IFLAG_KIND_KNOWN).plus(550, 1000), DESC_NOCAP_A,
         "a rod of smiting (5/10)"},
        {item_spec(ICLASS_STAFF, STAFF_SMITING).flags(IFLAG_KIND_KNOWN).plus(550, 1000), DESC_BASENAME,
         "rod of smiting"},
        {item_spec(ICLASS_STAFF, STAFF_DESTRUCTION_III).flags(IFLAG_KIND_KNOWN).plus(300, 900), DESC_PLAIN,
         "rod of destruction (3/9) [iron,fireball,lightning]"},
    });
}

TEST_F(item_names, miscellaneous_corpses_and_food) {
    // A rune's type comes from plus. A deck's rarity word comes from its colour (2 plain, 5
    // ornate, 13 legendary) and shows before the kind is known, while plus2 names a card once it
    // is known; 100 has no card and gets a fallback. For corpses and chunks, plus is the monster
    // and special the freshness: 150 is fresh, while 50 and 20 are rotting. A skeleton is not
    // called rotting at 50. These rows fix points on each side, not the exact limit.
    expect_names({
        {item_spec(ICLASS_MISC, MISC_RUNE_OF_ZOT).plus(RUNE_ELVEN), DESC_NOCAP_A, "an elven rune of Vav"},
        {item_spec(ICLASS_MISC, MISC_RUNE_OF_ZOT).plus(99), DESC_NOCAP_A, "a buggy rune of Vav"},
        {item_spec(ICLASS_MISC, MISC_DECK_OF_ESCAPE).colour(13), DESC_NOCAP_A, "a legendary deck of cards"},
        {item_spec(ICLASS_MISC, MISC_DECK_OF_ESCAPE).colour(5).flags(IFLAG_KIND_KNOWN).plus2(2), DESC_NOCAP_A,
         "an ornate deck of escape {the Portal}"},
        {item_spec(ICLASS_MISC, MISC_DECK_OF_WAR).colour(2).flags(IFLAG_KIND_KNOWN), DESC_BASENAME, "deck of cards"},
        {item_spec(ICLASS_MISC, MISC_DECK_OF_WAR).colour(2).flags(IFLAG_KIND_KNOWN).plus2(100), DESC_PLAIN,
         "plain deck of war {a very buggy card}"},
        {item_spec(ICLASS_MISC, MISC_CRYSTAL_BALL_OF_ENERGY), DESC_NOCAP_A, "a crystal ball"},
        {item_spec(ICLASS_MISC, MISC_EMPTY_EBONY_CASKET), DESC_NOCAP_A, "a small ebony casket"},
        {item_spec(ICLASS_MISC, MISC_LAMP_OF_FIRE).flags(IFLAG_KIND_KNOWN), DESC_NOCAP_A, "a lamp of fire"},
        {item_spec(ICLASS_MISC, 40).flags(IFLAG_KIND_KNOWN), DESC_PLAIN, "very buggy miscellaneous item"},
        {item_spec(ICLASS_CORPSE, CORPSE_BODY).plus(MONS_ORC).special(150), DESC_NOCAP_A, "an orc corpse"},
        {item_spec(ICLASS_CORPSE, CORPSE_BODY).plus(MONS_ORC).special(50), DESC_NOCAP_A,
         "a rotting orc corpse"},
        {item_spec(ICLASS_CORPSE, CORPSE_SKELETON).plus(MONS_ORC).special(50), DESC_NOCAP_A,
         "an orc skeleton"},
        {item_spec(ICLASS_CORPSE, 7).plus(MONS_ORC), DESC_PLAIN, "orc corpse bug"},
        // A monster type from a damaged record: named as the monster table names it, no crash.
        {item_spec(ICLASS_CORPSE, CORPSE_BODY).plus(5000).special(150), DESC_PLAIN,
         monster_type_name(5000, MONS_NAME_PLAIN) + " corpse"},
        {item_spec(ICLASS_FOOD, FOOD_CHUNK).plus(MONS_ORC).special(150), DESC_NOCAP_A, "a chunk of orc flesh"},
        {item_spec(ICLASS_FOOD, FOOD_CHUNK, 3).plus(MONS_ORC).special(20), DESC_PLAIN,
         "3 rotting chunks of orc flesh"},
        {item_spec(ICLASS_FOOD, FOOD_SULTANA, 5), DESC_PLAIN, "5 sultanas"},
    });
}

// Kinds and classes from outside (a save file, a level file, Lua) that no table knows.
TEST_F(item_names, records_no_table_knows_name_as_bad_items) {
    // The brackets print class, kind, plus, plus2, special and quantity, so the poisoned missile
    // shows sp:3. A class without any naming rule gives "!bad item"; a known class whose table
    // lacks the kind gives "bad item" without the mark. Articles and counts still go in front, but
    // the text gets no plural: two unknown foods read "2 bad item" with qu:2. The whole text
    // replaces whatever plusses, make or curse words were gathered before.
    expect_names({
        {item_spec(ICLASS_UNUSED_5, 0), DESC_PLAIN, "!bad item (cl:5,ty:0,pl:0,pl2:0,sp:0,qu:1)"},
        {item_spec(ICLASS_UNUSED_9, 3).plus(-2, 7).special(11), DESC_PLAIN,
         "!bad item (cl:9,ty:3,pl:-2,pl2:7,sp:11,qu:1)"},
        {item_spec(ICLASS_WEAPON, 255), DESC_NOCAP_A, "a bad item (cl:0,ty:255,pl:0,pl2:0,sp:0,qu:1)"},
        // Words around the missing table name (plusses, make, brand) do not hide the fault.
        {item_spec(ICLASS_WEAPON, 200).flags(all_known).plus(1, 2), DESC_NOCAP_A,
         "a bad item (cl:0,ty:200,pl:1,pl2:2,sp:0,qu:1)"},
        {item_spec(ICLASS_WEAPON, 48).flags(ISFLAG_ORCISH | IFLAG_CURSE_KNOWN), DESC_PLAIN,
         "bad item (cl:0,ty:48,pl:0,pl2:0,sp:0,qu:1)"},
        {item_spec(ICLASS_MISSILE, 50).special(SPMSL_POISONED), DESC_PLAIN,
         "bad item (cl:1,ty:50,pl:0,pl2:0,sp:3,qu:1)"},
        {item_spec(ICLASS_ARMOUR, 99).flags(all_known).plus(3), DESC_PLAIN,
         "bad item (cl:2,ty:99,pl:3,pl2:0,sp:0,qu:1)"},
        {item_spec(ICLASS_MISSILE, 9), DESC_PLAIN, "bad item (cl:1,ty:9,pl:0,pl2:0,sp:0,qu:1)"},
        {item_spec(ICLASS_ARMOUR, 37), DESC_PLAIN, "bad item (cl:2,ty:37,pl:0,pl2:0,sp:0,qu:1)"},
        {item_spec(ICLASS_FOOD, 200, 2), DESC_PLAIN, "2 bad item (cl:4,ty:200,pl:0,pl2:0,sp:0,qu:2)"},
        {item_spec(ICLASS_MISC, 200), DESC_PLAIN, "bad item (cl:13,ty:200,pl:0,pl2:0,sp:0,qu:1)"},
        {item_spec(static_cast<int>(ICLASS_NONE), 0), DESC_PLAIN, "!bad item (cl:100,ty:0,pl:0,pl2:0,sp:0,qu:1)"},
    });
}

TEST_F(item_names, pack_letters_and_equipment_suffixes) {
    // A reference into the pack, not a copy, so later changes to the slot show through it. Slot 0
    // becomes the letter "a".
    item_record& sword = carry(0, item_spec(ICLASS_WEAPON, WPN_LONG_SWORD).flags(all_known).plus(1, 2)
                                      .special(SPWPN_FLAMING));
    // Equipment entries hold pack slots. The suffix depends on this entry and not on anything in
    // the item's own record.
    you.equipment[EQ_WEAPON] = 0;
    EXPECT_EQ(item_display_name(sword, DESC_INVENTORY_EQUIP), "a - a +1,+2 long sword of flaming (weapon)");
    // The short form uses "a)" in place of "a - ", and drops both the article and the suffix.
    EXPECT_EQ(item_display_name(sword, DESC_INVENTORY_EQUIP, true), "a) +1,+2 long sword (flame)");
    // The plain inventory level leaves out the suffix although the sword is still wielded.
    EXPECT_EQ(item_display_name(sword, DESC_INVENTORY), "a - a +1,+2 long sword of flaming");

    item_record& wand = carry(1, item_spec(ICLASS_WAND, WAND_FROST).special(13));
    // Replaces the sword in the same entry. A wielded item that is not a weapon reads "(in hand)".
    you.equipment[EQ_WEAPON] = 1;
    EXPECT_EQ(item_display_name(wand, DESC_INVENTORY_EQUIP), "b - a jewelled brass wand (in hand)");

    // Letters run from a to z for slots 0 to 25 and continue with capitals, so slot 27 is "B".
    item_record& cloak = carry(27, item_spec(ICLASS_ARMOUR, ARM_CLOAK, 1));
    you.equipment[EQ_CLOAK] = 27;
    EXPECT_EQ(item_display_name(cloak, DESC_INVENTORY_EQUIP), "B - a cloak (worn)");

    item_record& ring = carry(3, item_spec(ICLASS_JEWELLERY, RING_HUNGER).flags(all_known));
    you.equipment[EQ_LEFT_RING] = 3;
    // Worn jewellery is never called uncursed.
    EXPECT_EQ(item_display_name(ring, DESC_INVENTORY_EQUIP), "d - a ring of hunger (left hand)");
    // Cleared first, so that only the right hand refers to slot 3 when the next name is built.
    you.equipment[EQ_LEFT_RING] = -1;
    you.equipment[EQ_RIGHT_RING] = 3;
    EXPECT_EQ(item_display_name(ring, DESC_INVENTORY_EQUIP), "d - a ring of hunger (right hand)");

    // A tried kind shows no tried note once it is worn.
    item_record& amulet = carry(4, item_spec(ICLASS_JEWELLERY, AMU_CLARITY).special(0));
    // Set while the amulet is not worn, so the first name carries the note and the second, after
    // it is put on, does not.
    set_kind_id_state(ICLASS_JEWELLERY, AMU_CLARITY, ID_TRIED);
    EXPECT_EQ(item_display_name(amulet, DESC_INVENTORY_EQUIP), "e - a dented zirconium amulet {tried}");
    you.equipment[EQ_AMULET] = 4;
    EXPECT_EQ(item_display_name(amulet, DESC_INVENTORY_EQUIP), "e - a dented zirconium amulet (around neck)");

    item_record& darts = carry(5, item_spec(ICLASS_MISSILE, MI_DART, 12));
    EXPECT_EQ(item_display_name(darts, DESC_INVENTORY_EQUIP), "f - 12 darts");

    // The letter is read from link, not from the record's place in the array. A slot with no
    // letter gives "?", and the rest of the name is unaffected.
    darts.link = 900;
    EXPECT_EQ(item_display_name(darts, DESC_INVENTORY), "? - 12 darts");
}

TEST(item_name_words, vowels) {
    // Both cases count, since a word after the article may begin with a capital.
    for (char c : std::string("aeiouAEIOU"))
        EXPECT_TRUE(is_vowel(c)) << c;
    // The letter y is not a vowel in either case, and neither are spaces or punctuation.
    for (char c : std::string("yYbz !"))
        EXPECT_FALSE(is_vowel(c)) << c;
}

}  // namespace
