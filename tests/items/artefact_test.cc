/*
 * Checks how artefacts are told apart, rolled, looked up and made. A random artefact stores only a
 * seed, from which its properties are worked out afresh on each request, so many tests compare
 * repeated results and the game's random sequence around them. Unrandom artefacts come from a
 * table and are recognised by matching an item's data against its rows, with row 0 standing for no
 * match. Fixed artefact weapons are known by their special value. Created marks and unique
 * statuses are shared state that limits what can appear again, so the fixture clears both around
 * each of its tests.
 */
#include "items/artefact.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/item_builder.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "world/player.h"

namespace {

// The plusses are set before the artefact is made, since the roll of its properties reads them.
item_record random_artefact(item_class_type cls, int kind, int plus = 0, int plus2 = 0) {
    item_record item = make_item(cls, kind, {.plus = plus, .plus2 = plus2});
    EXPECT_TRUE(make_item_random_artefact(item));
    return item;
}

// Takes n numbers from the shared generator, moving it on. Drawing the same count after the same
// seed shows whether code in between touched the sequence.
std::vector<std::uint32_t> next_draws(int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(random_int());
    return out;
}

// Each test starts a fresh game's bookkeeping and leaves none behind.
class artefacts : public testing::Test {
protected:
    void SetUp() override {
        // Both tables outlive a test. A leftover mark would make an artefact unavailable to the
        // next one.
        clear_unrandart_created();
        you.unique_item_status.init(UNIQ_NOT_EXISTS);
        // A fixed seed makes each test see the same random items on every run.
        seed_rng(1234);
    }
    void TearDown() override {
        clear_unrandart_created();
        you.unique_item_status.init(UNIQ_NOT_EXISTS);
    }
};

}  // namespace

