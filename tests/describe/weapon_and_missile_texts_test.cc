/*
 * Checks the fixed description texts for weapons, missiles and artefact properties, row by row.
 * Most go through check_table, which compares the quoted rows word for word and holds the
 * remaining ones to a common form. Numbers outside a table are tested apart, and must give a null
 * pointer or an empty string, depending on what the lookup returns.
 */
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "describe/artefact_property_texts.h"
#include "describe/missile_texts.h"
#include "describe/weapon_texts.h"
#include "items/artefact.h"
#include "items/item_kinds.h"

namespace {

// Every stop in a row we wrote ends its sentence with a blank, the row's last one included.
void expect_sentences_end_with_a_blank(const std::string& text) {
    // A failed ASSERT leaves this helper but not the test that called it, so check_table still
    // goes on to the next row.
    ASSERT_FALSE(text.empty());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '.' && text[i] != '!')
            continue;
        // "It hums." has 8 characters with its stop at index 7; 8 is not less than 8, so the
        // missing blank is reported. With a blank added the size is 9 and the next line looks at
        // index 8.
        ASSERT_LT(i + 1, text.size()) << "the last sentence has no blank: " << text;
        EXPECT_EQ(text[i + 1], ' ') << text;
    }
    // As these texts end in a blank, a leading one would make two in a row when texts are joined.
    EXPECT_NE(text[0], ' ') << text;
}

// Each table's rows given word for word; every other row is ours and checked for its form.
void check_table(int first, int last, const std::map<int, std::string>& quoted,
                 const std::function<std::string(int)>& row_text) {
    // Both ends are included, so a table known by its count is passed count - 1.
    for (int row = first; row <= last; ++row) {
        // Puts the row number into every failure below, those raised inside the helper too, whose
        // own messages carry just the text.
        SCOPED_TRACE(row);
        const std::string text = row_text(row);
        const auto given = quoted.find(row);
        // A quoted row skips the form check. That lets it end without a blank, as the text for
        // SPWPN_RETURNING does, or be empty, as row 9 of the missiles is.
        if (given != quoted.end())
            EXPECT_EQ(text, given->second);
        else
            expect_sentences_end_with_a_blank(text);
    }
}

// A std::string must not be built from a null pointer. As an empty string, a row without text
// fails the form check instead of crashing the test.
std::string text_or_empty(const char* text) { return text != nullptr ? text : ""; }

TEST(weapon_texts, every_kind_has_its_text) {
    const std::map<int, std::string> quoted = {
        {WPN_EVENINGSTAR, "The opposite of a morningstar. "},
        {WPN_SCYTHE, "A farm implement, usually unsuited to combat. "},
        {WPN_HAMMER, "The kind of thing you hit nails with, adapted for battle. "},
        {WPN_CROSSBOW, "A piece of machinery used for firing bolts, which takes some time to load and fire. It "
                       "does very good damage in combat. "},
        {WPN_BLOWGUN, "A long, light tube, open at both ends.  Doing very little damage, its main use is to fire "
                      "poisoned needles from afar.  It makes very little noise. "},
    };
    // The blowgun's double blanks are its own; every other row keeps to single ones.
    check_table(0, NUM_WEAPONS - 1, quoted, [](int kind) { return text_or_empty(weapon_kind_text(kind)); });
    // Compared as raw pointers, since text_or_empty would hide the difference between null and an
    // empty text.
    EXPECT_EQ(weapon_kind_text(-1), nullptr);
    EXPECT_EQ(weapon_kind_text(NUM_WEAPONS), nullptr);
}

