/*
 * Gives monsters their starting items and checks what ends up in their inventory slots. Most tests
 * go through equip, which empties the level, puts a new monster in slot 0, calls
 * give_monster_items for it and hands it to a check, as many times as asked. What must hold for
 * each monster is checked inside that callback; what is a matter of chance is counted over many
 * monsters and compared with an expected number and a tolerance. Other tests call place themselves
 * and then give a single weapon or item, because they need something set up beforehand.
 */
#include "monsters/monster_equipment.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/level_state.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "world/monster.h"
#include "monsters/monster_items.h"
#include "world/monster_species.h"
#include "monsters/monster_type_name.h"
#include "world/player.h"
#include "../support/global_reset.h"
#include "../support/item_builder.h"

namespace {

// Both bits lie inside the mask 0x7000000 that the tests apply to an item's flags. Comparing the
// masked value with one of them demands that make and no other; 0 under the mask means no make.
constexpr unsigned orcish = 0x1000000;
constexpr unsigned elven = 0x4000000;
constexpr int item_level = 10;

class monster_equipment : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        // Seeding comes last, so that draws made by the base can't shift the sequence and the
        // counts below come out alike from run to run.
        seed_rng(4242);
    }

    // A fresh monster of the type in slot 0 of an emptied level.
    static monsters& place(int type, int hit_dice = 5) {
        // The items of the earlier trial go here. Kept, they would pile up in the table over a
        // thousand trials, and a search for items that nobody carries would find them.
        for (item_record& item : current_level.items)
            item.reset();
        // The grid has to be emptied together with the items, or cells could still point to
        // entries that were just reset.
        current_level.item_grid.init(NO_ITEM);
        monsters& monster = current_level.mons[0];
        monster = monsters();
        monster.type = type;
        monster.hit_dice = hit_dice;
        return monster;
    }

    // Equips a new monster of the type trials times, checking each.
    static void equip(int type, int trials, const std::function<void(const monsters&)>& check,
                      int hit_dice = 5) {
        // An ASSERT that fails in check leaves only that callback, so the remaining monsters are
        // still equipped and checked.
        for (int i = 0; i < trials; ++i) {
            monsters& monster = place(type, hit_dice);
            give_monster_items(0, item_level);
            check(monster);
        }
    }

    // The result is null when the slot is empty, which the tests use as the sign that nothing of
    // that sort was given.
    static const item_record* slot(const monsters& monster, int which) {
        return monster_inventory_item(monster, which);
    }
};

