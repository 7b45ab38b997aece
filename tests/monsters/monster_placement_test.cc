/*
 * Tests how monsters come onto a level: by a full request that hands back success and a slot, by a
 * shorter one that returns the slot or -1, and by a summon that looks for room near a cell. The
 * tests work on the shared globals current_level and you. A test typically shapes terrain, traps
 * or player state, makes a request, then reads the outcome from the monster slots and the monster
 * grid, which have to agree. Because placed monsters stay until the level is cleared, repeated
 * requests either use separate cells or call clear_level first.
 */
#include "monsters/monster_placement.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/monster_level.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "world/item_record.h"
#include "levelgen/builder_state.h"
#include "monsters/monster_bands.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_rarity.h"
#include "world/monster_species.h"
#include "options/option_values.h"
#include "world/player.h"

namespace {

// Kept as plain ints, so writing one into the feature grid takes a cast to dungeon_feature_type,
// while clear_level and the comparisons take them as they are.
constexpr int feat_rock = 1, feat_lava = 61, feat_deep_water = 62;

// Gives each test an empty trap list on top of the base level, and helpers that fill and count
// monster slots directly, without going through the placement code under test.
class monster_placement : public monster_level {
protected:
    void SetUp() override {
        // The reset comes before the base set-up, which would otherwise build its level on
        // leftovers and then lose it to the reset. The traps are emptied last, since a leftover
        // teleport trap would turn random placement away from its cell.
        reset_all_globals();
        monster_level::SetUp();
        for (trap_record& trap : current_level.traps)
            trap = {0, 0, TRAP_NONE};
    }
    void TearDown() override {
        // Mirrors SetUp in reverse: the base class takes down its level while the globals it used
        // still stand, and only then are they reset for the next test.
        monster_level::TearDown();
        reset_all_globals();
    }

    // Fills slots from the first free one on until count are in use.
    static void fill_slots(int count) {
        // Writes slots 0 to count - 1 whatever they held, so after fill_slots(171) the first slot
        // it left alone is 171. The monster grid is not touched: these orcs use up slots but block
        // no cell, not even 0, 0 where they claim to stand.
        for (int i = 0; i < count; ++i) {
            current_level.mons[i].type = MONS_ORC;
            current_level.mons[i].x = 0;
            current_level.mons[i].y = 0;
        }
    }

    // Counts slots in use, a type of -1 marking a free one. Monsters from fill_slots count too, so
    // tests that use both compare against an earlier count.
    static int placed_here() {
        int n = 0;
        for (const monsters& m : current_level.mons)
            n += m.type != -1;
        return n;
    }
};

}  // namespace

// Two limits are pinned from both sides. With 199 slots in use even an exact request and a summon
// fail, while a summon at 198 still succeeds. A wandering monster is refused much earlier: 150 in
// use lets it come, 151 does not.
TEST_F(monster_placement, full_levels_refuse_requests) {
    fill_slots(199);
    EXPECT_EQ(place_monster_at(MONS_ORC, 11, 201, true, 60, 60, 0, 0, 250, 0, false), -1);
    EXPECT_EQ(summon_monster_near(MONS_ORC, 2, 11, 60, 60, 202, 250, false, false, false), -1);

    for (int in_use : {151, 198}) {
        SCOPED_TRACE(in_use);
        // The summon of the previous round took a slot of its own, so the level is emptied before
        // filling; otherwise in_use would not be the true count.
        clear_level(feat_floor);
        fill_slots(in_use);
        EXPECT_EQ(place_monster_at(wandering_monster_request, 11, 201, false, 50, 50, 0, 0, 250, 0, false), -1);
        EXPECT_GE(summon_monster_near(MONS_ORC, 2, 11, 60, 60, 202, 250, false, false, false), 0);
    }
    clear_level(feat_floor);
    fill_slots(150);
    EXPECT_GE(place_monster_at(wandering_monster_request, 11, 201, false, 50, 50, 0, 0, 250, 0, false), 0);
}