TEST(weapon_texts, every_fixed_artefact_has_its_text) {
    const std::map<int, std::string> quoted = {
        {SPWPN_MACE_OF_VARIABILITY, "It is rather unreliable. "},
        {SPWPN_SWORD_OF_POWER, "It rewards the powerful with power and the meek with weakness. "},
        {SPWPN_KNIFE_OF_ACCURACY, "It is almost unerringly accurate. "},
        {SPWPN_VAMPIRES_TOOTH, "It is lethally vampiric. "},
        {SPWPN_STAFF_OF_WUCAD_MU,
         "Its power varies in proportion to its wielder's intelligence. Using it can be a bit risky. "},
    };
    // Every number from the first artefact to the last is looked up, so the constants must follow
    // one another without a gap that has no text.
    check_table(SPWPN_SINGING_SWORD, SPWPN_STAFF_OF_WUCAD_MU, quoted,
                [](int special) { return text_or_empty(fixed_artefact_text(special)); });
    EXPECT_EQ(fixed_artefact_text(SPWPN_SINGING_SWORD - 1), nullptr);
    EXPECT_EQ(fixed_artefact_text(SPWPN_STAFF_OF_WUCAD_MU + 1), nullptr);
}

TEST(weapon_texts, every_brand_has_its_text_on_both_sorts_of_weapon) {
    const std::map<int, std::string> melee = {
        {SPWPN_FLAMING, "It emits flame when wielded, causing extra injury to most foes and up to double damage "
                        "against particularly susceptible opponents. "},
        {SPWPN_VENOM, "It poisons the flesh of those it strikes. "},
        {SPWPN_PROTECTION, "It protects the one who wields it against injury (+5 to AC). "},
        {SPWPN_SPEED, "It allows its wielder to attack twice when they would otherwise have struck only once. "},
        {SPWPN_VORPAL, "It inflicts extra damage upon your enemies. "},
        {SPWPN_DISRUPTION, "It is a weapon blessed by Zin, and can inflict up to fourfold damage when used against "
                           "the undead. "},
        {SPWPN_RETURNING, "It is enchanted to return to its owner when thrown."},
    };
    check_table(FIRST_WEAPON_BRAND_TEXT, LAST_WEAPON_BRAND_TEXT, melee,
                [](int brand) { return weapon_brand_text(brand, false, "arrow"); });

    // Starts as a copy with three rows replaced, so the other quoted brands, such as flaming and
    // protection, must read the same on launchers as on melee weapons.
    std::map<int, std::string> launcher = melee;
    launcher[SPWPN_VENOM] = "It poisons the unbranded ammo it fires. ";
    launcher[SPWPN_SPEED] = "It allows its wielder to fire twice when they would otherwise have fired only once. ";
    // The ammunition name passed in shows up here: "bolt" below gives "Any bolt fired from it".
    launcher[SPWPN_VORPAL] = "Any bolt fired from it inflicts extra damage.";
    check_table(FIRST_WEAPON_BRAND_TEXT, LAST_WEAPON_BRAND_TEXT, launcher,
                [](int brand) { return weapon_brand_text(brand, true, "bolt"); });

    // 0 counts as outside too. This lookup returns a string and not a pointer, so having no text
    // means an empty one.
    for (const int outside : {0, -1, LAST_WEAPON_BRAND_TEXT + 1, 1000}) {
        EXPECT_EQ(weapon_brand_text(outside, false, "arrow"), "");
        EXPECT_EQ(weapon_brand_text(outside, true, "arrow"), "");
    }
}