// The types the rules name, by the names the species table gives them.
TEST_F(monster_equipment, the_rules_name_types_by_the_species_table) {
    // The tests below use bare numbers, such as 14 for an orc or 330 for a blademaster. If the
    // species table is renumbered, this test shows which number now means another monster. Type
    // 25, used in the brand test, is not listed.
    const std::map<int, std::string> named = {
        {2, "centaur"}, {3, "red devil"}, {4, "ettin"}, {6, "goblin"}, {14, "orc"}, {26, "Angel"},
        {28, "cyclops"}, {30, "two-headed ogre"}, {33, "hobgoblin"}, {36, "kobold"}, {40, "ogre"},
        {52, "orc warrior"}, {53, "kobold demonologist"}, {54, "orc wizard"}, {55, "orc knight"},
        {58, "big kobold"}, {60, "wight"}, {68, "efreet"}, {83, "reaper"}, {103, "orc sorcerer"},
        {109, "hell knight"}, {110, "necromancer"}, {111, "wizard"}, {112, "orc priest"},
        {113, "orc high priest"}, {115, "gnoll"}, {133, "yaktaur"}, {136, "stone giant"},
        {142, "ogre-mage"}, {144, "dancing weapon"}, {161, "naga"}, {162, "fire giant"},
        {163, "frost giant"}, {175, "hill giant"}, {233, "Balrug"}, {253, "Cerebov"}, {260, "naga mage"},
        {261, "naga warrior"}, {262, "orc warlord"}, {263, "deep elf soldier"}, {264, "deep elf fighter"},
        {265, "deep elf knight"}, {266, "deep elf mage"}, {267, "deep elf summoner"},
        {268, "deep elf conjurer"}, {269, "deep elf priest"}, {270, "deep elf high priest"},
        {271, "deep elf demonologist"}, {272, "deep elf annihilator"}, {273, "deep elf sorcerer"},
        {274, "deep elf death mage"}, {280, "Terence"}, {281, "Jessica"}, {282, "Ijyb"}, {283, "Sigmund"},
        {284, "Blork the orc"}, {285, "Edmund"}, {286, "Psyche"}, {287, "Erolcha"}, {288, "Donald"},
        {289, "Urug"}, {290, "Michael"}, {291, "Joseph"}, {293, "Erica"}, {294, "Josephine"},
        {295, "Harold"}, {296, "Norbert"}, {297, "Jozef"}, {298, "Agnes"}, {299, "Maud"}, {300, "Louise"},
        {301, "Francis"}, {302, "Frances"}, {303, "Rupert"}, {304, "Wayne"}, {305, "Duane"}, {307, "Norris"},
        {308, "Frederick"}, {309, "Margery"}, {310, "Polyphemus"}, {311, "Zadir"}, {312, "draconian"},
        {321, "draconian caller"}, {323, "draconian zealot"}, {324, "draconian shifter"},
        {325, "draconian annihilator"}, {326, "draconian knight"}, {327, "draconian scorcher"},
        {329, "Tiamat"}, {330, "deep elf blademaster"}, {331, "deep elf master archer"}, {340, "Geryon"},
        {341, "Dispater"}, {342, "Asmodeus"}, {360, "vault guard"}, {362, "vampire knight"},
        {363, "vampire mage"}, {366, "Daeva"}, {368, "greater naga"}, {376, "centaur warrior"},
        {377, "yaktaur captain"}, {399, "skeletal warrior"}, {423, "salamander"},
    };
    for (const auto& [type, name] : named) {
        SCOPED_TRACE(type);
        EXPECT_EQ(monster_type_name(type, MONS_NAME_PLAIN), name);
    }
}

// Whatever a type is given, every item made ends in its inventory: no template or refused
// second weapon is left behind.
TEST_F(monster_equipment, every_item_made_is_carried) {
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        if (invalid_monster_type(type))
            continue;
        SCOPED_TRACE(type);
        equip(type, 4, [](const monsters& monster) {
            std::set<int> carried;
            for (int s = 0; s < NUM_MONSTER_SLOTS; ++s) {
                const int index = monster.inventory[s];
                if (index == NO_ITEM)
                    continue;
                carried.insert(index);
                const item_record& item = current_level.items[index];
                EXPECT_TRUE(item_record_in_use(item));
                // A carried item has no place on the map, so its coordinates are zero.
                EXPECT_EQ(item.x, 0);
                EXPECT_EQ(item.y, 0);
                EXPECT_EQ(item.flags & IFLAG_FULLY_KNOWN, 0u);
            }
            for (int i = 0; i < MAX_ITEMS; ++i) {
                // The table was emptied just before this monster was equipped, so an item in use
                // that is not in carried was made for it and then lost.
                const bool loose = item_record_in_use(current_level.items[i]) && carried.count(i) == 0;
                EXPECT_FALSE(loose) << "item " << i << " is nobody's";
            }
        });
    }
}

TEST_F(monster_equipment, an_orc_gets_a_table_a_weapon_four_times_in_five_always_orcish) {
    int armed = 0;
    const std::set<int> table_a = {WPN_DAGGER,      WPN_CLUB, WPN_FLAIL,   WPN_HAND_AXE, WPN_HAMMER,
                                   WPN_HALBERD,     WPN_SHORT_SWORD, WPN_MACE, WPN_WHIP, WPN_TRIDENT,
                                   WPN_FALCHION,    WPN_MORNINGSTAR, WPN_WAR_AXE, WPN_SPIKED_FLAIL};
    equip(14, 1000, [&](const monsters& orc) {
        EXPECT_EQ(slot(orc, MSLOT_ALT_WEAPON), nullptr);
        const item_record* weapon = slot(orc, MSLOT_WEAPON);
        // An orc without a weapon is a valid outcome; only its share is checked, after the loop.
        if (weapon == nullptr)
            return;
        ++armed;
        EXPECT_TRUE(table_a.count(weapon->kind));
        EXPECT_EQ(weapon->flags & 0x7000000, orcish);
    });
    // Four in five of 1000 is 800, with a deviation of about 13, so 60 leaves more than four
    // deviations on either side.
    EXPECT_NEAR(armed, 800, 60);
}

