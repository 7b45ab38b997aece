/*
 * Checks which colour set_item_colour writes into an item, and the look it copies into special
 * (and plus for scrolls) from the player's item_descriptions table. The fixture resets the player,
 * fills the monster records, selects the modern palette and seeds the generator, since the results
 * depend on all of that shared state. Tests then build items with make_item and read the colour
 * back, mostly through a helper that works on a copy. Colours may come from the appearance number,
 * the palette option, a monster type, a fixed rule or a random draw, and the tests are split along
 * those lines.
 */
#include "items/item_colour.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "core/random.h"
#include "game/item_appearance_setup.h"
#include "items/item_appearance.h"
#include "items/item_kinds.h"
#include "world/monster_species.h"
#include "options/option_values.h"
#include "world/player.h"

namespace {

constexpr int blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6, lightgrey = 7, darkgrey = 8,
              lightblue = 9, lightgreen = 10, lightcyan = 11, lightred = 12, lightmagenta = 13, yellow = 14,
              white = 15;

// Works on a copy, so the caller's record keeps its starting colour and can be coloured again
// under another option.
int coloured(item_record item) {
    set_item_colour(item);
    return item.colour;
}

class item_colours : public testing::Test {
protected:
    void SetUp() override {
        you.reset();
        // Hides and chunks take their colour from the monster records, so these have to be filled
        // before a test asks for one.
        init_monster_records();
        // Saved before it is overwritten; TearDown puts it back so that other tests in the same
        // program see the option unchanged.
        saved_classic_ = current_options.classic_item_colours;
        current_options.classic_item_colours = false;
        // A fixed seed makes the random draws repeat from run to run.
        seed_rng(12);
    }
    void TearDown() override {
        current_options.classic_item_colours = saved_classic_;
        you.reset();
    }

private:
    bool saved_classic_ = false;
};

TEST_F(item_colours, one_kind_looks_the_same_all_game) {
    // Fills the item_descriptions table that the expectations below read, so no particular look is
    // assumed.
    init_item_appearances();
    item_record first = make_item(ICLASS_POTION, POT_MIGHT);
    item_record second = make_item(ICLASS_POTION, POT_MIGHT);
    // A look that does not come from the table: colouring has to overwrite it, or two potions of
    // one kind could differ.
    second.special = 99;
    set_item_colour(first);
    set_item_colour(second);
    EXPECT_EQ(first.special, you.item_descriptions[APPEARANCE_POTIONS][POT_MIGHT]);
    EXPECT_EQ(second.special, first.special);
    EXPECT_EQ(second.colour, first.colour);

    // A scroll's look takes two numbers, one in special and one in plus, each from its own row of
    // the table. The label text is seeded from both, but the colour stays lightgrey.
    item_record label = make_item(ICLASS_SCROLL, SCR_FEAR);
    set_item_colour(label);
    EXPECT_EQ(label.colour, lightgrey);
    EXPECT_EQ(label.special, you.item_descriptions[APPEARANCE_SCROLLS][SCR_FEAR]);
    EXPECT_EQ(label.plus, you.item_descriptions[APPEARANCE_SCROLLS_HIGH][SCR_FEAR]);

    // Another game's table gives the kind another look.
    you.item_descriptions[APPEARANCE_POTIONS][POT_MIGHT] = 5;
    item_record later = make_item(ICLASS_POTION, POT_MIGHT);
    set_item_colour(later);
    EXPECT_EQ(later.special, 5);
    EXPECT_EQ(later.colour, magenta);
}

struct appearance_colour_case {
    int item_class;
    int kind;
    int row;
    int appearance;
    int colour;
};

// Rings and amulets share one row of the table but read the number differently: 1 is lightgrey on
// a ring (silver) and lightblue on an amulet (sapphire). The potion number 14 + 7 has quotient 1
// and remainder 7.
const appearance_colour_case appearance_colour_cases[] = {
    {ICLASS_WAND, WAND_FIRE, APPEARANCE_WANDS, 110, darkgrey},  // whatever its material
    {ICLASS_WAND, WAND_FIRE, APPEARANCE_WANDS, 12, cyan},
    {ICLASS_WAND, WAND_FIRE, APPEARANCE_WANDS, 17, yellow},
    {ICLASS_WAND, WAND_FIRE, APPEARANCE_WANDS, 90, white},
    {ICLASS_WAND, WAND_FIRE, APPEARANCE_WANDS, 9, lightgrey},
    {ICLASS_JEWELLERY, RING_ICE, APPEARANCE_JEWELLERY, 70, darkgrey},
    {ICLASS_JEWELLERY, RING_ICE, APPEARANCE_JEWELLERY, 12, green},
    {ICLASS_JEWELLERY, RING_ICE, APPEARANCE_JEWELLERY, 1, lightgrey},
    {ICLASS_JEWELLERY, AMU_CLARITY, APPEARANCE_JEWELLERY, 13, white},
    {ICLASS_JEWELLERY, AMU_CLARITY, APPEARANCE_JEWELLERY, 1, lightblue},
    {ICLASS_JEWELLERY, AMU_CLARITY, APPEARANCE_JEWELLERY, 77, darkgrey},
    {ICLASS_POTION, POT_DECAY, APPEARANCE_POTIONS, 0, lightgrey},
    {ICLASS_POTION, POT_DECAY, APPEARANCE_POTIONS, 14 + 7, blue},
    {ICLASS_POTION, POT_DECAY, APPEARANCE_POTIONS, 12, lightmagenta},
};

TEST_F(item_colours, colours_follow_the_appearance_number) {
    for (const auto& c : appearance_colour_cases) {
        SCOPED_TRACE(testing::Message() << c.item_class << "/" << c.kind << " look " << c.appearance);
        // The cast keeps one byte. The looks listed here all fit; one above 255 would be cut down
        // and then fail the check on special.
        you.item_descriptions[c.row][c.kind] = static_cast<unsigned char>(c.appearance);
        item_record item = make_item(c.item_class, c.kind);
        set_item_colour(item);
        EXPECT_EQ(item.special, c.appearance);
        EXPECT_EQ(item.colour, c.colour);
    }
}

struct palette_case {
    item_record item;
    int classic;
    int modern;
};

// Adds the race bits to whatever flags the item already has; the argument is a copy, so nothing
// else changes.
item_record with_race(item_record item, unsigned race) {
    item.flags |= race;
    return item;
}

// Used for helmets, whose plus2 holds the style of headgear.
item_record with_plus2(item_record item, int plus2) {
    item.plus2 = static_cast<short>(plus2);
    return item;
}

// Race shows in the classic palette: a dwarven long sword is cyan there and a plain one lightcyan,
// while the modern palette gives lightcyan to both. Kind matters more in the modern one: a sling,
// longbow, hand crossbow and blowgun are all brown in classic but brown, blue, lightblue and white
// in modern.
TEST_F(item_colours, the_two_palettes) {
    // Every entry here is fixed: no rule of these draws a colour.
    const palette_case cases[] = {
        {with_race(make_item(ICLASS_WEAPON, WPN_LONG_SWORD), ISFLAG_DWARVEN), cyan, lightcyan},
        {make_item(ICLASS_WEAPON, WPN_LONG_SWORD), lightcyan, lightcyan},
        {make_item(ICLASS_WEAPON, WPN_SLING), brown, brown},
        {make_item(ICLASS_WEAPON, WPN_LONGBOW), brown, blue},
        {make_item(ICLASS_WEAPON, WPN_HAND_CROSSBOW), brown, lightblue},
        {make_item(ICLASS_WEAPON, WPN_BLOWGUN), brown, white},
        {make_item(ICLASS_WEAPON, WPN_QUICK_BLADE), lightblue, cyan},
        {make_item(ICLASS_WEAPON, WPN_EXECUTIONERS_AXE), red, darkgrey},
        {make_item(ICLASS_WEAPON, WPN_ANCUS), brown, lightgrey},
        {make_item(ICLASS_WEAPON, WPN_QUARTERSTAFF), brown, green},
        {make_item(ICLASS_WEAPON, WPN_SCYTHE), lightcyan, red},
        {make_item(ICLASS_MISSILE, MI_ARROW), brown, blue},
        {make_item(ICLASS_MISSILE, MI_BOLT), lightcyan, lightblue},
        {with_race(make_item(ICLASS_MISSILE, MI_JAVELIN), ISFLAG_DWARVEN), cyan, red},
        {make_item(ICLASS_MISSILE, MI_NEEDLE), white, white},
        {make_item(ICLASS_MISSILE, MI_SLING_BULLET), blue, brown},
        {make_item(ICLASS_MISSILE, MI_THROWING_NET), darkgrey, darkgrey},
        {make_item(ICLASS_MISSILE, MI_DART), lightcyan, cyan},
        {with_race(make_item(ICLASS_MISSILE, 20), ISFLAG_DWARVEN), cyan, cyan},
        {make_item(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR), brown, brown},
        {make_item(ICLASS_ARMOUR, ARM_HELMET), lightcyan, darkgrey},
        {make_item(ICLASS_ARMOUR, ARM_CRYSTAL_PLATE_MAIL), lightgrey, white},
        {with_race(make_item(ICLASS_ARMOUR, ARM_CHAIN_MAIL), ISFLAG_DWARVEN), cyan, lightcyan},
        {make_item(ICLASS_ARMOUR, ARM_ANIMAL_SKIN), brown, lightgrey},
        {make_item(ICLASS_ARMOUR, ARM_GLOVES), brown, lightblue},
        {make_item(ICLASS_ARMOUR, ARM_BOOTS), brown, blue},
        {make_item(ICLASS_ARMOUR, ARM_SHIELD), lightcyan, cyan},
    };
    for (bool classic : {true, false}) {
        current_options.classic_item_colours = classic;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (classic ? "classic " : "modern ") << c.item.item_class << "/"
                                            << int(c.item.kind));
            // The expected column must match the option set for this pass; the helper's copy lets
            // both passes start from the same record.
            EXPECT_EQ(coloured(c.item), classic ? c.classic : c.modern);
        }
    }
    // The loop already ends on false; setting it again keeps the checks below independent of the
    // order of the passes.
    current_options.classic_item_colours = false;
    EXPECT_EQ(coloured(make_item(ICLASS_ARMOUR, ARM_ROBE)), red);
    EXPECT_EQ(coloured(make_item(ICLASS_ARMOUR, ARM_CAP)), magenta);
    // A helmet with the wizard hat style is coloured like a cap, not like the darkgrey plain
    // helmet in the table above.
    EXPECT_EQ(coloured(with_plus2(make_item(ICLASS_ARMOUR, ARM_HELMET), THELM_WIZARD_HAT)), magenta);
    EXPECT_EQ(coloured(make_item(ICLASS_ARMOUR, ARM_NAGA_BARDING)), green);
}