TEST_F(monster_placement, followers_stand_near_their_leader_on_free_cells) {
    for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        clear_level(feat_floor);
        // The bounds below have to hold for any roll, so twenty fixed seeds are tried, and the
        // trace names the seed that failed so that it can be repeated.
        seed_rng(seed);
        // A crowd around the leader's cell, and the player beside it.
        you.grid_pos = coord_def(61, 60);
        make(0, MONS_ORC, coord_def(59, 60));
        int slot = -1;
        ASSERT_TRUE(place_monster_full(slot, MONS_ORC_WARLORD, 10, 0, 201, true, 60, 60, true, 0, 250, 0, 0));
        const monsters& leader = current_level.mons[slot];
        EXPECT_TRUE(leader.flags & MF_BAND_MEMBER);
        int followers = 0;
        for (int i = 0; i < MAX_MONSTERS; ++i) {
            const monsters& m = current_level.mons[i];
            // Leaves out free slots, the leader and the orc put in slot 0 as an obstacle, so that
            // what remains is exactly the band.
            if (m.type == -1 || i == slot || i == 0)
                continue;
            ++followers;
            EXPECT_TRUE(m.flags & MF_BAND_MEMBER);
            EXPECT_NE(m.pos(), you.grid_pos);
            EXPECT_LE(hex_distance(m.pos(), leader.pos()), 3);
            // Slot and grid must point at each other. Two followers sharing a cell would fail
            // here, because the grid can hold only one of their slots.
            EXPECT_EQ(current_level.monster_grid(m.pos()), i);
        }
        EXPECT_GE(followers, 8);
        EXPECT_LE(followers, 15);
    }
}

TEST_F(monster_placement, followers_without_room_are_missing) {
    // One floor cell: the leader takes it and every follower gives up after its tries.
    clear_level(feat_rock);
    current_level.feature_grid[70][70] = static_cast<dungeon_feature_type>(feat_floor);
    int slot = -1;
    // The call still reports success: it answers for the leader alone, and a band that finds no
    // room does not undo the leader's placement.
    EXPECT_TRUE(place_monster_full(slot, MONS_ORC_WARLORD, 10, 0, 201, true, 70, 70, true, 0, 250, 0, 0));
    EXPECT_EQ(placed_here(), 1);
    EXPECT_EQ(current_level.mons[slot].pos(), coord_def(70, 70));
}

// The leader stands, so its slot is the answer (a summon there keeps its abjuration).
TEST_F(monster_placement, a_leader_in_a_high_slot_stays_without_its_band) {
    // Slots 0 to 170 are taken, so the leader lands in 171. The last argument asks for its band,
    // yet the count may rise by one only, from 171 to 172.
    fill_slots(171);
    const int before = placed_here();
    EXPECT_EQ(place_monster_at(MONS_GNOLL, 0, 201, true, 60, 60, 0, 0, 250, 0, true), 171);
    EXPECT_EQ(placed_here(), before + 1);
    EXPECT_EQ(current_level.mons[171].type, MONS_GNOLL);
    EXPECT_EQ(current_level.monster_grid[60][60], 171);
}