TEST_F(monster_equipment, a_centaur_shoots_arrows_of_no_make_and_nearly_always_gets_gold) {
    int gold = 0;
    equip(2, 300, [&](const monsters& centaur) {
        const item_record* bow = slot(centaur, MSLOT_WEAPON);
        ASSERT_NE(bow, nullptr);
        EXPECT_EQ(bow->kind, WPN_BOW);
        const item_record* arrows = slot(centaur, MSLOT_MISSILE);
        ASSERT_NE(arrows, nullptr);
        EXPECT_EQ(arrows->item_class, ICLASS_MISSILE);
        EXPECT_EQ(arrows->kind, MI_ARROW);
        EXPECT_EQ(arrows->flags & 0x7000000, 0u);
        if (slot(centaur, MSLOT_GOLD) != nullptr)
            ++gold;
    });
    // A few of the 300 may go without gold, but no more than five.
    EXPECT_GE(gold, 295);
}

TEST_F(monster_equipment, a_blademaster_matches_its_weapon_or_draws_a_sabre_mostly) {
    std::map<int, int> kinds;
    // The trials split into 26 parts of 40: shares of 20, 5 and 1 give the 800 sabres, 200 short
    // swords and 40 quick blades expected below.
    equip(330, 1040, [&](const monsters& blademaster) {
        const item_record* first = slot(blademaster, MSLOT_WEAPON);
        ASSERT_NE(first, nullptr);
        ++kinds[first->kind];
        EXPECT_EQ(first->flags & 0x7000000, elven);
        EXPECT_EQ(slot(blademaster, MSLOT_ARMOUR)->kind, ARM_LEATHER_ARMOUR);
    });
    // The size has to be read before the look-ups that follow, because indexing the map with a
    // missing kind would add it and hide that it was never drawn.
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_NEAR(kinds[WPN_SABRE], 800, 50);
    EXPECT_NEAR(kinds[WPN_SHORT_SWORD], 200, 40);
    EXPECT_NEAR(kinds[WPN_QUICK_BLADE], 40, 20);

    // With a weapon held, the new one is of the same kind.
    for (int i = 0; i < 20; ++i) {
        monsters& blademaster = place(330);
        item_record& held = current_level.items[100];
        // A katana is not among the three kinds drawn freely above, so a second katana can only
        // come from matching the weapon held.
        held = make_item(ICLASS_WEAPON, WPN_KATANA);
        blademaster.inventory[MSLOT_WEAPON] = 100;
        // The weapon is given directly and not through equip, whose place would wipe the katana.
        // The new one goes to the alternate slot, since the main one is taken.
        give_monster_weapon(blademaster, item_level, false, true);
        const item_record* second = slot(blademaster, MSLOT_ALT_WEAPON);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->kind, WPN_KATANA);
    }
}

TEST_F(monster_equipment, an_angel_bears_a_white_sword_or_a_holy_mace_and_a_white_robe) {
    std::set<int> kinds;
    equip(26, 200, [&](const monsters& angel) {
        const item_record* weapon = slot(angel, MSLOT_WEAPON);
        ASSERT_NE(weapon, nullptr);
        kinds.insert(weapon->kind);
        EXPECT_EQ(weapon->colour, 15);
        // The two kinds of mace carry the holy brand, while the long sword has none.
        EXPECT_EQ(weapon->special, weapon->kind == WPN_LONG_SWORD ? SPWPN_NORMAL : SPWPN_HOLY_WRATH);
        EXPECT_EQ(weapon->flags & IFLAG_COSMETIC_MASK, 0x10000u);
        EXPECT_GE(weapon->plus, 1);
        EXPECT_LE(weapon->plus2, 3);
        const item_record* robe = slot(angel, MSLOT_ARMOUR);
        ASSERT_NE(robe, nullptr);
        EXPECT_EQ(robe->kind, ARM_ROBE);
        EXPECT_EQ(robe->colour, 15);
    });
    // The sets must be equal, so all three kinds have to turn up among 200 angels and no fourth
    // may.
    EXPECT_EQ(kinds, (std::set<int>{WPN_MACE, WPN_GREAT_MACE, WPN_LONG_SWORD}));
}