TEST_F(item_colours, beasts_lend_their_colour_to_hides) {
    // Read from the monster records instead of written as a literal, so the test pins the link
    // between beast and hide and not one particular colour.
    const int dragon = static_cast<int>(monster_type_colour(29));
    EXPECT_EQ(coloured(make_item(ICLASS_ARMOUR, ARM_DRAGON_HIDE)), dragon);
    EXPECT_EQ(coloured(make_item(ICLASS_ARMOUR, ARM_DRAGON_ARMOUR)), dragon);
    item_record chunk = make_item(ICLASS_FOOD, FOOD_CHUNK);
    // For a chunk, plus holds the monster type it was cut from.
    chunk.plus = MONS_ORC;
    EXPECT_EQ(coloured(chunk), static_cast<int>(monster_type_colour(MONS_ORC)));
    item_record corpse = make_item(ICLASS_CORPSE, CORPSE_BODY);
    corpse.plus = -1;  // no monster: no colour of its own
    EXPECT_EQ(coloured(corpse), lightred);
}

TEST_F(item_colours, fixed_colours_by_class_and_kind) {
    item_record dispater = make_item(ICLASS_WEAPON, WPN_QUARTERSTAFF);
    // This special value makes the weapon keep the colour it came with. A plain quarterstaff is
    // green in this palette, so yellow and then blue can only be the preset values.
    dispater.special = 189;
    dispater.colour = yellow;
    EXPECT_EQ(coloured(dispater), yellow);
    dispater.colour = blue;
    EXPECT_EQ(coloured(dispater), blue);
    item_record trog = make_item(ICLASS_WEAPON, WPN_BATTLEAXE);
    trog.special = 182;
    EXPECT_EQ(coloured(trog), red);
    // The flag alone keeps the preset white; a plain robe would turn red here.
    item_record unrandart = make_item(ICLASS_ARMOUR, ARM_ROBE, {.flags = IFLAG_UNRANDART});
    unrandart.colour = white;
    EXPECT_EQ(coloured(unrandart), white);

    EXPECT_EQ(coloured(make_item(ICLASS_STAFF, STAFF_SMITING)), brown);
    EXPECT_EQ(coloured(make_item(ICLASS_ORB, 0)), lightmagenta);
    EXPECT_EQ(coloured(make_item(ICLASS_GOLD, 0)), yellow);
    EXPECT_EQ(coloured(make_item(ICLASS_FOOD, FOOD_PEAR)), lightgreen);
    EXPECT_EQ(coloured(make_item(ICLASS_FOOD, FOOD_CHEESE)), yellow);
    EXPECT_EQ(coloured(make_item(ICLASS_FOOD, FOOD_APRICOT)), lightred);
    EXPECT_EQ(coloured(make_item(ICLASS_MISC, MISC_LAMP_OF_FIRE)), yellow);
    EXPECT_EQ(coloured(make_item(ICLASS_MISC, MISC_BOX_OF_BEASTS)), darkgrey);
    EXPECT_EQ(coloured(make_item(ICLASS_MISC, MISC_CRYSTAL_BALL_OF_SEEING)), lightgrey);
    item_record rune = make_item(ICLASS_MISC, MISC_RUNE_OF_ZOT);
    // A rune's colour follows plus, not its kind, so one record serves for both checks.
    rune.plus = RUNE_GOLDEN;
    EXPECT_EQ(coloured(rune), yellow);
    rune.plus = RUNE_OBSIDIAN;
    EXPECT_EQ(coloured(rune), darkgrey);
    item_record untouched = make_item(ICLASS_UNUSED_5, 0);
    // A class without a colour rule must leave the field as it was.
    untouched.colour = 9;
    EXPECT_EQ(coloured(untouched), 9);
}