TEST_F(monster_placement, random_placement_keeps_to_its_rules_and_bounds) {
    // Rock everywhere: 45 draws and then failure.
    clear_level(feat_rock);
    // Starts at 0, a valid slot, so that the -1 checked after the call shows that a failed request
    // overwrites it.
    int slot = 0;
    EXPECT_FALSE(place_monster_full(slot, MONS_ORC, 5, 0, 201, false, 0, 0, false, 0, 250, 0, 0));
    EXPECT_EQ(slot, -1);

    // A taken exact cell fails; a mask and a teleport trap keep monsters off their cells.
    clear_level(feat_floor);
    make(0, MONS_ORC, coord_def(60, 60));
    EXPECT_FALSE(place_monster_full(slot, MONS_ORC, 5, 0, 201, true, 60, 60, false, 0, 250, 0, 0));
    // Marks the whole level as closed to monsters. The mask works only for a request that names it
    // in its last argument, as the next call does; requests passing 0 there ignore it.
    level_build_mask.init(BMASK_NO_MONSTERS);
    EXPECT_FALSE(
        place_monster_full(slot, MONS_ORC, 5, 0, 201, false, 0, 0, false, 0, 250, 0, BMASK_NO_MONSTERS));
    // The mask leaves a square of 100 cells, each under a teleport trap.
    for (int i = 0; i < MAX_TRAPS; ++i) {
        // Lays the traps out in rows of ten: trap 37 goes to x = 30 + 7 and y = 30 + 3. Each
        // trapped cell is also opened in the mask, so the traps alone are left to keep monsters
        // away.
        const int x = 30 + i % 10, y = 30 + i / 10;
        level_build_mask[x][y] = 0;
        current_level.traps[i] = {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 4};
    }
    // A single failure could be bad luck in drawing cells, so the request is repeated to show that
    // no trapped cell is ever taken.
    for (int tries = 0; tries < 20; ++tries)
        EXPECT_FALSE(
            place_monster_full(slot, MONS_ORC, 5, 0, 201, false, 0, 0, false, 0, 250, 0, BMASK_NO_MONSTERS));
    // Only the type changes; the traps keep their cells, so the same square that was refused above
    // becomes open to placement.
    for (trap_record& trap : current_level.traps)
        trap.type = 0;  // dart traps do not matter
    // The open square is a small part of the level, and one request may miss it with all its
    // draws. The loop repeats until one succeeds, relying on the failures above having left slot
    // at -1.
    for (int tries = 0; tries < 50 && slot < 0; ++tries)
        place_monster_full(slot, MONS_ORC, 5, 0, 201, false, 0, 0, false, 0, 250, 0, BMASK_NO_MONSTERS);
    ASSERT_GE(slot, 0);
    EXPECT_TRUE(current_level.mons[slot].x >= 30 && current_level.mons[slot].x < 40);
    EXPECT_TRUE(current_level.mons[slot].y >= 30 && current_level.mons[slot].y < 40);

    // Close to the player and away from it.
    for (int i = 0; i < 30; ++i) {
        // Each round starts empty, so monsters from earlier rounds do not crowd the cells near the
        // player.
        clear_level(feat_floor);
        ASSERT_TRUE(
            place_monster_full(slot, MONS_ORC, 5, 0, 201, false, 0, 0, false, PROX_AWAY_FROM_PLAYER, 250, 0, 0));
        // The value 64 divides the level without overlap: a cell at exactly 64 from the player
        // counts as away, one at 63 as close.
        EXPECT_GE(hex_distance_sq(55, 55, current_level.mons[slot].x, current_level.mons[slot].y), 64);
        // Few cells lie this near, so the random draws may all miss and the request may fail. The
        // distance is checked only when a monster was placed, whereas the request for a far cell
        // above has to succeed.
        if (place_monster_full(slot, MONS_ORC, 5, 0, 201, false, 0, 0, false, PROX_CLOSE_TO_PLAYER, 250, 0,
                               0)) {
            EXPECT_LT(hex_distance_sq(55, 55, current_level.mons[slot].x, current_level.mons[slot].y), 64);
        }
        // Even without a wish for near or far, a random cell is never next to the player: the
        // nearest allowed distance is 2.
        if (place_monster_full(slot, MONS_ORC, 5, 0, 201, false, 0, 0, false, PROX_ANYWHERE, 250, 0, 0)) {
            EXPECT_GE(hex_distance(current_level.mons[slot].pos(), you.grid_pos), 2);
        }
    }
}

