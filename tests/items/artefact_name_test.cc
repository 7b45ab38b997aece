/*
 * Checks the names that artefact weapons, armour and jewellery show before and after they are
 * identified. The helper random_artefact builds an item, and name_of sends it to the naming
 * function for its class. A random artefact's name is drawn from the seed stored in the item, so
 * it must repeat on every call and leave the game's own random sequence where it was.
 * IFLAG_KIND_KNOWN decides between a mere look and the full title.
 */
#include "items/artefact_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_kinds.h"

namespace {

item_record random_artefact(item_class_type cls, int kind, bool known) {
    item_record item;
    item.item_class = cls;
    item.kind = static_cast<unsigned char>(kind);
    item.quantity = 1;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(make_item_random_artefact(item));
    if (known)
        item.flags |= IFLAG_KIND_KNOWN;
    return item;
}

bool starts_with(const std::string& text, const std::string& start) {
    // compare clips the range to the text's length, so a text shorter than the start simply
    // compares unequal.
    return text.compare(0, start.size(), start) == 0;
}

bool ends_with(const std::string& text, const std::string& end) {
    // The size test must come first: with a shorter text the subtraction would wrap round and
    // compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string name_of(const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON: return weapon_artefact_name(item);
    case ICLASS_ARMOUR: return armour_artefact_name(item);
    // Every class other than weapon and armour ends up here, so callers must pass nothing but
    // these three classes.
    default: return jewellery_artefact_name(item);
    }
}

}  // namespace

TEST(artefact_names, same_text_every_call_and_the_game_sequence_is_untouched) {
    seed_rng(31);
    const item_record items[] = {
        random_artefact(ICLASS_JEWELLERY, RING_STRENGTH, true),
        random_artefact(ICLASS_JEWELLERY, AMU_CLARITY, false),
        random_artefact(ICLASS_ARMOUR, ARM_CLOAK, true),
        random_artefact(ICLASS_WEAPON, WPN_SPEAR, true),
        random_artefact(ICLASS_WEAPON, WPN_SPEAR, false),
    };
    for (const item_record& item : items) {
        SCOPED_TRACE(name_of(item));
        // The two draws that follow seed 5 are noted, the seed is set again and the item is named
        // twice. If naming consumed or reseeded the shared generator, the draws afterwards would
        // differ from a and b.
        seed_rng(5);
        const std::uint32_t a = random_int();
        const std::uint32_t b = random_int();
        seed_rng(5);
        const std::string first = name_of(item);
        EXPECT_EQ(name_of(item), first);
        EXPECT_EQ(random_int(), a);
        EXPECT_EQ(random_int(), b);
        EXPECT_FALSE(first.empty());
    }
}

TEST(artefact_names, unidentified_random_artefacts_show_a_look_and_their_base) {
    const std::vector<std::string> weapon_looks = {
        "brightly glowing ", "runed ",  "smoking ",  "bloodstained ",    "twisted ",
        "shimmering ",       "warped ", "crystal ",  "jewelled ",        "transparent ",
        "encrusted ",        "pitted ", "slimy ",    "polished ",        "fine ",
        "crude ",            "ancient ", "ichor-stained ", "faintly glowing ", "steaming ",
        "shiny ",
    };
    seed_rng(8);
    for (int i = 0; i < 60; ++i) {
        const item_record sword = random_artefact(ICLASS_WEAPON, WPN_LONG_SWORD, false);
        const std::string name = weapon_artefact_name(sword);
        bool found = false;
        // The whole name has to equal look plus base, so a title or a plus leaking into an
        // unidentified name fails too.
        for (const std::string& look : weapon_looks)
            found = found || name == look + "long sword";
        EXPECT_TRUE(found) << name;

        const std::string ring = jewellery_artefact_name(random_artefact(ICLASS_JEWELLERY, RING_HUNGER, false));
        EXPECT_TRUE(ends_with(ring, " ring")) << ring;
        const std::string amulet = jewellery_artefact_name(random_artefact(ICLASS_JEWELLERY, AMU_RAGE, false));
        EXPECT_TRUE(ends_with(amulet, " amulet")) << amulet;
    }
}