TEST_F(monster_equipment, only_uniques_carry_consumables_and_weak_ones_no_strong_wands) {
    int wands = 0;
    int scrolls = 0;
    // Jessica is placed with 4 hit dice, passed after the callback, instead of the default 5. The
    // strong wands are ruled out for such a weak unique.
    equip(281, 600, [&](const monsters& jessica) {
        if (const item_record* wand = slot(jessica, MSLOT_WAND)) {
            ++wands;
            EXPECT_NE(wand->kind, WAND_FIRE);
            EXPECT_NE(wand->kind, WAND_COLD);
            EXPECT_NE(wand->kind, WAND_LIGHTNING);
        }
        if (slot(jessica, MSLOT_SCROLL) != nullptr)
            ++scrolls;
    }, 4);
    // One in five of 600 makes 120 wands, and one in three makes 200 scrolls.
    EXPECT_NEAR(wands, 120, 30);
    EXPECT_NEAR(scrolls, 200, 40);
    equip(14, 100, [](const monsters& orc) {
        EXPECT_EQ(slot(orc, MSLOT_WAND), nullptr);
        EXPECT_EQ(slot(orc, MSLOT_SCROLL), nullptr);
        EXPECT_EQ(slot(orc, MSLOT_POTION), nullptr);
    });
}

TEST_F(monster_equipment, a_given_weapon_loses_a_brand_its_bearer_cannot_hold) {
    struct brand_case {
        int type;  // small zombie: undead; red devil: demonic; orc: natural
        int brand;
        int kept;
    };
    // The undead zombie loses both holy wrath and disruption, the demonic red devil only holy
    // wrath, and the orc keeps it. Flaming on the zombie shows that an ordinary brand is left
    // alone.
    for (const brand_case& c : {brand_case{25, SPWPN_HOLY_WRATH, SPWPN_NORMAL},
                                brand_case{25, SPWPN_DISRUPTION, SPWPN_NORMAL},
                                brand_case{3, SPWPN_HOLY_WRATH, SPWPN_NORMAL},
                                brand_case{3, SPWPN_DISRUPTION, SPWPN_DISRUPTION},
                                brand_case{14, SPWPN_HOLY_WRATH, SPWPN_HOLY_WRATH},
                                brand_case{25, SPWPN_FLAMING, SPWPN_FLAMING}}) {
        SCOPED_TRACE(c.type * 100 + c.brand);
        monsters& monster = place(c.type);
        // An odd value, so that the check at the end notices if taking the item costs energy or
        // resets it.
        monster.energy = 77;
        item_record& mace = current_level.items[7];
        // The mace starts out fully known, so that the loss of those flags on being handed over
        // can be seen.
        mace = make_item(ICLASS_WEAPON, WPN_MACE, {.flags = IFLAG_FULLY_KNOWN});
        mace.special = c.brand;
        mace.x = 20;
        mace.y = 20;
        ASSERT_TRUE(give_item_to_monster(monster, 7, false));
        // The slot holds the same index that was passed in: the item itself changes hands and no
        // copy is made.
        EXPECT_EQ(monster.inventory[MSLOT_WEAPON], 7);
        EXPECT_EQ(mace.special, c.kept);
        EXPECT_EQ(mace.flags & IFLAG_FULLY_KNOWN, 0u);
        EXPECT_EQ(monster.energy, 77);
    }
}

TEST_F(monster_equipment, an_item_the_monster_cannot_take_is_destroyed) {
    monsters& monster = place(14);
    current_level.items[9] = make_item(ICLASS_FOOD, FOOD_APPLE);
    EXPECT_FALSE(give_item_to_monster(monster, 9, false));
    // After a refusal the item no longer exists, so a caller must not go on using its index.
    EXPECT_FALSE(item_record_in_use(current_level.items[9]));
    for (int s = 0; s < NUM_MONSTER_SLOTS; ++s)
        EXPECT_EQ(monster.inventory[s], NO_ITEM);
}

