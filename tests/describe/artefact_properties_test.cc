/*
 * Checks, character for character, the text written for an artefact's properties. Two tests work
 * on a bare array of property values: one helper builds a sparse array, another returns what was
 * appended for it. The last test starts from whole item records under a fixture and so also covers
 * the step from an item to its values and story. In the expected texts each property line opens
 * with "$", and one more "$" closes the block.
 */
#include "describe/artefact_properties.h"

#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "items/artefact.h"
#include "items/item_kinds.h"

namespace {

// The text starts out non-empty to show that the callee appends. Cutting the six letters of
// "before" leaves what was added, so an empty result means that not even a closing "$" was
// written.
std::string lines_of(const artefact_properties& values) {
    std::string text = "before";
    append_artefact_property_lines(text, values);
    return text.substr(6);
}

// Properties not named in the list stay 0, because values{} zeroes them all; one named twice keeps
// its last value.
artefact_properties with(std::initializer_list<std::pair<int, int>> set) {
    artefact_properties values{};
    for (const auto& [property, value] : set)
        values[property] = value;
    return values;
}

// Every property that has a line, set at once, in the order the lines are written.
TEST(artefact_property_lines, every_property_in_its_order) {
    artefact_properties values{};
    for (int property = 0; property < NUM_ARTEFACT_PROPERTIES; ++property)
        values[property] = 1;
    values[ARTP_STRENGTH] = -2;
    // At 0 the damage line drops out, so the fire line comes straight after accuracy.
    values[ARTP_DAMAGE] = 0;
    EXPECT_EQ(lines_of(values),
              "$It affects your AC (+1).$It affects your evasion (+1).$It affects your strength (-2)."
              "$It affects your intelligence (+1).$It affects your dexterity (+1).$It affects your accuracy (+1)."
              "$It protects you from fire. $It protects you from cold. $It insulates you from electricity. "
              "$It protects you from poison. $It partially protects you from negative energy. "
              "$It amplifies your intrinsic magic resistance. $It makes you more stealthy. "
              "$It enhances your eyesight. $It lets you turn invisible. $It lets you levitate. $It lets you blink. "
              "$It lets you teleport. $It lets you go berserk. $It lets you sense your surroundings. "
              "$It makes noises. $It prevents spellcasting. $It causes teleportation. "
              "$It prevents most forms of teleportation. $It makes you angry. $It speeds your metabolism. "
              "$It emits mutagenic radiation.$");
}

TEST(artefact_property_lines, the_graded_properties_at_their_edges) {
    // Each row sets one property and leaves the rest at 0. Neighbouring values mark where the
    // wording changes: stealth 20 is "more" and 21 "much more". The sign counts differently by
    // property: -1 still insulates from electricity and speeds the metabolism, but writes nothing
    // for negative energy.
    const struct {
        int property;
        int value;
        const char* text;
    } rows[] = {
        {ARTP_BRAND, 5, ""},
        {ARTP_CURSED, 1, ""},
        {ARTP_STRENGTH, 0, ""},
        {ARTP_DAMAGE, 4, "$It affects your damage-dealing abilities (+4).$"},
        {ARTP_STEALTH, -20, "$It makes you less stealthy. $"},
        {ARTP_STEALTH, -21, "$It makes you much less stealthy. $"},
        {ARTP_STEALTH, 20, "$It makes you more stealthy. $"},
        {ARTP_STEALTH, 21, "$It makes you much more stealthy. $"},
        {ARTP_FIRE, 5, "$It renders you almost immune to fire. $"},
        {ARTP_FIRE, 2, "$It greatly protects you from fire. $"},
        {ARTP_FIRE, -1, "$It makes you vulnerable to fire. $"},
        {ARTP_FIRE, -2, "$It makes you very vulnerable to fire. $"},
        {ARTP_FIRE, -7, "$It makes you extremely vulnerable to fire. $"},
        {ARTP_COLD, 3, "$It renders you almost immune to cold. $"},
        {ARTP_COLD, -3, "$It makes you extremely vulnerable to cold. $"},
        {ARTP_ELECTRICITY, -1, "$It insulates you from electricity. $"},
        {ARTP_NEGATIVE_ENERGY, -1, ""},
        {ARTP_NEGATIVE_ENERGY, 2, "$It protects you from negative energy. $"},
        {ARTP_NEGATIVE_ENERGY, 3, "$It renders you almost immune to negative energy. $"},
        {ARTP_METABOLISM, -1, "$It speeds your metabolism. $"},
        {ARTP_METABOLISM, 3, "$It greatly speeds your metabolism. $"},
        {ARTP_MUTAGENIC, 3, "$It emits mutagenic radiation.$"},
        {ARTP_MUTAGENIC, 4, "$It glows with mutagenic radiation.$"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.property) + " = " + std::to_string(row.value));
        EXPECT_EQ(lines_of(with({{row.property, row.value}})), row.text);
    }
}

class artefact_properties_of_items : public clean_globals {};

// An unrandom artefact's story follows its lines; a random artefact without properties adds nothing.
TEST_F(artefact_properties_of_items, unrandom_story_after_the_lines) {
    // Both items carry the same flags; their kinds and the numbers after the flags differ and lead
    // to different rows.
    item_record staff = make_item(ICLASS_WEAPON, WPN_QUARTERSTAFF, {IFLAG_FULLY_KNOWN | IFLAG_UNRANDART, 3, 1, 8});
    std::string text;
    append_artefact_properties(text, staff);
    EXPECT_EQ(text, "$It protects you from fire. $It protects you from cold. "
                    "$It amplifies your intrinsic magic resistance. $It makes noises. $"
                    "This powerful staff used to belong to the leader of the Guild of Five Elements.$");

    // The Bloodbane row has no story: its lines alone.
    item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {IFLAG_FULLY_KNOWN | IFLAG_UNRANDART, 7, 8, 8});
    // The call appends, so without this the staff's text would still stand before the sword's.
    text.clear();
    append_artefact_properties(text, sword);
    EXPECT_EQ(text, "$It makes you less stealthy. $It lets you go berserk. $It makes you angry. $");
}

}  // namespace