TEST(artefact_names, known_random_artefacts_carry_a_title_or_a_made_up_name) {
    seed_rng(77);
    for (int i = 0; i < 80; ++i) {
        const std::string ring = jewellery_artefact_name(random_artefact(ICLASS_JEWELLERY, RING_EVASION, true));
        // Jewellery and armour may take three forms: a title after "of", a quoted name, or a
        // "with" phrase. Weapons below are allowed only the first two.
        EXPECT_TRUE(starts_with(ring, "ring of ") || starts_with(ring, "ring \"")
                    || starts_with(ring, "ring with "))
            << ring;
        const std::string amulet = jewellery_artefact_name(random_artefact(ICLASS_JEWELLERY, AMU_WARDING, true));
        EXPECT_TRUE(starts_with(amulet, "amulet of ") || starts_with(amulet, "amulet \"")
                    || starts_with(amulet, "amulet with "))
            << amulet;
        const std::string boots = armour_artefact_name(random_artefact(ICLASS_ARMOUR, ARM_BOOTS, true));
        EXPECT_TRUE(starts_with(boots, "boots of ") || starts_with(boots, "boots \"")
                    || starts_with(boots, "boots with "))
            << boots;
        const std::string axe = weapon_artefact_name(random_artefact(ICLASS_WEAPON, WPN_WAR_AXE, true));
        EXPECT_TRUE(starts_with(axe, "war axe of ") || starts_with(axe, "war axe \"")) << axe;
    }
}

// Seeded names: the draws after seeding pick the branch and the word.
TEST(artefact_names, a_seed_draws_its_exact_name) {
    struct name_case {
        item_class_type cls;
        int kind;
        bool known;
        int seed;
        const char* name;
    };
    // The class matters as well as the seed: seed 3 gives the sword "of Nemelex Xobeh" but the
    // cloak "of the Untouchables".
    const name_case cases[] = {
        {ICLASS_WEAPON, WPN_LONG_SWORD, false, 1552, "twisted long sword"},
        {ICLASS_WEAPON, WPN_LONG_SWORD, true, 3, "long sword of Nemelex Xobeh"},
        {ICLASS_ARMOUR, ARM_CLOAK, false, 367, "runed cloak"},
        {ICLASS_ARMOUR, ARM_CLOAK, true, 3, "cloak of the Untouchables"},
        {ICLASS_JEWELLERY, RING_FIRE, false, 401, "faintly glowing ring"},
        {ICLASS_JEWELLERY, RING_FIRE, true, 7, "ring of Untold Secrets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        item_record item;
        item.item_class = c.cls;
        item.kind = static_cast<unsigned char>(c.kind);
        item.quantity = 1;
        // The flag and seed are set by hand instead of through make_item_random_artefact, which
        // would choose a seed of its own.
        item.flags = IFLAG_RANDART | (c.known ? IFLAG_KIND_KNOWN : 0u);
        item.special = c.seed;
        EXPECT_EQ(name_of(item), c.name);
    }
}

TEST(artefact_names, unrandom_artefacts_show_their_look_until_known) {
    item_record item;
    ASSERT_TRUE(make_unrandom_artefact(item, 1));
    item.quantity = 1;
    EXPECT_EQ(weapon_artefact_name(item), "blackened long sword");
    // The same record is named again after only this flag changes, so the flag alone turns the
    // look into the title.
    item.flags |= IFLAG_KIND_KNOWN;
    EXPECT_EQ(weapon_artefact_name(item), "long sword \"Bloodbane\"");

    item_record ring;
    ASSERT_TRUE(make_unrandom_artefact(ring, 2));
    EXPECT_EQ(jewellery_artefact_name(ring), "black ring");
    ring.flags |= IFLAG_KIND_KNOWN;
    EXPECT_EQ(jewellery_artefact_name(ring), "ring of Shadows");

    item_record hat;
    ASSERT_TRUE(make_unrandom_artefact(hat, 49));
    hat.flags |= IFLAG_KIND_KNOWN;
    EXPECT_EQ(armour_artefact_name(hat), "hat of the Alchemist");
    // Making unrandom artefacts marks them as created in shared state, and the marks would carry
    // over into later tests.
    clear_unrandart_created();
}
