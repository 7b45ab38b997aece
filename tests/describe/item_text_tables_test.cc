/*
 * Holds the item description tables to their layout rules and to fixed wordings. One test sweeps
 * nine tables, which all_tables() turns from arrays of different lengths into records of one type,
 * so that a single loop can apply the rules for stops, closing blanks and empty rows. A second
 * test compares chosen rows word for word, and a third reads scroll texts by numbers inside and
 * outside the table. The tests share no changing state, so they can run in any order.
 */
#include "describe/item_text_tables.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/item_kinds.h"

namespace {

// Hides the array's length, which is part of its type, so tables of different sizes fit in one
// vector. The rows are copies of the pointers and not of the texts, so a null entry in a table is
// still there for the test to find.
struct table_view {
    const char* name;
    std::vector<const char*> rows;
    // This works in both directions: a row listed here must be "", and a row that is not listed
    // must have text.
    std::set<int> empty_rows;  // rows that name nothing or have no text
};

// The length is deduced from the array, so a table that grows is swept to its new end without a
// change here. Leaving out the last argument demands text in every row.
template <std::size_t N>
table_view view(const char* name, const std::array<const char*, N>& table, std::set<int> empty = {}) {
    return {name, std::vector<const char*>(table.begin(), table.end()), std::move(empty)};
}

// The label given to each table also picks its rule: the sweep knows the potions by the word
// "potions", so changing that label would hold them to the rule of the other tables.
std::vector<table_view> all_tables() {
    std::set<int> between_rings_and_amulets;
    // Both ends are included, so the eleven numbers from 24 to 34 are expected to be empty.
    for (int kind = 24; kind <= 34; ++kind)
        between_rings_and_amulets.insert(kind);
    return {
        view("armour kinds", armour_kind_texts, {ARM_STUDDED_LEATHER_ARMOUR, ARM_CAP}),
        view("armour egos", armour_ego_texts, {SPARM_NORMAL}),
        view("jewellery", jewellery_kind_texts, between_rings_and_amulets),
        view("scrolls", scroll_kind_texts),
        view("potions", potion_kind_texts),
        view("wands", wand_kind_texts),
        view("staves and rods", staff_kind_texts),
        view("miscellaneous kinds", misc_kind_texts),
        view("miscellaneous looks", misc_appearance_texts),
    };
}

// Rows whose given wording ends without the blank.
bool ends_without_blank(const std::string& text) {
    // The whole text is compared, so a row that is reworded falls back under the ordinary rule.
    // The look of miscellaneous item 22 has the same words plus a closing blank, does not match
    // here and is checked like the others.
    return text == "This ring increases the hand-to-hand and missile combat skills of its wearer." ||
           text == "A buggy miscellaneous item.";
}

bool is_stop(char c) { return c == '.' || c == '!' || c == '?'; }

}  // namespace

TEST(item_text_tables, every_row_is_written_and_every_sentence_ends_with_its_stop) {
    for (const table_view& table : all_tables()) {
        // The size is cast because row is also looked up in a set of int and would otherwise be
        // compared with an unsigned number.
        for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
            // The checks below run for many rows from the same source lines; the trace tells which
            // table and row failed.
            SCOPED_TRACE(std::string(table.name) + " row " + std::to_string(row));
            // This has to stop the test, because building a std::string from a null pointer on the
            // next line is undefined.
            ASSERT_NE(table.rows[row], nullptr);
            const std::string text = table.rows[row];
            // An empty row leaves the loop here, before the checks that count back two characters
            // from the end.
            if (table.empty_rows.count(row) != 0) {
                EXPECT_EQ(text, "");
                continue;
            }
            ASSERT_FALSE(text.empty());
            // Converted to a string so that the letters are compared; two const char pointers
            // would be compared by address.
            const bool potion = std::string(table.name) == "potions";
            if (potion) {
                // A potion's row must close with a full stop and "$", as in "A potion of
                // beneficial mutation.$"; unlike in the other tables, "!" or "?" before the end
                // mark fails.
                EXPECT_EQ(text.substr(text.size() - 2), ".$") << text;
            } else if (!ends_without_blank(text)) {
                // With a single character, size() - 2 would wrap round to a huge index in the next
                // check.
                ASSERT_GE(text.size(), 2u);
                // Exactly one blank may follow the last stop: with two, the character before the
                // last would be a blank and not a stop.
                EXPECT_TRUE(is_stop(text[text.size() - 2]) && text.back() == ' ') << text;
            }
            // Inside a row a stop is followed by a blank, or by the closing "$" of a potion.
            for (std::size_t i = 0; i + 1 < text.size(); ++i) {
                // The last character has nothing after it and is left to the checks above. This
                // one finds sentences run together, such as "in combat.It may fail", which happens
                // easily where a long text is split over several literals. It also rules out "..."
                // and numbers with a decimal point.
                if (is_stop(text[i])) {
                    EXPECT_TRUE(text[i + 1] == ' ' || (potion && text[i + 1] == '$')) << text;
                }
            }
        }
    }
}