TEST_F(monster_placement, habitats_decide_the_cell) {
    // Lava and water creatures go to their liquid; water creatures start submerged 4 times in 5.
    clear_level(feat_floor);
    // Water fills rows 20 to 39 and lava rows 70 to 89, with floor around them, so each creature
    // has both its own liquid and plenty of wrong cells to be drawn.
    for (int x = 20; x < 90; ++x)
        for (int y = 20; y < 40; ++y)
            current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(feat_deep_water);
    for (int x = 20; x < 90; ++x)
        for (int y = 70; y < 90; ++y)
            current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(feat_lava);
    int submerged = 0, placed = 0;
    for (int i = 0; i < 100; ++i) {
        int slot = -1;
        // A fish whose draws all miss the water is not placed. It is skipped here, and the check
        // for more than 90 placed keeps such misses rare.
        if (!place_monster_full(slot, MONS_BIG_FISH, 10, 0, 201, false, 0, 0, false, 0, 250, 0, 0))
            continue;
        ++placed;
        EXPECT_EQ(current_level.feature_grid(current_level.mons[slot].pos()), feat_deep_water);
        submerged += monster_has_enchantment(current_level.mons[slot], ench_submerged);
    }
    EXPECT_GT(placed, 90);
    // The share is random, so the check leaves a margin of 12: with 95 fish placed it expects 76
    // submerged and accepts 64 to 88.
    EXPECT_NEAR(submerged, placed * 4 / 5, 12);
    int slot = -1;
    ASSERT_TRUE(place_monster_full(slot, MONS_LAVA_WORM, 10, 0, 201, false, 0, 0, false, 0, 250, 0, 0));
    EXPECT_EQ(current_level.feature_grid(current_level.mons[slot].pos()), feat_lava);
}

TEST_F(monster_placement, random_monsters_by_place) {
    you.branch = BRANCH_HALL_OF_BLADES;
    // Branch and depth are set together, as the choice of a random monster reads the player's
    // place. In this branch it must come out as a dancing weapon each time.
    you.depth = absolute_depth(BRANCH_HALL_OF_BLADES, 1);
    for (int i = 0; i < 20; ++i) {
        const int slot = place_monster_at(random_monster_request, 0, 201, false, 0, 0, 0, 0, 250, 0, false);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(current_level.mons[slot].type, MONS_DANCING_WEAPON);
    }
    clear_level(feat_floor);
    you.branch = BRANCH_DUNGEON;
    you.level_type = LEVEL_LABYRINTH;
    // The labyrinth has no random monsters to offer. The request must then fail as a whole and
    // leave no half-made monster in a slot.
    EXPECT_EQ(place_monster_at(random_monster_request, 0, 201, false, 0, 0, LEVEL_LABYRINTH, 0, 250, 0, false), -1);
    EXPECT_EQ(placed_here(), 0);
    // Carrying the Orb up turns random requests into its hunters.
    you.level_type = LEVEL_DUNGEON;
    you.depth = 10;
    you.orb_status = 2;
    const int slot = place_monster_at(random_monster_request, 11, 201, false, 0, 0, 0, 0, 250, 0, false);
    ASSERT_GE(slot, 0);
    const int t = current_level.mons[slot].type;
    // The hunter is drawn at random, so the whole set is accepted, and the type is printed when it
    // falls outside.
    EXPECT_TRUE(t == 401 || (t >= 220 && t <= 234) || (t >= 80 && t <= 89) || t == 73 || t == 49 || t == 23 ||
                t == 3 || t == 245)
        << t;
}