TEST_F(monster_equipment, directly_built_weapons_follow_their_type) {
    const std::set<int> hell_knight_kinds = {WPN_LONG_SWORD, WPN_GREAT_SWORD, WPN_SCIMITAR, WPN_HALBERD,
                                             WPN_GLAIVE,     WPN_GREAT_MACE,  WPN_BATTLEAXE, WPN_WAR_AXE,
                                             WPN_BROAD_AXE,  WPN_DEMON_TRIDENT, WPN_DEMON_BLADE, WPN_DEMON_WHIP};
    std::set<int> colours;
    equip(109, 300, [&](const monsters& knight) {
        const item_record* weapon = slot(knight, MSLOT_WEAPON);
        ASSERT_NE(weapon, nullptr);
        EXPECT_TRUE(hell_knight_kinds.count(weapon->kind));
        EXPECT_GE(weapon->plus, 0);
        EXPECT_LE(weapon->plus, 5);
        colours.insert(weapon->colour);
        const item_record* armour = slot(knight, MSLOT_ARMOUR);
        ASSERT_NE(armour, nullptr);
        // The check relies on the order of the armour kinds: everything from chain mail up to
        // plate mail is accepted.
        EXPECT_GE(armour->kind, ARM_CHAIN_MAIL);
        EXPECT_LE(armour->kind, ARM_PLATE_MAIL);
    });
    // All three colours must occur among the 300 knights, and no other.
    EXPECT_EQ(colours, (std::set<int>{3, 4, 8}));

    equip(68, 20, [](const monsters& efreet) {
        const item_record* scimitar = slot(efreet, MSLOT_WEAPON);
        ASSERT_NE(scimitar, nullptr);
        EXPECT_EQ(scimitar->kind, WPN_SCIMITAR);
        EXPECT_EQ(scimitar->special, SPWPN_FLAMING);
        EXPECT_EQ(scimitar->colour, 4);
        EXPECT_LE(scimitar->plus2, 4);
    });
    equip(423, 100, [](const monsters& salamander) {
        const item_record* weapon = slot(salamander, MSLOT_WEAPON);
        ASSERT_NE(weapon, nullptr);
        // The brand depends on the kind of weapon: a bow gets SPWPN_FLAME, anything else
        // SPWPN_FLAMING.
        EXPECT_EQ(weapon->special, weapon->kind == WPN_BOW ? SPWPN_FLAME : SPWPN_FLAMING);
        // A bow brings its arrows.
        EXPECT_EQ(slot(salamander, MSLOT_MISSILE) != nullptr, weapon->kind == WPN_BOW);
    });
}

TEST_F(monster_equipment, rock_throwers_carry_rocks_and_no_second_rock) {
    equip(28, 50, [](const monsters& cyclops) {
        EXPECT_EQ(slot(cyclops, MSLOT_WEAPON), nullptr);
        const item_record* rocks = slot(cyclops, MSLOT_MISSILE);
        ASSERT_NE(rocks, nullptr);
        EXPECT_EQ(rocks->item_class, ICLASS_MISSILE);
        EXPECT_EQ(rocks->kind, MI_LARGE_ROCK);
    });
}

TEST_F(monster_equipment, fixed_missiles_have_their_counts) {
    struct missile_case {
        int type;
        int item_class, kind;
        int low, high;
        // Zero means that the make is not checked, as for the nets; the javelins must be orcish.
        unsigned make;
    };
    for (const missile_case& c : {missile_case{295, ICLASS_MISSILE, MI_THROWING_NET, 1, 2, 0},   // Harold
                                  missile_case{297, ICLASS_MISSILE, MI_THROWING_NET, 1, 2, 0},   // Jozef
                                  missile_case{289, ICLASS_MISSILE, MI_JAVELIN, 4, 7, orcish}}) {  // Urug
        SCOPED_TRACE(c.type);
        std::set<int> counts;
        equip(c.type, 100, [&](const monsters& monster) {
            const item_record* missiles = slot(monster, MSLOT_MISSILE);
            ASSERT_NE(missiles, nullptr);
            EXPECT_EQ(missiles->item_class, c.item_class);
            EXPECT_EQ(missiles->kind, c.kind);
            counts.insert(missiles->quantity);
            if (c.make != 0) {
                EXPECT_EQ(missiles->flags & 0x7000000, c.make);
            }
        });
        // The set is ordered, so its first and last elements are the smallest and largest stack
        // seen. Both ends of the range must occur within 100 trials, and nothing beyond them.
        EXPECT_EQ(*counts.begin(), c.low);
        EXPECT_EQ(*counts.rbegin(), c.high);
    }
}