TEST(artefact_predicates, flags_and_special_decide_the_sort) {
    struct predicate_case {
        const char* name;
        item_class_type cls;
        unsigned flags;
        int special;
        bool random, unrandom, fixed;
    };
    // An unrandom artefact also counts as random, so the random predicate alone does not separate
    // the two. The fixed sort needs a weapon without the random flag, because a random artefact's
    // seed in special can be as high as any fixed number.
    const predicate_case cases[] = {
        {"plain weapon", ICLASS_WEAPON, 0, SPWPN_VENOM, false, false, false},
        {"random artefact", ICLASS_ARMOUR, IFLAG_RANDART, 0x123456, true, false, false},
        {"unrandom artefact", ICLASS_WEAPON, IFLAG_UNRANDART, 10, true, true, false},
        {"fixed artefact", ICLASS_WEAPON, 0, 181, false, false, true},
        {"special above the list is still fixed", ICLASS_WEAPON, 0, 200, false, false, true},
        {"a random artefact with a high seed is not fixed", ICLASS_WEAPON, IFLAG_RANDART, 0x800000,
         true, false, false},
        {"only weapons are fixed", ICLASS_ARMOUR, 0, 181, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        item_record item = make_item(c.cls, 0);
        // The flags are replaced outright, so nothing that make_item may have set takes part in
        // the decision.
        item.flags = c.flags;
        item.special = c.special;
        EXPECT_EQ(item_is_random_artefact(item), c.random);
        EXPECT_EQ(item_is_unrandom_artefact(item), c.unrandom);
        EXPECT_EQ(item_is_fixed_artefact(item), c.fixed);
        EXPECT_EQ(item_is_artefact(item), c.random || c.fixed);
    }
    item_record seeded = make_item(ICLASS_WEAPON, 0);
    seeded.special = 0x7abcdef1;
    // Only the low 24 bits of special form the seed: 0x7abcdef1 loses its top byte and leaves
    // 0xbcdef1.
    EXPECT_EQ(artefact_seed(seeded), 0xbcdef1);
}

TEST_F(artefacts, properties_repeat_and_leave_the_game_sequence_alone) {
    const item_record items[] = {
        random_artefact(ICLASS_WEAPON, WPN_LONG_SWORD, 5, 4),
        random_artefact(ICLASS_ARMOUR, ARM_PLATE_MAIL, 3),
        random_artefact(ICLASS_JEWELLERY, RING_PROTECTION, 4),
    };
    for (const item_record& item : items) {
        SCOPED_TRACE(item.item_class);
        seed_rng(99);
        // These are the draws that seed 99 gives when nothing interferes. They are compared after
        // the properties have been generated and read.
        const std::vector<std::uint32_t> expected = next_draws(4);

        seed_rng(99);
        artefact_properties first;
        artefact_properties second;
        generate_artefact_properties(item, first);
        generate_artefact_properties(item, second);
        EXPECT_EQ(first, second);
        // Reading one property must agree with the full set, whichever way it is reached.
        EXPECT_EQ(artefact_property(item, ARTP_BRAND), first[ARTP_BRAND]);
        EXPECT_EQ(artefact_property(item, ARTP_STEALTH), first[ARTP_STEALTH]);
        EXPECT_EQ(next_draws(4), expected);
        EXPECT_GT(count_artefact_properties(first), 0);
    }
}

// Seeded sets: the roll's order of draws decides every value.
// The memo answers for the item it was filled from, and a change of any field that the roll
// reads (the seed, the plusses, the sort) works the properties out again.
TEST_F(artefacts, a_memo_answers_its_item_and_works_out_a_changed_one) {
    const item_record sword = random_artefact(ICLASS_WEAPON, WPN_LONG_SWORD, 5, 4);
    // Each entry changes one thing the roll depends on. The sort entry flips both flags together,
    // turning a random artefact into an unrandom one with the same seed and plusses. The lambdas
    // capture nothing, so they convert to plain function pointers.
    const auto changes = std::to_array<std::pair<const char*, void (*)(item_record&)>>({
        {"seed", [](item_record& item) { item.special += 1; }},
        {"plus", [](item_record& item) { item.plus += 9; }},
        {"plus2", [](item_record& item) { item.plus2 += 9; }},
        {"sort", [](item_record& item) { item.flags ^= IFLAG_RANDART | IFLAG_UNRANDART; }},
    });
    artefact_properties expected;
    generate_artefact_properties(sword, expected);
    artefact_memo memo;
    // The first request finds the memo empty and fills it from the sword.
    EXPECT_EQ(remembered_artefact_properties(memo, sword), expected);
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        item_record changed = sword;
        change(changed);
        artefact_properties changed_expected;
        generate_artefact_properties(changed, changed_expected);
        // If the change left the properties as they were, an outdated memo would pass unnoticed,
        // so the case stops here.
        ASSERT_NE(changed_expected, expected);
        seed_rng(7);
        const std::vector<std::uint32_t> draws = next_draws(3);
        seed_rng(7);
        EXPECT_EQ(remembered_artefact_properties(memo, changed), changed_expected);
        // Going back to the sword must work its set out again. It also leaves the memo holding the
        // sword for the next change in the list.
        EXPECT_EQ(remembered_artefact_properties(memo, sword), expected);
        // Two fresh calculations have run since the seed was set, and neither may take a draw from
        // the game's sequence.
        EXPECT_EQ(next_draws(3), draws);
    }
}

