/*
 * Follows ghosts from the player's state into a bones chunk and back. A ghost record is built from
 * the global player, the place sets how many old ghosts may join it, and the list takes those from
 * the level's monsters and from the ones in transit to that level. The reader of the chunk accepts
 * 1 to 10 ghosts and otherwise restores none. The functions take their input from you and
 * current_level, so the tests fill these globals before each call.
 */
#include "save/game/ghost_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/monster_species.h"
#include "monsters/monster_transit.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "travel/level_identity.h"
#include "../../support/global_reset.h"
#include "../../support/save_bytes.h"

namespace {

using ghost_records = clean_globals;

// Fills the spell slots from slot 0 and leaves the later ones as they were, so a caller that
// learns twice has to clear them in between.
void learn(std::initializer_list<int> spells) {
    int slot = 0;
    for (int spell : spells)
        you.spells[slot++] = spell;
}

TEST_F(ghost_records, a_ghost_takes_the_players_name_and_capped_hit_points) {
    std::strcpy(you.player_name, "Mortimer");
    you.hp_max = 600;
    you.experience_level = 17;
    you.char_class = 5;
    you.species = 3;
    you.strength = 20;
    you.skills[SKILL_FIGHTING] = 0;
    you.skills[SKILL_UNARMED_COMBAT] = 6;
    const ghost_record ghost = ghost_from_player();
    EXPECT_EQ(ghost.name, "Mortimer");
    // The player's 600 is cut to the ghost's limit of 400.
    EXPECT_EQ(ghost.values[GVAL_MAX_HP], 400);
    EXPECT_EQ(ghost.values[GVAL_HIT_DICE], 17);
    EXPECT_EQ(ghost.values[13], 5);
    EXPECT_EQ(ghost.values[GVAL_SPECIES], 3);
    EXPECT_EQ(ghost.values[GVAL_SPEED], 10);
    // Bare hands: 4 + Unarmed Combat, then strength / 4.
    EXPECT_EQ(ghost.values[GVAL_DAMAGE], 10 + 5);
    EXPECT_EQ(ghost.values[GVAL_BRAND], 0);
}

TEST_F(ghost_records, a_ghost_knows_the_spells_the_player_knew_as_a_ghost_casts_them) {
    // The order of the known spells is not the order of the ghost's six values: each value has its
    // own choice of spells, and 250 marks one that found none. Spell 28 alone puts 59 in the third
    // and the last value; with spell 1 known as well, the last value becomes 1.
    struct row {
        const char* name;
        std::initializer_list<int> known;
        short expected[6];
    };
    const row rows[] = {
        {"no spells", {}, {250, 250, 250, 250, 250, 250}},
        {"delayed fireball alone", {11}, {6, 250, 250, 6, 250, 250}},
        {"blink control and teleport", {28, 1}, {250, 250, 59, 250, 250, 1}},
        {"blink control only", {28}, {250, 250, 59, 250, 250, 59}},
        {"dig and utility", {14, 23, 24, 15}, {15, 250, 250, 23, 14, 250}},
        {"summons and agony", {148, 120, 5}, {158, 5, 82, 158, 5, 250}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Without this a row with few spells would still know the later spells of the row before
        // it.
        you.spells.init(SPELL_NONE);
        learn(r.known);
        ghost_record ghost;
        set_ghost_spells_from_player(ghost);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ghost.values[GVAL_SPELL_1 + i], r.expected[i]) << "value " << GVAL_SPELL_1 + i;
    }
}

// Depths count from 0, so Dungeon level 5 is depth 4. Where low and high are equal the place fixes
// the count; Dungeon level 20 may give 1, 2 or 3.
TEST_F(ghost_records, the_place_decides_how_many_ghosts_join_a_bones_file) {
    struct row {
        const char* name;
        int level_type, branch, depth, low, high;
    };
    const int lair_first = absolute_depth(BRANCH_LAIR, 1);
    const row rows[] = {
        {"Dungeon level 5", LEVEL_DUNGEON, BRANCH_DUNGEON, 4, 0, 0},
        {"Dungeon level 9", LEVEL_DUNGEON, BRANCH_DUNGEON, 8, 1, 1},
        {"Dungeon level 20", LEVEL_DUNGEON, BRANCH_DUNGEON, 19, 1, 3},
        {"Dungeon level 23", LEVEL_DUNGEON, BRANCH_DUNGEON, 22, 9, 9},
        {"first Lair level", LEVEL_DUNGEON, BRANCH_LAIR, lair_first, 0, 0},
        {"second Lair level", LEVEL_DUNGEON, BRANCH_LAIR, lair_first + 1, 1, 1},
        {"Crypt", LEVEL_DUNGEON, BRANCH_CRYPT, 15, 9, 9},
        {"Abyss", LEVEL_ABYSS, BRANCH_DUNGEON, 3, 9, 9},
        {"Temple", LEVEL_DUNGEON, BRANCH_TEMPLE, 6, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        you.level_type = r.level_type;
        you.branch = r.branch;
        you.depth = r.depth;
        // The count may be random, so each place is drawn twenty times and only its bounds are
        // checked.
        for (int draw = 0; draw < 20; ++draw) {
            const int n = ghost_count_for_place();
            EXPECT_GE(n, r.low);
            EXPECT_LE(n, r.high);
        }
    }
}

TEST_F(ghost_records, the_bones_list_starts_with_the_new_ghost_and_takes_the_levels_ghosts) {
    std::strcpy(you.player_name, "Newcomer");
    // The place is set first because both the number of ghosts allowed and the key of the transit
    // list below depend on it.
    you.branch = BRANCH_CRYPT;
    you.depth = 15;
    for (int slot : {3, 8}) {
        current_level.mons[slot].type = MONS_PLAYER_GHOST;
        ghost_record old;
        old.name = "Old" + std::to_string(slot);
        current_level.mons[slot].ghost.set(old);
    }
    current_level.mons[5].type = 20;  // not a ghost
    monster_in_transit waiting;
    waiting.monster.type = MONS_PLAYER_GHOST;
    ghost_record wanderer;
    wanderer.name = "Wanderer";
    waiting.monster.ghost.set(wanderer);
    monster_transit_lists[current_level_id()].push_back(waiting);

    const std::vector<ghost_record> list = make_bones_ghost_list();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Newcomer");
    EXPECT_EQ(list[1].name, "Old3");
    EXPECT_EQ(list[2].name, "Old8");
    EXPECT_EQ(list[3].name, "Wanderer");

    // Dungeon level 5 allows no old ghosts, so only the player's own is listed although slots 3
    // and 8 still hold theirs.
    you.branch = BRANCH_DUNGEON;
    you.depth = 4;
    EXPECT_EQ(make_bones_ghost_list().size(), 1u);
}

TEST_F(ghost_records, a_bones_chunk_with_an_impossible_count_restores_nothing) {
    for (int count : {1, 10, 11, 0, -1}) {
        SCOPED_TRACE(count);
        level_ghosts.assign(static_cast<std::size_t>(count > 0 ? count : 0), ghost_record());
        // The chunk is written with as many records as the count, then the count itself is patched
        // into the first two bytes, high byte first; -1 becomes 0xFF 0xFF. The good counts 1 and
        // 10 therefore have all their records behind them.
        save_bytes bytes = written_bytes([](tag_cursor& th) { tag_write_ghosts(th); });
        bytes[0] = static_cast<unsigned char>((count >> 8) & 0xFF);
        bytes[1] = static_cast<unsigned char>(count & 0xFF);
        level_ghosts.clear();
        tag_cursor th = reading_cursor(bytes);
        tag_read_ghosts(th, 2);
        // 1 and 10 are the limits that still read; 11, 0 and -1 leave the list empty.
        EXPECT_EQ(level_ghosts.size(), count >= 1 && count <= 10 ? static_cast<std::size_t>(count) : 0u);
    }
}

}  // namespace