TEST(missile_texts, kinds_wear_and_brands) {
    const std::map<int, std::string> quoted = {
        {MI_STONE, "A stone. It can be thrown by hand or fired with a sling. "},
        {MI_ARROW, "An arrow, to be shot with a bow. "},
        {MI_BOLT, "A crossbow bolt. "},
        {MI_DART, "A small throwing weapon. "},
        {MI_NEEDLE, "A needle. It can be fired with a blowgun. "},
        {MI_LARGE_ROCK, "A rock, used by giants as a missile. "},
        {MI_SLING_BULLET, "A small heavy projectile made of lead. It can be fired from a sling."},
        {MI_JAVELIN, "A long, light polearm that can be thrown by hand. "},
        {MI_THROWING_NET, "A throwing net as used by gladiators. "},
        {9, ""},
        {MI_NONE, "A purple vegetable. The presence of this object in the game indicates a bug. "},
    };
    // Row 9 may be null or empty, as text_or_empty makes the two alike.
    check_table(0, MISSILE_TEXT_ROWS - 1, quoted, [](int kind) { return text_or_empty(missile_kind_text(kind)); });
    EXPECT_EQ(missile_kind_text(MISSILE_TEXT_ROWS), nullptr);
    EXPECT_EQ(missile_kind_text(-1), nullptr);

    // Wear goes down from 0 in steps of two: -1 and -2 share a word, as do -3 and -4, then -5 and
    // -6. From -7 down the last word stays, so -30 reads the same. An unworn net at 0 has no word.
    const std::map<int, const char*> wear = {{0, nullptr},           {-1, "a little worn"}, {-2, "a little worn"},
                                             {-3, "slightly damaged"}, {-4, "slightly damaged"}, {-5, "damaged"},
                                             {-6, "damaged"},        {-7, "heavily frayed"}, {-30, "heavily frayed"}};
    for (const auto& [plus, word] : wear) {
        SCOPED_TRACE(plus);
        // Made into strings on both sides, because comparing two char pointers would compare
        // addresses and not letters.
        EXPECT_EQ(text_or_empty(net_condition_word(plus)), text_or_empty(word));
    }

    EXPECT_EQ(text_or_empty(missile_brand_text(SPMSL_FLAME)),
              "$When fired from an appropriate launcher, it turns into a bolt of flame. ");
    EXPECT_EQ(text_or_empty(missile_brand_text(SPMSL_ICE)),
              "$When fired from an appropriate launcher, it turns into a bolt of ice. ");
    EXPECT_EQ(text_or_empty(missile_brand_text(SPMSL_POISONED)), "$It is coated with poison. ");
    // Number 4 must give the same text as SPMSL_POISONED.
    EXPECT_EQ(text_or_empty(missile_brand_text(4)), "$It is coated with poison. ");
    // The int{} keeps every element an int, which the loop needs to deduce the type of the list.
    // Curare is listed as a brand without a text here.
    for (const int none : {0, int{SPMSL_CURARE}, -1, 99})
        EXPECT_EQ(missile_brand_text(none), nullptr) << none;
}

TEST(artefact_property_texts, rows_in_their_order) {
    // The order counts as well as the wording, since row i of the table is compared with entry i.
    // Each opening stops after its bracket, leaving the value to follow.
    const std::pair<int, const char*> values[] = {
        {ARTP_AC, "$It affects your AC ("},
        {ARTP_EVASION, "$It affects your evasion ("},
        {ARTP_STRENGTH, "$It affects your strength ("},
        {ARTP_INTELLIGENCE, "$It affects your intelligence ("},
        {ARTP_DEXTERITY, "$It affects your dexterity ("},
        {ARTP_ACCURACY, "$It affects your accuracy ("},
        {ARTP_DAMAGE, "$It affects your damage-dealing abilities ("},
    };
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(artefact_value_lines().size(), std::size(values));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(artefact_value_lines()[i].property, values[i].first);
        EXPECT_STREQ(artefact_value_lines()[i].opening, values[i].second);
    }
    ASSERT_EQ(artefact_flag_lines().size(), 12u);
    for (std::size_t i = 0; i < artefact_flag_lines().size(); ++i) {
        // The flag properties must be consecutive: row 0 is ARTP_EYESIGHT itself and row 11 is
        // eleven above it.
        EXPECT_EQ(artefact_flag_lines()[i].property, ARTP_EYESIGHT + static_cast<int>(i));
        // With a start position of 0, rfind can match nowhere but at the very beginning, so a
        // result of 0 means that the text has this prefix.
        EXPECT_EQ(std::string(artefact_flag_lines()[i].text).rfind("$It ", 0), 0u);
    }
}

}  // namespace