TEST_F(artefacts, a_seed_rolls_its_exact_set) {
    struct roll_case {
        const char* name;
        item_class_type cls;
        int kind, plus, plus2;
        bool elven;
        int seed;
        std::vector<std::pair<int, int>> props;
    };
    const roll_case cases[] = {
        {"demon blade", ICLASS_WEAPON, WPN_DEMON_BLADE, 3, 2, false, 1552,
         {{ARTP_BRAND, SPWPN_VORPAL}, {ARTP_EVASION, 5}, {ARTP_DEXTERITY, 2}, {ARTP_ELECTRICITY, 1},
          {ARTP_POISON, 1}, {ARTP_BLINK, 1}, {ARTP_CAN_TELEPORT, 1}, {ARTP_METABOLISM, 2},
          {ARTP_STEALTH, 11}}},
        {"bow", ICLASS_WEAPON, WPN_BOW, 2, 2, false, 367,
         {{ARTP_AC, 1}, {ARTP_EVASION, 3}, {ARTP_COLD, 1}, {ARTP_NEGATIVE_ENERGY, 1},
          {ARTP_LEVITATE, 1}, {ARTP_BERSERK, 1}, {ARTP_MAPPING, 1},
          {ARTP_PREVENT_SPELLCASTING, 1}}},
        {"plate mail", ICLASS_ARMOUR, ARM_PLATE_MAIL, 3, 0, false, 2071,
         {{ARTP_EVASION, 3}, {ARTP_INTELLIGENCE, -2}, {ARTP_COLD, 1}, {ARTP_ELECTRICITY, 1},
          {ARTP_MAGIC, 50}, {ARTP_EYESIGHT, 1}, {ARTP_DAMAGE, -1}, {ARTP_STEALTH, 20}}},
        {"ring of fire", ICLASS_JEWELLERY, RING_FIRE, 0, 0, false, 401,
         {{ARTP_INTELLIGENCE, 3}, {ARTP_ELECTRICITY, 1}, {ARTP_NEGATIVE_ENERGY, 1}, {ARTP_MAGIC, 69},
          {ARTP_BLINK, 1}, {ARTP_MUTAGENIC, 4}, {ARTP_STEALTH, -64}}},
        {"elven cloak", ICLASS_ARMOUR, ARM_CLOAK, 2, 0, true, 2560,
         {{ARTP_EVASION, 3}, {ARTP_COLD, 1}, {ARTP_ELECTRICITY, 1}, {ARTP_NEGATIVE_ENERGY, 1},
          {ARTP_MAGIC, 56}, {ARTP_EYESIGHT, 1}, {ARTP_CAN_TELEPORT, 1}, {ARTP_CURSED, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        item_record item = make_item(c.cls, c.kind, {.plus = c.plus, .plus2 = c.plus2});
        // The race is set before generating, so that the roll sees an elven item.
        if (c.elven)
            set_item_race_bits(item, ISFLAG_ELVEN);
        item.flags |= IFLAG_RANDART;
        item.special = c.seed;
        // Starts with every property at zero, so a property rolled but missing from the list fails
        // as surely as a wrong value.
        artefact_properties expected{};
        for (const auto& [index, value] : c.props)
            expected[index] = value;
        artefact_properties props;
        generate_artefact_properties(item, props);
        EXPECT_EQ(props, expected);
    }
}

TEST_F(artefacts, property_index_outside_the_set_reads_zero) {
    const item_record item = random_artefact(ICLASS_WEAPON, WPN_DAGGER, 3, 3);
    // One index below the first property and one past the last, the two nearest misses.
    EXPECT_EQ(artefact_property(item, -1), 0);
    EXPECT_EQ(artefact_property(item, NUM_ARTEFACT_PROPERTIES), 0);
}

TEST_F(artefacts, random_artefacts_never_repeat_or_contradict_their_jewellery) {
    struct forbidden_case {
        int kind;
        std::vector<int> properties;
    };
    // Each kind is paired with the properties that would double its own effect or work against it.
    // A ring of protection must not add AC, and a ring of wizardry must not prevent spells.
    const forbidden_case cases[] = {
        {RING_TELEPORTATION, {ARTP_CAUSE_TELEPORTATION, ARTP_PREVENT_TELEPORTATION}},
        {RING_PROTECTION, {ARTP_AC}},
        {RING_SLAYING, {ARTP_ACCURACY, ARTP_DAMAGE}},
        {RING_WIZARDRY, {ARTP_PREVENT_SPELLCASTING}},
        {RING_SUSTENANCE, {ARTP_METABOLISM}},
        {AMU_RAGE, {ARTP_BERSERK, ARTP_STEALTH}},
        {AMU_RESIST_MUTATION, {ARTP_MUTAGENIC}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A forbidden property would turn up only on some seeds, so each kind is tried 150 times.
        // The message gives the seed, from which the failing roll can be repeated.
        for (int i = 0; i < 150; ++i) {
            const item_record ring = random_artefact(ICLASS_JEWELLERY, c.kind);
            artefact_properties props;
            generate_artefact_properties(ring, props);
            for (int p : c.properties)
                ASSERT_EQ(props[p], 0) << "property " << p << " seed " << artefact_seed(ring);
        }
    }
}

TEST_F(artefacts, rolled_sets_keep_to_their_ranges) {
    for (int i = 0; i < 300; ++i) {
        // The remainders walk through all weapon kinds while the plusses vary over 0 to 8 and 0 to
        // 6.
        const item_record weapon = random_artefact(ICLASS_WEAPON, i % NUM_WEAPONS, i % 9, i % 7);
        artefact_properties props;
        generate_artefact_properties(weapon, props);
        SCOPED_TRACE(testing::Message() << "kind " << int(weapon.kind) << " seed " << artefact_seed(weapon));
        const int brand = props[ARTP_BRAND];
        EXPECT_GE(brand, 0);
        EXPECT_LT(brand, NUM_BRANDS);
        // Launchers and other weapons have different brands. Flame, frost and protection belong to
        // launchers alone, and a launcher may otherwise carry only vorpal, venom, speed or no
        // brand.
        if (item_is_launcher(weapon)) {
            EXPECT_TRUE(brand == 0 || brand == SPWPN_VORPAL || brand == SPWPN_FLAME
                        || brand == SPWPN_FROST || brand == SPWPN_VENOM
                        || brand == SPWPN_PROTECTION || brand == SPWPN_SPEED);
        } else {
            EXPECT_TRUE(brand != SPWPN_FLAME && brand != SPWPN_FROST && brand != SPWPN_PROTECTION);
        }
        if (weapon.kind == WPN_QUICK_BLADE) {
            EXPECT_NE(brand, SPWPN_SPEED);
        }
        // Magic resistance is either absent or between 35 and 99, with nothing in between.
        if (props[ARTP_MAGIC] != 0) {
            EXPECT_GE(props[ARTP_MAGIC], 35);
            EXPECT_LE(props[ARTP_MAGIC], 99);
        }
        EXPECT_TRUE(props[ARTP_CURSED] == 0 || props[ARTP_CURSED] == 1);
    }
    // Armour never rolls an AC bonus of its own, nor stealth on elven boots.
    for (int i = 0; i < 300; ++i) {
        item_record boots = make_item(ICLASS_ARMOUR, ARM_BOOTS, {.plus = i % 5});
        // The elven bits have to be on the boots before the properties are rolled, or the stealth
        // rule would not be exercised.
        set_item_race_bits(boots, ISFLAG_ELVEN);
        ASSERT_TRUE(make_item_random_artefact(boots));
        artefact_properties props;
        generate_artefact_properties(boots, props);
        EXPECT_EQ(props[ARTP_STEALTH], 0);
        EXPECT_EQ(props[ARTP_AC], 0);
    }
}

TEST_F(artefacts, random_artefacts_are_made_of_weapons_armour_and_jewellery_only) {
    item_record potion = make_item(ICLASS_POTION, POT_HEALING);
    // A recognisable value, so that a refusal which still wrote a seed would show.
    potion.special = 17;
    EXPECT_FALSE(make_item_random_artefact(potion));
    EXPECT_EQ(potion.flags, 0u);
    EXPECT_EQ(potion.special, 17);

    // An unrandom ring without properties would be rerolled for ever.
    item_record shaolin = make_item(ICLASS_JEWELLERY, 0);
    ASSERT_TRUE(make_unrandom_artefact(shaolin, 35));
    // A copy taken before the refused call, to show that neither seed nor flags moved.
    const item_record before = shaolin;
    EXPECT_FALSE(make_item_random_artefact(shaolin));
    EXPECT_EQ(shaolin.special, before.special);
    EXPECT_EQ(shaolin.flags, before.flags);
}

TEST(unrandom_table, rows_hold_their_names_data_and_texts) {
    // Row 0 is what a lookup returns when nothing matches. Its class is ICLASS_NONE, so no weapon,
    // armour or jewellery can match it by accident.
    const unrandom_artefact_row& dummy = unrandom_artefact_table[0];
    EXPECT_STREQ(dummy.name, "Dum");
    EXPECT_EQ(dummy.item_class, ICLASS_NONE);
    EXPECT_EQ(dummy.kind, 250);
    EXPECT_EQ(dummy.plus, 250);
    EXPECT_EQ(dummy.plus2, 250);

    struct row_case {
        int row;
        const char* name;
        const char* look;
        int cls, kind, plus, plus2, colour;
        std::vector<std::pair<int, int>> props;
    };
    const row_case cases[] = {
        {1, "long sword \"Bloodbane\"", "blackened long sword", ICLASS_WEAPON, 6, 7, 8, 8,
         {{ARTP_BRAND, 10}, {ARTP_BERSERK, 1}, {ARTP_ANGRY, 1}, {ARTP_STEALTH, -20}}},
        {13, "robe of Misfortune", "fabulously ornate robe", ICLASS_ARMOUR, 0, -5, 0, 5,
         {{ARTP_EVASION, -4}, {ARTP_STRENGTH, -2}, {ARTP_INTELLIGENCE, -2}, {ARTP_DEXTERITY, -2},
          {ARTP_PREVENT_SPELLCASTING, 1}, {ARTP_CAUSE_TELEPORTATION, 1}, {ARTP_MUTAGENIC, 5},
          {ARTP_CURSED, 1}, {ARTP_STEALTH, -80}}},
        {34, "\"Eos\"", "encrusted morningstar", ICLASS_WEAPON, 4, 5, 5, 11,
         {{ARTP_BRAND, 4}, {ARTP_ELECTRICITY, 1}, {ARTP_EYESIGHT, 1}, {ARTP_PREVENT_TELEPORTATION, 1}}},
        {35, "ring of Shaolin", "jade ring", ICLASS_JEWELLERY, 11, 8, 0, 10, {}},
        {52, "blowgun of the Assassin", "tiny blowgun", ICLASS_WEAPON, 42, 6, 6, 15,
         {{ARTP_BRAND, 6}, {ARTP_INVISIBLE, 1}, {ARTP_STEALTH, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const unrandom_artefact_row& r = unrandom_artefact_table[c.row];
        EXPECT_STREQ(r.name, c.name);
        EXPECT_STREQ(r.unid_name, c.look);
        EXPECT_EQ(r.item_class, c.cls);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.plus, c.plus);
        EXPECT_EQ(r.plus2, c.plus2);
        EXPECT_EQ(r.colour, c.colour);
        // The listed properties are laid over zeros and the whole array is compared, which also
        // catches values in places that the case does not list.
        std::array<short, NUM_ARTEFACT_PROPERTIES> expected{};
        for (const auto& [index, value] : c.props)
            expected[index] = static_cast<short>(value);
        EXPECT_EQ(r.properties, expected);
    }

    // Ten stories, thirty looks, no third text; every real row is a weapon, armour or jewellery
    // and is found again by its own data.
    int stories = 0;
    int looks = 0;
    std::set<std::string> names;
    // Counting starts at 1 to leave out the dummy.
    for (int row = 1; row < NUM_UNRANDOM_ARTEFACTS; ++row) {
        const unrandom_artefact_row& r = unrandom_artefact_table[row];
        // The comparison adds 1 for a text that is present and 0 for an empty one.
        stories += r.text[0][0] != '\0';
        looks += r.text[1][0] != '\0';
        EXPECT_STREQ(r.text[2], "") << row;
        EXPECT_TRUE(r.item_class == ICLASS_WEAPON || r.item_class == ICLASS_ARMOUR
                    || r.item_class == ICLASS_JEWELLERY)
            << row;
        // A set keeps one copy of each name, so the size checked below counts distinct names.
        names.insert(r.name);
        const item_record item = make_item(
            r.item_class, r.kind, {.flags = IFLAG_UNRANDART, .plus = r.plus, .plus2 = r.plus2, .colour = r.colour});
        // Addresses are compared, not contents. Two rows with the same class, kind, plusses and
        // colour would make the later one find the earlier, and fail here.
        EXPECT_EQ(&find_unrandom_record(item), &r) << row;
    }
    EXPECT_EQ(stories, 10);
    EXPECT_EQ(looks, 30);
    EXPECT_EQ(names.size(), 52u);
    EXPECT_STREQ(unrandom_artefact_table[8].text[0],
                 "It allows its wearer to excel in the arts of thievery.");
    EXPECT_STREQ(unrandom_artefact_table[52].text[1],
                 "It is designed for easy concealment, but still packs a nasty punch.");
    EXPECT_STREQ(unrandom_artefact_table[16].text[1], "An ugly rusty dagger. ");
}

TEST_F(artefacts, unrandom_lookups_by_record_and_by_level_slot) {
    // Everything matches Bloodbane's row except the colour, which is 3 instead of 8.
    item_record bloodbane = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {.plus = 7, .plus2 = 8, .colour = 3});
    bloodbane.flags = IFLAG_UNRANDART;
    // The record needs the colour too; the slot lookup does not.
    EXPECT_EQ(&find_unrandom_record(bloodbane), &unrandom_artefact_table[0]);
    current_level.items[17] = bloodbane;
    EXPECT_EQ(find_unrandom_index(17), 1);
    // With the right colour the record lookup finds row 1 as well, so both lookups now agree.
    bloodbane.colour = 8;
    EXPECT_EQ(&find_unrandom_record(bloodbane), &unrandom_artefact_table[1]);

    current_level.items[18] = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {.plus = 1, .plus2 = 1});
    EXPECT_EQ(find_unrandom_index(18), -1);
    // Slots outside the level's item list, including the marker for no item, give -1 like an
    // ordinary item does.
    EXPECT_EQ(find_unrandom_index(-1), -1);
    EXPECT_EQ(find_unrandom_index(MAX_ITEMS), -1);
    EXPECT_EQ(find_unrandom_index(NO_ITEM), -1);
    // The fixture does not clear the level's items, so the two slots used here are emptied by
    // hand.
    current_level.items[17].reset();
    current_level.items[18].reset();

    // These values belong to row 8, the cloak whose story speaks of thievery.
    item_record thief = make_item(ICLASS_ARMOUR, ARM_CLOAK, {.plus = 1, .colour = 8});
    thief.flags = IFLAG_UNRANDART;
    EXPECT_STREQ(unrandom_artefact_text(0, thief), "It allows its wearer to excel in the arts of thievery.");
    // Two kinds of absence: a text the row leaves blank reads as an empty string, while a text
    // number outside the row gives "Unknown."
    EXPECT_STREQ(unrandom_artefact_text(1, thief), "");
    EXPECT_STREQ(unrandom_artefact_text(3, thief), "Unknown.");
    EXPECT_STREQ(unrandom_artefact_text(-1, thief), "Unknown.");

    artefact_properties props;
    generate_artefact_properties(thief, props);
    EXPECT_EQ(props[ARTP_STEALTH], 60);
    EXPECT_EQ(props[ARTP_DAMAGE], -3);
    // A record that matches no row reads the dummy: nothing at all.
    thief.plus = 5;
    generate_artefact_properties(thief, props);
    EXPECT_EQ(count_artefact_properties(props), 0);
    EXPECT_STREQ(unrandom_artefact_text(0, thief), "");
}

TEST_F(artefacts, making_an_unrandom_artefact_copies_its_row_and_marks_it) {
    item_record item;
    // The row supplies class, kind, plus and colour, and its curse is applied to the item. The
    // created mark is set in the same call.
    ASSERT_TRUE(make_unrandom_artefact(item, 4));  // shield of Ignorance
    EXPECT_EQ(item.item_class, ICLASS_ARMOUR);
    EXPECT_EQ(item.kind, ARM_LARGE_SHIELD);
    EXPECT_EQ(item.plus, 5);
    EXPECT_EQ(item.colour, 6);
    EXPECT_TRUE(item_is_unrandom_artefact(item));
    EXPECT_TRUE(item_is_cursed(item));
    EXPECT_EQ(item.special, 0);
    EXPECT_TRUE(get_unrandart_created(4));

    item_record blade;
    ASSERT_TRUE(make_unrandom_artefact(blade, 1));
    // For a weapon, special takes over the brand from the row; the shield above gets 0.
    EXPECT_EQ(blade.special, SPWPN_VORPAL);
    EXPECT_FALSE(item_is_cursed(blade));

    // A default record, so that any write made by a refused call would show in its flags or class.
    item_record untouched;
    EXPECT_FALSE(make_unrandom_artefact(untouched, NUM_UNRANDOM_ARTEFACTS));
    EXPECT_FALSE(make_unrandom_artefact(untouched, -1));
    // Row 0 is the lookups' dummy, not an artefact.
    EXPECT_FALSE(make_unrandom_artefact(untouched, 0));
    EXPECT_EQ(untouched.flags, 0u);
    EXPECT_FALSE(get_unrandart_created(0));
    EXPECT_EQ(untouched.item_class, ICLASS_NONE);

    // Asking about a row outside the table answers false instead of reading beyond it.
    EXPECT_FALSE(get_unrandart_created(-1));
    EXPECT_FALSE(get_unrandart_created(NUM_UNRANDOM_ARTEFACTS));
    set_unrandart_created(NUM_UNRANDOM_ARTEFACTS, true);  // ignored, no write past the table
}

TEST_F(artefacts, choosing_an_unrandom_artefact_skips_those_made) {
    // The long swords: rows 1, 3, 24 and 46.
    const std::set<int> long_swords = {1, 3, 24, 46};
    // Choosing does not mark a row as created, which is why the same four swords can be drawn
    // thousands of times.
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i)
        ++seen[choose_unrandom_artefact(ICLASS_WEAPON, WPN_LONG_SWORD)];
    // Exactly four keys: a -1 or a row of another kind would appear as a fifth.
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [row, count] : seen) {
        EXPECT_TRUE(long_swords.count(row)) << row;
        // 4000 draws over four equal rows average 1000 each. The spread is about 27, so a margin
        // of 150 is more than five times that.
        EXPECT_NEAR(count, 1000, 150) << row;
    }

    // Once every long sword is marked as created there is nothing left to choose, and the answer
    // is -1.
    for (int row : long_swords)
        set_unrandart_created(row, true);
    EXPECT_EQ(choose_unrandom_artefact(ICLASS_WEAPON, WPN_LONG_SWORD), -1);
    // Forgetting Bloodbane lets it come again.
    set_unrandart_created(1, false);
    EXPECT_EQ(choose_unrandom_artefact(ICLASS_WEAPON, WPN_LONG_SWORD), 1);

    // Any kind of the class.
    for (int i = 0; i < 200; ++i) {
        // Kind 255 stands for any kind, so only the class has to match.
        const int row = choose_unrandom_artefact(ICLASS_JEWELLERY, 255);
        ASSERT_GE(row, 1);
        EXPECT_EQ(unrandom_artefact_table[row].item_class, ICLASS_JEWELLERY);
    }
    // No row is a potion, so even a request for any kind comes back empty.
    EXPECT_EQ(choose_unrandom_artefact(ICLASS_POTION, 255), -1);
}

TEST_F(artefacts, fixed_artefact_weapons_have_their_data) {
    struct fixed_case {
        int special, kind, plus, plus2, colour;
        bool cursed;
    };
    // A colour of -1 in this table means that the artefact has none of its own and the item keeps
    // the colour it had.
    const fixed_case cases[] = {
        {181, WPN_LONG_SWORD, 7, 6, -1, false},   {182, WPN_BATTLEAXE, 3, 11, -1, false},
        {183, WPN_SCYTHE, 13, 13, -1, false},     {185, WPN_GLAIVE, 0, 12, -1, false},
        {186, WPN_MACE, 7, 6, -1, false},         {187, WPN_LONG_SWORD, 9, 9, -1, false},
        {188, WPN_GREAT_SWORD, 6, 6, 14, true},   {189, WPN_QUARTERSTAFF, 4, 4, 14, false},
        {190, WPN_QUARTERSTAFF, 7, 7, 4, false},  {191, WPN_GREAT_SWORD, 0, 0, -1, false},
        {192, WPN_DAGGER, 27, -1, -1, false},     {193, WPN_QUARTERSTAFF, 0, 0, -1, false},
        {194, WPN_DAGGER, 3, 4, -1, false},       {195, WPN_QUARTERSTAFF, 0, 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.special);
        // The item begins as three pieces of armour in colour 9, so the checks show what is
        // overwritten: class, kind, plusses, special and quantity, which drops to 1. The colour
        // changes only where the artefact sets one.
        item_record item = make_item(ICLASS_ARMOUR, 0, {.colour = 9});
        item.quantity = 3;
        ASSERT_TRUE(make_fixed_artefact_weapon(item, false, c.special));
        EXPECT_EQ(item.item_class, ICLASS_WEAPON);
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.plus, c.plus);
        EXPECT_EQ(item.plus2, c.plus2);
        EXPECT_EQ(item.colour, c.colour < 0 ? 9 : c.colour);
        EXPECT_EQ(item_is_cursed(item), c.cursed);
        EXPECT_EQ(item.special, c.special);
        EXPECT_EQ(item.quantity, 1);
        EXPECT_TRUE(item_is_fixed_artefact(item));
    }
    // This mace's plusses are rolled anew each time, so they are checked against a range of -4 to
    // 11 instead of exact values.
    for (int i = 0; i < 50; ++i) {
        item_record mace;
        ASSERT_TRUE(make_fixed_artefact_weapon(mace, false, SPWPN_MACE_OF_VARIABILITY));
        EXPECT_EQ(mace.kind, WPN_MACE);
        EXPECT_GE(mace.plus, -4);
        EXPECT_LE(mace.plus, 11);
        EXPECT_GE(mace.plus2, -4);
        EXPECT_LE(mace.plus2, 11);
    }

    item_record bad = make_item(ICLASS_ARMOUR, 3);
    // 196 and 180 lie just outside the accepted numbers 181 to 195. A refusal leaves the item as
    // it was.
    EXPECT_FALSE(make_fixed_artefact_weapon(bad, false, 196));
    EXPECT_FALSE(make_fixed_artefact_weapon(bad, false, 180));
    EXPECT_EQ(bad.item_class, ICLASS_ARMOUR);
    EXPECT_EQ(bad.kind, 3);
}

TEST_F(artefacts, a_random_fixed_artefact_appears_only_where_it_may) {
    std::set<int> made;
    for (int i = 0; i < 300; ++i) {
        // Every artefact is made available again in each round; otherwise they would be used up
        // after a dozen and the ASSERT below would fail.
        you.unique_item_status.init(UNIQ_NOT_EXISTS);
        item_record item;
        ASSERT_TRUE(make_fixed_artefact_weapon(item, false));
        made.insert(item.special);
        EXPECT_EQ(get_fixed_artefact_status(ICLASS_WEAPON, item.special), UNIQ_EXISTS);
    }
    // 188, 189 and 190 are missing: they can be made by number but never come up by chance. They
    // are also weapons without a status entry.
    EXPECT_EQ(made, (std::set<int>{181, 182, 183, 184, 185, 186, 187, 191, 192, 193, 194, 195}));

    // Once all exist, a random choice fails; a given one is always made.
    for (int s : made)
        set_fixed_artefact_status(ICLASS_WEAPON, s, UNIQ_EXISTS);
    item_record item;
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(make_fixed_artefact_weapon(item, false));
    // Naming the artefact skips the status check, so it is made although it already exists.
    EXPECT_TRUE(make_fixed_artefact_weapon(item, false, SPWPN_SINGING_SWORD));

    // Lost in the Abyss: only the Abyss brings it back.
    for (int s : made)
        set_fixed_artefact_status(ICLASS_WEAPON, s, UNIQ_LOST_IN_ABYSS);
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(make_fixed_artefact_weapon(item, false));
    // The second argument says that the item is made in the Abyss, where only artefacts lost there
    // can be found.
    EXPECT_TRUE(make_fixed_artefact_weapon(item, true));

    you.unique_item_status.init(UNIQ_NOT_EXISTS);
    // The reverse case: with nothing lost, a random choice in the Abyss has no candidates,
    // although all would be free elsewhere.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(make_fixed_artefact_weapon(item, true));
}

TEST_F(artefacts, unique_status_entries_follow_the_index_mapping) {
    struct status_case {
        int cls, value, index;
    };
    // Weapons 181 to 187 take entries 0 to 6, and 191 to 195 take 24 to 28. Orbs 4 to 19 lie
    // between them, three above their value: 4 goes to 7 and 19 to 22.
    const status_case cases[] = {
        {ICLASS_WEAPON, 181, 0},  {ICLASS_WEAPON, 187, 6}, {ICLASS_WEAPON, 191, 24},
        {ICLASS_WEAPON, 195, 28}, {ICLASS_ORB, 4, 7},      {ICLASS_ORB, 19, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        set_fixed_artefact_status(c.cls, c.value, UNIQ_LOST_IN_ABYSS);
        // The entry is read directly as well as through the getter. A setter and getter sharing
        // the same wrong index would otherwise agree with each other.
        EXPECT_EQ(you.unique_item_status[c.index], UNIQ_LOST_IN_ABYSS);
        EXPECT_EQ(get_fixed_artefact_status(c.cls, c.value), UNIQ_LOST_IN_ABYSS);
    }
    // No entry: reading gives 0 and writing does nothing.
    const status_case without[] = {
        {ICLASS_WEAPON, 188, -1}, {ICLASS_WEAPON, 190, -1}, {ICLASS_WEAPON, 196, -1},
        {ICLASS_ORB, 0, -1},      {ICLASS_ORB, 20, -1},     {ICLASS_ARMOUR, 181, -1},
    };
    for (const auto& c : without) {
        SCOPED_TRACE(c.value);
        set_fixed_artefact_status(c.cls, c.value, UNIQ_EXISTS);
        EXPECT_EQ(get_fixed_artefact_status(c.cls, c.value), UNIQ_NOT_EXISTS);
    }
    int set_entries = 0;
    for (int status : you.unique_item_status)
        set_entries += status != UNIQ_NOT_EXISTS;
    // The six writes above went to six different entries. A seventh would mean that one of the
    // refused writes had landed somewhere in the table.
    EXPECT_EQ(set_entries, 6);
}
