// The breath of each kind by the breath table: name, element, cause of death and strength.
#include "monsters/monster_breath.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "combat/bolt.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// Runs a table of monster kinds through monster_breath_name and compares the bolt it fills in.
// Each row resets the monster in slot 3 of the shared level and hands over a bolt holding marker
// values, so that fields the call writes can be told from fields it leaves alone.
class monster_breath : public clean_globals {};

TEST_F(monster_breath, each_kind_breathes_by_the_table) {
    const struct {
        const char* name;
        int type, colour_species, hit_dice;
        const char* bolt_name;
        int flavour, colour;
        const char* cause;
        int sides;
    } rows[] = {
        {"dragon", MONS_DRAGON, 250, 12, "blast of flame", flav_fire, 4, "blast of fiery breath", 24},
        {"hell hound", MONS_HELL_HOUND, 250, 5, "blast of flame", flav_fire, 4, "blast of fiery breath", 10},
        {"Xtahua", MONS_XTAHUA, 250, 19, "blast of flame", flav_fire, 4, "blast of fiery breath", 38},
        {"ice dragon", MONS_ICE_DRAGON, 250, 12, "blast of cold", flav_cold, 15, "blast of icy breath", 24},
        // 24 x 65 / 100.
        {"red draconian", MONS_RED_DRACONIAN, 250, 12, "searing blast", flav_fire, 4, "blast of searing breath", 15},
        {"white draconian", MONS_WHITE_DRACONIAN, 250, 10, "chilling blast", flav_cold, 15,
         "blast of chilling breath", 13},
        {"red draconian knight", MONS_DRACONIAN_KNIGHT, MONS_RED_DRACONIAN, 12, "searing blast", flav_fire, 4,
         "blast of searing breath", 15},
        {"a kind without breath", MONS_GOBLIN, 250, 4, "", flav_magic, 9, "kept", 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        monsters& monster = current_level.mons[3];
        monster = monsters();
        monster.type = row.type;
        // The number field carries a draconian's colour. The knight row sets it to
        // MONS_RED_DRACONIAN and expects the red draconian's searing blast.
        monster.number = row.colour_species;
        monster.hit_dice = row.hit_dice;
        bolt beam;
        // The goblin row expects the flavour, colour 9 and "kept" to survive, but the name "old"
        // to be cleared.
        beam.name = "old";
        beam.flavour = flav_magic;
        beam.colour = 9;
        beam.aux_source = "kept";
        monster_breath_name(monster, beam);
        EXPECT_EQ(beam.name, row.bolt_name);
        EXPECT_EQ(beam.flavour, row.flavour);
        EXPECT_EQ(beam.colour, row.colour);
        EXPECT_EQ(beam.aux_source, row.cause);
        EXPECT_EQ(beam.damage.count, 3);
        // Sides are twice the hit dice, so 19 give 38. Draconians get 65 percent of that, rounded
        // down: 10 hit dice give 20 x 65 / 100 = 13.
        EXPECT_EQ(beam.damage.sides, row.sides);
        EXPECT_EQ(beam.range, 4);
        EXPECT_EQ(beam.max_range, 13);
        EXPECT_EQ(beam.to_hit, 30);
        // The source is the slot index, so it must match the mons[3] chosen above.
        EXPECT_EQ(beam.source_monster, 3);
        EXPECT_EQ(beam.thrower, kill_mon);
        EXPECT_TRUE(beam.is_beam);
    }
}

}  // namespace