TEST_F(monster_placement, requests_become_attitudes) {
    struct row {
        // The request as the caller passes it, where 0 asks for a sleeping monster; the other
        // fields say what the new monster must show for it.
        int behaviour, attitude;
        unsigned flags;
        bool charmed;
    };
    // A charmed monster stays hostile underneath, its obedience carried by the enchantment alone,
    // so it can turn back when that ends. A friendly one gets the attitude itself and a flag
    // saying it was made so, and a god's gift bears a second flag.
    const row rows[] = {
        {0, ATT_HOSTILE, 0, false},
        {beh_charmed, ATT_HOSTILE, 0, true},
        {beh_friendly, ATT_FRIENDLY, MF_CREATED_FRIENDLY, false},
        {beh_indifferent, ATT_NEUTRAL, 0, false},
        {beh_hostile, ATT_HOSTILE, 0, false},
        {beh_god_gift, ATT_FRIENDLY, MF_CREATED_FRIENDLY | MF_GOD_GIFT, false},
    };
    int x = 40;
    for (const row& r : rows) {
        SCOPED_TRACE(r.behaviour);
        const int slot = place_monster_at(MONS_ORC, r.behaviour, 201, true, x, 40, 0, 0, 250, 0, false);
        // The orcs stay on the level, so each request gets its own cell: x runs 40, 42 and so on
        // to 50.
        x += 2;
        ASSERT_GE(slot, 0);
        const monsters& m = current_level.mons[slot];
        EXPECT_EQ(m.attitude, r.attitude);
        EXPECT_EQ(m.flags & (MF_CREATED_FRIENDLY | MF_GOD_GIFT), r.flags);
        EXPECT_EQ(monster_has_enchantment(m, ench_charm), r.charmed);
        EXPECT_TRUE(m.flags & MF_JUST_SUMMONED);
        // A request wanders, and its alert may already have set it seeking.
        EXPECT_EQ(m.behaviour == BEH_SLEEP, r.behaviour <= 7);
        // Whatever the orc was given is a live item of the level.
        for (int i = 0; i < NUM_MONSTER_SLOTS; ++i)
            if (m.inventory[i] != NO_ITEM) {
                // The bounds are asserted rather than expected because the next check indexes the
                // level's items with this number.
                ASSERT_GE(m.inventory[i], 0);
                ASSERT_LT(m.inventory[i], MAX_ITEMS);
                EXPECT_TRUE(item_record_in_use(current_level.items[m.inventory[i]]));
            }
    }
}

TEST_F(monster_placement, a_placed_monster_is_equipped_by_its_type) {
    // Orcs use weapons: over a few placements some get one; a rat never carries anything.
    int armed = 0;
    // The cells run from x = 20 to 38 in steps of two, so no orc is refused for an earlier one.
    // Equipment is rolled, hence ten orcs and a demand for only one weapon among them.
    for (int i = 0; i < 10; ++i) {
        const int slot = place_monster_at(MONS_ORC, 0, 201, true, 20 + 2 * i, 40, 0, 0, 250, 0, false);
        ASSERT_GE(slot, 0);
        armed += current_level.mons[slot].inventory[MSLOT_WEAPON] != NO_ITEM;
    }
    EXPECT_GT(armed, 0);
    const int rat = monster_type_by_name("rat", true);
    // The empty inventory below means something only while the rat's record gives it no use for
    // items, so the test stops here if that changes.
    ASSERT_LE(monster_type_item_use(rat), 2);
    const int slot = place_monster_at(rat, 0, 201, true, 20, 50, 0, 0, 250, 0, false);
    ASSERT_GE(slot, 0);
    for (int i = 0; i < NUM_MONSTER_SLOTS; ++i)
        EXPECT_EQ(current_level.mons[slot].inventory[i], NO_ITEM);
}

TEST_F(monster_placement, uniques_are_marked_placed) {
    ASSERT_FALSE(monster_type_is_unique(MONS_ORC));
    EXPECT_GE(place_monster_at(MONS_ORC, 0, 201, true, 40, 40, 0, 0, 250, 0, false), 0);
    for (bool flag : you.unique_creatures)
        EXPECT_FALSE(flag);
    // Whichever types are unique in the records today mark their flag.
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        if (!monster_type_is_unique(type))
            continue;
        // Every unique is asked for at the same exact cell, and a taken cell refuses, so the
        // previous one has to go first.
        clear_level(feat_floor);
        ASSERT_GE(place_monster_at(type, 0, 201, true, 40, 40, 0, 0, 250, 0, false), 0) << type;
        EXPECT_TRUE(you.unique_creatures[type]) << type;
        EXPECT_TRUE(current_level.mons[current_level.monster_grid[40][40]].flags & MF_INTERESTING);
    }
}