TEST_F(monster_equipment, orc_warriors_throw_axes_or_spears_more_often_in_the_mines) {
    // Of 2000 warriors 100 is one in twenty and 222 is one in nine. The tolerance is a quarter in
    // whole numbers, 25 and 55.
    for (const auto& [branch, expected] : {std::pair{0, 100}, std::pair{2, 222}}) {
        SCOPED_TRACE(branch);
        // The branch must be set before equip, since it is read while the items are handed out.
        you.branch = branch;
        int throwers = 0;
        equip(52, 2000, [&](const monsters& warrior) {
            const item_record* thrown = slot(warrior, MSLOT_MISSILE);
            if (thrown == nullptr)
                return;
            ++throwers;
            // These are throwing weapons in the missile slot, so their class is that of weapons
            // and not of missiles.
            EXPECT_EQ(thrown->item_class, ICLASS_WEAPON);
            EXPECT_TRUE(thrown->kind == WPN_HAND_AXE || thrown->kind == WPN_SPEAR);
            EXPECT_GE(thrown->quantity, 4);
            EXPECT_LE(thrown->quantity, 8);
        });
        EXPECT_NEAR(throwers, expected, expected / 4);
    }
}

TEST_F(monster_equipment, robes_of_a_colour_and_naga_armour) {
    struct robe_case {
        int type;
        int colour;  // -1: the item's own
    };
    for (const robe_case& c : {robe_case{110, 8}, robe_case{311, 8}, robe_case{53, -1}, robe_case{54, -1}}) {
        SCOPED_TRACE(c.type);
        equip(c.type, 20, [&](const monsters& caster) {
            const item_record* robe = slot(caster, MSLOT_ARMOUR);
            ASSERT_NE(robe, nullptr);
            EXPECT_EQ(robe->kind, ARM_ROBE);
            if (c.colour >= 0) {
                EXPECT_EQ(robe->colour, c.colour);
            }
        });
    }
    // A greater naga wears a robe whenever it has no barding, and never gets gold that way. A
    // barding is no body armour, so the forced pickup refuses it and it is destroyed.
    int bare = 0;
    equip(368, 1000, [&](const monsters& naga) {
        EXPECT_EQ(slot(naga, MSLOT_GOLD), nullptr);
        const item_record* armour = slot(naga, MSLOT_ARMOUR);
        if (armour == nullptr) {
            ++bare;
            return;
        }
        EXPECT_EQ(armour->kind, ARM_ROBE);
    });
    // About one naga in a hundred ends with no armour; with the tolerance 2 to 18 of the 1000
    // pass.
    EXPECT_NEAR(bare, 10, 8);
}

TEST_F(monster_equipment, a_seeded_orc_knight_is_equipped_the_same_every_time) {
    std::vector<std::vector<int>> outfits;
    for (int run = 0; run < 2; ++run) {
        // Each run starts from the same seed, replacing the one from SetUp. The ten knights then
        // share one sequence, so a single extra draw for an early knight would show in the later
        // ones too.
        seed_rng(77);
        std::vector<int> outfit;
        equip(55, 10, [&](const monsters& knight) {
            for (int s = 0; s < NUM_MONSTER_SLOTS; ++s) {
                const item_record* item = slot(knight, s);
                // Each slot adds one number, the class times 1000 plus the kind, or -1 when empty,
                // so both runs yield lists of equal length. Brands, pluses and quantities are not
                // compared.
                outfit.push_back(item ? item->item_class * 1000 + item->kind : -1);
            }
        });
        outfits.push_back(outfit);
    }
    EXPECT_EQ(outfits[0], outfits[1]);
}

}  // namespace