TEST_F(item_colours, random_colours_stay_in_their_sets) {
    // Checks membership only: 100 draws may not leave the sets, but nothing demands that each
    // member turns up.
    for (int n = 0; n < 100; ++n) {
        const int apple = coloured(make_item(ICLASS_FOOD, FOOD_APPLE));
        EXPECT_TRUE(apple == red || apple == green);
        const int deck = coloured(make_item(ICLASS_MISC, MISC_DECK_OF_WONDERS));
        EXPECT_TRUE(deck == green || deck == lightmagenta || deck == magenta || deck == brown);
        const int demon = coloured(make_item(ICLASS_WEAPON, WPN_DEMON_BLADE));
        // The lower bound also rules out 0, which is not among the colours named above.
        EXPECT_TRUE(demon >= 1 && demon <= 15 && demon != cyan && demon != brown && demon != lightcyan);
        const int look = artefact_colour();
        EXPECT_TRUE(look == yellow || look == lightgreen || look == lightred || look == lightmagenta);
    }
}

// Kinds read from outside data must not reach past the appearance table.
TEST_F(item_colours, kinds_beyond_the_table_are_safe) {
    for (int item_class : {ICLASS_WAND, ICLASS_POTION, ICLASS_SCROLL, ICLASS_JEWELLERY}) {
        item_record item = make_item(item_class, 200);
        set_item_colour(item);
        // With kind 200 there is no look to copy, and the expected appearance number is 0.
        EXPECT_EQ(item.special, 0);
    }
}

}  // namespace