TEST_F(monster_placement, summons_look_for_room_near_the_cell) {
    // The exact flag takes a free, open cell even when others are free.
    const int exact = summon_monster_near(MONS_ORC, 3, 11, 58, 55, 202, 250, false, true, false);
    ASSERT_GE(exact, 0);
    EXPECT_EQ(current_level.mons[exact].pos(), coord_def(58, 55));
    EXPECT_TRUE(monster_has_enchantment(current_level.mons[exact], ench_abjuration));
    // Never the player's own cell, even when asked for exactly.
    const int onto_player = summon_monster_near(MONS_ORC, 3, 11, 55, 55, 202, 250, false, true, false);
    ASSERT_GE(onto_player, 0);
    EXPECT_NE(current_level.mons[onto_player].pos(), you.grid_pos);
    // Otherwise a cell within 2, never the player's own.
    for (int i = 0; i < 10; ++i) {
        const int slot = summon_monster_near(MONS_ORC, 0, 11, 55, 55, 202, 250, false, false, false);
        ASSERT_GE(slot, 0);
        EXPECT_LE(hex_distance(current_level.mons[slot].pos(), you.grid_pos), 2);
        EXPECT_NE(current_level.mons[slot].pos(), you.grid_pos);
    }
    // No room: nothing comes.
    clear_level(feat_rock);
    EXPECT_EQ(summon_monster_near(MONS_ORC, 3, 11, 58, 55, 202, 250, false, false, false), -1);
    EXPECT_EQ(placed_here(), 0);

    // An impossible position, set beforehand to show that a failed search leaves its output alone.
    // The second search reports failure differently, by returning -1, -1.
    coord_def out(-5, -5);
    EXPECT_FALSE(find_free_spot(58, 55, feat_floor, 2, true, out));
    EXPECT_EQ(out, coord_def(-5, -5));
    EXPECT_EQ(summon_spot_near(MONS_ORC, 58, 55), coord_def(-1, -1));
}

TEST_F(monster_placement, a_holy_god_enrages_the_unholy) {
    monsters& m = make(2, MONS_ORC);
    m.attitude = ATT_FRIENDLY;
    you.religion = 0;
    EXPECT_FALSE(holy_aura_enrage(m));
    you.religion = 1;
    // Whether an orc is unholy follows its record: only then does Zin's follower enrage it.
    const bool unholy = holy_aura_enrage(m);
    EXPECT_EQ(m.attitude == ATT_HOSTILE, unholy);
}

TEST_F(monster_placement, a_pandemonium_lord_gets_a_random_record) {
    const int slot = place_monster_at(401, 11, 201, true, 40, 40, 0, 0, 250, 0, false);
    ASSERT_GE(slot, 0);
    const monsters& lord = current_level.mons[slot];
    // Asserted because the next line reads through the pointer. The statistics are rolled for each
    // lord, so they are checked against ranges.
    ASSERT_TRUE(lord.ghost);
    EXPECT_FALSE(lord.ghost->name.empty());
    EXPECT_GE(lord.max_hit_points, 103);
    EXPECT_LE(lord.max_hit_points, 250);
    EXPECT_GE(lord.hit_dice, 12);
    EXPECT_LE(lord.hit_dice, 30);
    EXPECT_GE(lord.armour_class, 5);
    EXPECT_LE(lord.armour_class, 24);
}

TEST_F(monster_placement, a_new_monster_starts_with_its_type_traits) {
    struct row {
        int type;
        bool batty;
    };
    for (const row& r : {row{1, true}, row{46, true}, row{169, true}, row{MONS_ORC, false}}) {
        // Spreads the types over one row so that none meets a taken cell: types 1, 46 and 169 go
        // to x = 41, 86 and 59.
        const int slot = place_monster_at(r.type, 0, 201, true, 40 + r.type % 50, 40, 0, 0, 250, 0, false);
        ASSERT_GE(slot, 0) << r.type;
        EXPECT_EQ((current_level.mons[slot].flags & MF_BATTY) != 0, r.batty) << r.type;
    }
    for (int i = 0; i < 30; ++i) {
        clear_level(feat_floor);
        // Passing 250 leaves the number to the type, which for this one is a roll from 8 to 16;
        // thirty rounds give the roll a chance to leave its range.
        const int slot = place_monster_at(12, 0, 201, true, 40, 40, 0, 0, 250, 0, false);  // manticore
        ASSERT_GE(slot, 0);
        EXPECT_GE(current_level.mons[slot].number, 8);
        EXPECT_LE(current_level.mons[slot].number, 16);
    }
    // An extra number other than 250 is kept; a statue type wanders though asked to sleep.
    clear_level(feat_floor);
    const int slot = place_monster_at(MONS_ORC, 0, 201, true, 40, 40, 0, 0, 7, 0, false);
    EXPECT_EQ(current_level.mons[slot].number, 7);
    const int statue = place_monster_at(437, 0, 201, true, 44, 40, 0, 0, 250, 0, false);
    EXPECT_EQ(current_level.mons[statue].behaviour, BEH_WANDER);
}