// The rows are fetched through their item constants, so this also pins which number owns which
// text: a row inserted or dropped in the middle of a table shifts the later ones and shows up
// here.
TEST(item_text_tables, given_rows_are_word_for_word) {
    const struct {
        // A label for the trace only; the row itself has already been looked up in the next
        // column.
        const char* table;
        const char* row;
        const char* expected;
    } cases[] = {
        {"scroll identify", scroll_kind_texts[SCR_IDENTIFY],
         "This useful magic scroll allows you to determine the properties of any object. "},
        {"scroll paper", scroll_kind_texts[SCR_PAPER], "Apart from a label, this scroll is blank. "},
        {"scroll recharging", scroll_kind_texts[SCR_RECHARGING],
         "This scroll restores the charges of any magical wand wielded by its reader. "},
        {"scroll enchant weapon I", scroll_kind_texts[SCR_ENCHANT_WEAPON_I],
         "This scroll places an enchantment on a weapon, making it more accurate in combat. It may fail to "
         "affect weapons already heavily enchanted. "},
        {"potion healing", potion_kind_texts[POT_HEALING],
         "A blessed fluid which heals some wounds, clears the mind, and cures diseases. If one uses it when "
         "they are at or near full health, it can also slightly repair permanent injuries.$"},
        {"potion gain strength", potion_kind_texts[POT_GAIN_STRENGTH], "A potion of beneficial mutation.$"},
        {"potion gain dexterity", potion_kind_texts[POT_GAIN_DEXTERITY], "A potion of beneficial mutation.$"},
        {"potion gain intelligence", potion_kind_texts[POT_GAIN_INTELLIGENCE],
         "A potion of beneficial mutation.$"},
        {"potion water", potion_kind_texts[POT_WATER], "A unique substance, vital for the existence of most life.$"},
        {"potion experience", potion_kind_texts[POT_EXPERIENCE], "A truly wonderful and very rare drink.$"},
        {"wand flame", wand_kind_texts[WAND_FLAME], "throws little bits of flame. "},
        {"wand digging", wand_kind_texts[WAND_DIGGING], "drills tunnels through unworked rock. "},
        {"wand polymorph other", wand_kind_texts[WAND_POLYMORPH_OTHER],
         "causes a creature to be transmogrified into another form. It doesn't work on you, so don't even "
         "try. "},
        {"wand random effects", wand_kind_texts[WAND_RANDOM_EFFECTS], "can produce a variety of effects. "},
        {"staff wizardry", staff_kind_texts[STAFF_WIZARDRY],
         "significantly increases the ability of its wielder to use magical spells. "},
        {"staff energy", staff_kind_texts[STAFF_ENERGY],
         "allows its wielder to cast magical spells without hungering as a result. "},
        {"rod smiting", staff_kind_texts[STAFF_SMITING],
         "allows its wielder to smite foes from afar. The wielder must be at least level four to safely use "
         "this ability, which drains four charges. "},
        {"rod striking", staff_kind_texts[STAFF_STRIKING],
         "allows its wielder to strike foes from afar with force bolts. "},
        {"rod destruction I", staff_kind_texts[STAFF_DESTRUCTION_I], "contains spells of mayhem and destruction. "},
        {"rod destruction II", staff_kind_texts[STAFF_DESTRUCTION_II], "contains spells of mayhem and destruction. "},
        {"rod destruction III", staff_kind_texts[STAFF_DESTRUCTION_III],
         "contains spells of mayhem and destruction. "},
        {"rod destruction IV", staff_kind_texts[STAFF_DESTRUCTION_IV], "contains spells of mayhem and destruction. "},
        {"rod demonology", staff_kind_texts[STAFF_DEMONOLOGY], "contains spells of mayhem and destruction. "},
        {"empty ebony casket", misc_kind_texts[MISC_EMPTY_EBONY_CASKET], "A magical box after its power is spent. "},
        {"rune", misc_kind_texts[MISC_RUNE_OF_ZOT], "A talisman which allows entry into Vav's domain. "},
        {"deck of war", misc_kind_texts[MISC_DECK_OF_WAR],
         "A deck of magical cards which are useful before and during battle. "},
        {"misc 22", misc_kind_texts[22], "A buggy miscellaneous item."},
        {"look efreet", misc_appearance_texts[MISC_BOTTLED_EFREET], "A heavy bronze flask, warm to the touch. "},
        {"look seeing", misc_appearance_texts[MISC_CRYSTAL_BALL_OF_SEEING], "A sphere of clear crystal. "},
        {"look fan", misc_appearance_texts[MISC_AIR_ELEMENTAL_FAN], "A fan. "},
        {"look lamp", misc_appearance_texts[MISC_LAMP_OF_FIRE], "A lamp. "},
        {"look stone", misc_appearance_texts[MISC_STONE_OF_EARTH_ELEMENTALS], "A lump of rock. "},
        {"look lantern", misc_appearance_texts[MISC_LANTERN_OF_SHADOWS],
         "A strange lantern made out of ancient bones. "},
        {"look horn", misc_appearance_texts[MISC_HORN_OF_GERYON], "A great silver horn, radiating unholy energies. "},
        {"look box", misc_appearance_texts[MISC_BOX_OF_BEASTS], "A small black box. I wonder what's inside? "},
        {"look energy", misc_appearance_texts[MISC_CRYSTAL_BALL_OF_ENERGY], "A sphere of clear crystal. "},
        {"look casket", misc_appearance_texts[MISC_EMPTY_EBONY_CASKET], "A small black box. I wonder what's inside? "},
        {"look fixation", misc_appearance_texts[MISC_CRYSTAL_BALL_OF_FIXATION], "A sphere of clear crystal. "},
        {"look disc", misc_appearance_texts[MISC_DISC_OF_STORMS], "A grey disc. "},
        {"look rune", misc_appearance_texts[MISC_RUNE_OF_ZOT], "A talisman of some sort. "},
        {"look 22", misc_appearance_texts[22], "A buggy miscellaneous item. "},
        {"armour shield", armour_kind_texts[ARM_SHIELD],
         "A piece of metal, to be strapped on one's arm. It is cumbersome to wear, and slightly slows the rate "
         "at which you may attack. "},
        {"armour dragon hide", armour_kind_texts[ARM_DRAGON_HIDE],
         "The scaly skin of a dragon. I suppose you could wear it if you really wanted to. "},
        {"armour ice dragon hide", armour_kind_texts[ARM_ICE_DRAGON_HIDE],
         "The scaly skin of a dragon. I suppose you could wear it if you really wanted to. "},
        {"armour troll leather", armour_kind_texts[ARM_TROLL_LEATHER_ARMOUR],
         "A magical armour, made from the stiff and knobbly skin of a common troll. It magically regenerates "
         "its wearer's flesh at a fairly slow rate (unless already a troll). "},
        {"ego darkness", armour_ego_texts[SPARM_DARKNESS],
         "When activated it hides its wearer from the sight of others, but also increases their metabolic rate "
         "by a large amount. "},
        {"ego strength", armour_ego_texts[SPARM_STRENGTH],
         "It increases the physical power of its wearer (+3 to strength). "},
        {"ego dexterity", armour_ego_texts[SPARM_DEXTERITY],
         "It increases the dexterity of its wearer (+3 to dexterity). "},
        {"ego intelligence", armour_ego_texts[SPARM_INTELLIGENCE], "It makes you more clever (+3 to intelligence). "},
        {"ego ponderousness", armour_ego_texts[SPARM_PONDEROUSNESS],
         "It is very cumbersome (-2 to EV, slows movement). "},
        {"ego protection", armour_ego_texts[SPARM_PROTECTION], "It protects its wearer from harm (+3 to AC). "},
        {"ego archmagi", armour_ego_texts[SPARM_ARCHMAGI],
         "It greatly increases the power of its wearer's magical spells, but is only intended for those who "
         "have very little left to learn. "},
        {"ring protection", jewellery_kind_texts[RING_PROTECTION],
         "This ring either protects its wearer from harm or makes them more vulnerable to injury, to a degree "
         "dependent on its power. "},
        {"ring slaying", jewellery_kind_texts[RING_SLAYING],
         "This ring increases the hand-to-hand and missile combat skills of its wearer."},
        {"ring hunger", jewellery_kind_texts[RING_HUNGER],
         "This accursed ring causes its wearer to hunger considerably more quickly. "},
        {"amulet inaccuracy", jewellery_kind_texts[AMU_INACCURACY],
         "This amulet makes its wearer less accurate in hand combat. "},
    };
    // A mismatch is noted and the loop goes on, so one run lists all the rows that differ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Compares characters, not addresses, and includes the closing blank or "$", so an
        // expected text has to carry them too.
        EXPECT_STREQ(c.row, c.expected);
    }
}

TEST(item_text_tables, numbers_outside_a_table_read_as_no_text) {
    // Tries the number just below the table, the first one past it and two far beyond. 1 << 20 is
    // 1048576, whose low 16 bits are zero: a lookup that cut the index down to a byte or a short
    // would return row 0, which has text, and fail.
    for (const int index : {-1, NUM_SCROLL_TEXTS, 255, 1 << 20})
        EXPECT_STREQ(text_row(scroll_kind_texts, index), "");
    // The last number inside still finds its row, so the bound is not one too low. Comparing with
    // back() also ties NUM_SCROLL_TEXTS to the real length of the array.
    EXPECT_STREQ(text_row(scroll_kind_texts, NUM_SCROLL_TEXTS - 1), scroll_kind_texts.back());
}