// Noted: uniques always; named by the note patterns; else Dungeon monsters far out of depth.
TEST_F(monster_placement, out_of_depth_and_named_monsters_are_noteworthy) {
    struct row {
        int type, player_depth;
        bool expected;
    };
    const row rows[] = {
        {145, 10, true},   // a titan (level 30) at depth 10
        {145, 23, false},  // within 8 of its level
        {6, 0, false},     // a goblin at home
        {124, 1, false},   // the fire elemental is never noted so
        {430, 1, false},   // level 500 lies beyond 98
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        you.depth = r.player_depth;
        monsters& m = make(3, r.type);
        // Cleared so that the flag read afterwards can come only from the call under test, and
        // cleared again below before the friendly request. That one must never be noted, even in
        // the row where the hostile one is.
        m.flags = 0;
        mark_monster_noteworthy(m, 0);
        EXPECT_EQ((m.flags & MF_INTERESTING) != 0, r.expected);
        m.flags = 0;
        mark_monster_noteworthy(m, beh_friendly);
        EXPECT_FALSE(m.flags & MF_INTERESTING);
    }
    you.depth = 10;
    current_options.note_monsters.emplace_back("goblin");
    monsters& goblin = make(4, 6);
    goblin.flags = 0;
    mark_monster_noteworthy(goblin, 0);
    EXPECT_TRUE(goblin.flags & MF_INTERESTING);
    // The same type at the same depth was noted in the rows above. Once the player has note
    // patterns they replace the rule of depth, and this name matches none.
    monsters& titan = make(5, 145);
    titan.flags = 0;
    mark_monster_noteworthy(titan, 0);
    EXPECT_FALSE(titan.flags & MF_INTERESTING);
}

// Numbers from outside data (a save, a map, a script) never index past a table.
TEST_F(monster_placement, wild_numbers_are_refused_not_followed) {
    seed_rng(99);
    // Twelve values taken in pairs make 144 cases, each number serving in turn as type, branch,
    // depth, level and coordinate.
    const int wild[] = {-100000, -2, -1, 0, 7, 250, 438, 439, 1000, 2500, 65535, 1 << 30};
    for (int a : wild) {
        for (int b : wild) {
            level_id id(BRANCH_DUNGEON, 1, LEVEL_DUNGEON);
            // Written straight into the fields after construction, so that the lookups meet the
            // raw numbers.
            id.branch = a;
            id.depth = b;
            (void)monster_rarity_at(b, id);
            (void)monster_level_at(b, id);
            (void)band_member_type(a, b);
            const monster_band band = band_for_type(a, b, 0);
            EXPECT_LE(band.count, max_band_followers);
            int slot = 0;
            // The two request numbers are left out, as they ask for a random choice and may
            // rightly succeed. Valid types are left out for the same reason.
            if (a != random_monster_request && a != wandering_monster_request && invalid_monster_type(a)) {
                EXPECT_FALSE(place_monster_full(slot, a, 5, 0, 201, true, 40, 40, true, 0, 250, 0, 0));
            }
            place_monster_at(MONS_ORC, 0, 201, true, a, b, 0, 0, 250, 0, false);
            summon_monster_near(MONS_ORC, 2, 11, a, b, 202, 250, false, true, false);
        }
    }
    // Some of the pairs are real cells, so the calls above may succeed and their results are not
    // checked. What counts is that no monster ended up outside the map.
    for (const monsters& m : current_level.mons) {
        if (m.type != -1) {
            EXPECT_TRUE(in_bounds(m.pos()));
        }
    }
}
