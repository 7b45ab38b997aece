// Traps set off by monsters: what each kind does, what the player is told, when the trap
// becomes known and what is left on the floor.
#include "monsters/monster_traps.h"

#include <regex>
#include <string>

#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "monsters/monster_enchantments.h"
#include "player/trap_effects.h"
#include "world/monster_type_ids.h"

namespace {

// A monster on trap_cell is in the player's view, one on far_cell is not.
constexpr coord_def trap_cell(57, 55);
constexpr coord_def far_cell(20, 20);
// Feature numbers as the grid holds them. The grid tells just the trap's broad class, or that it
// is undiscovered; which trap it is stands in the trap record.
constexpr int trap_mechanical = 75;
constexpr int trap_magical = 76;
constexpr int undiscovered = 78;

class monster_traps : public monsters_in_view {
protected:
    // Record 0 is reused each time, so laying a trap replaces the one before it and also renews a
    // trap that has been used up.
    static void lay_trap(const coord_def& cell, int type, int feature) {
        current_level.traps[0] = trap_record{static_cast<unsigned char>(cell.x), static_cast<unsigned char>(cell.y), type};
        set_feature(hex_pos(cell), feature);
    }
    // Adds up quantities rather than slots, so a stack of three counts as three. A slot with
    // quantity 0 is empty and is passed over.
    static int items_at(const coord_def& cell, int item_class, int kind) {
        int count = 0;
        for (const item_record& item : current_level.items)
            if (item.quantity > 0 && item.x == cell.x && item.y == cell.y && item.item_class == item_class &&
                item.kind == kind)
                count += item.quantity;
        return count;
    }
    void SetUp() override {
        monsters_in_view::SetUp();
        for (trap_record& trap : current_level.traps)
            trap.type = TRAP_NONE;
    }
};

// The names carry the tail of the article: "A" with " dart" gives "A dart", and "A" with "n arrow"
// gives "An arrow".
TEST_F(monster_traps, missile_traps_hit_or_miss_with_their_names_and_become_known_in_view) {
    const struct {
        int type;
        const char* name;
        int item_class;
        int kind;
    } cases[] = {
        {TRAP_DART, " dart", ICLASS_MISSILE, MI_DART},   {TRAP_ARROW, "n arrow", ICLASS_MISSILE, MI_ARROW},
        {TRAP_SPEAR, " spear", ICLASS_WEAPON, WPN_SPEAR}, {TRAP_AXE, "n axe", ICLASS_WEAPON, WPN_HAND_AXE},
        {TRAP_BOLT, " bolt", ICLASS_MISSILE, MI_BOLT},   {TRAP_NEEDLE, " needle", ICLASS_MISSILE, MI_NEEDLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (item_record& item : current_level.items)
            item.reset();
        // The grid heads must go together with the items, or they would point at emptied slots.
        current_level.item_grid.init(NO_ITEM);
        int left = 0;
        for (int run = 0; run < 12; ++run) {
            messages.history.clear();
            // Laid afresh as undiscovered in each run, so that every run proves the discovery
            // again and not just the first.
            lay_trap(trap_cell, c.type, undiscovered);
            monsters& orc = make(0, MONS_ORC, trap_cell, BEH_SEEK);
            orc.hit_points = orc.max_hit_points = 1000;
            monster_trigger_trap(orc);
            const std::regex said(std::string("A") + c.name + " (hits|misses) the orc(, but does no damage)?!");
            // A needle's poison may add its own line.
            ASSERT_GE(printed_messages().size(), 1u);
            EXPECT_TRUE(std::regex_match(printed_messages()[0], said)) << printed_messages()[0];
            EXPECT_EQ(static_cast<int>(current_level.feature_grid(trap_cell)), trap_mechanical);
            // A running total, not this run's share: the floor is cleared per trap type and not
            // per run.
            left = items_at(trap_cell, c.item_class, c.kind);
            orc = monsters();
        }
        // Seven times in ten a missile stays; over twelve runs some must have.
        EXPECT_GE(left, 1);
    }
}

// Extreme values take the dice out of it: evasion 1000 forces the miss, and armour 100000 swallows
// the damage of the hit. The trap is laid once and fires twice, so an arrow trap is not used up.
TEST_F(monster_traps, a_missile_never_hits_what_it_cannot_reach_and_a_hit_through_armour_does_no_damage) {
    lay_trap(trap_cell, TRAP_ARROW, trap_mechanical);
    monsters& orc = make(0, MONS_ORC, trap_cell, BEH_SEEK);
    const int hit_points = orc.hit_points;
    orc.evasion = 1000;
    monster_trigger_trap(orc);
    EXPECT_TRUE(was_printed("An arrow misses the orc!"));
    EXPECT_EQ(orc.hit_points, hit_points);

    messages.history.clear();
    orc.evasion = 0;
    orc.armour_class = 100000;
    monster_trigger_trap(orc);
    EXPECT_TRUE(was_printed("An arrow hits the orc, but does no damage!"));
    EXPECT_EQ(orc.hit_points, hit_points);
}

// Three cases on one cell. Over a known mechanical trap the bat gets one line and no harm; over an
// undiscovered one the player is told nothing and the feature stays hidden; a magical trap works
// on it all the same.
TEST_F(monster_traps, a_flier_passes_mechanical_traps_but_not_magical_ones) {
    monsters& bat = make(0, MONS_GIANT_BAT, trap_cell, BEH_SEEK);
    const int hit_points = bat.hit_points;
    lay_trap(trap_cell, TRAP_DART, trap_mechanical);
    monster_trigger_trap(bat);
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"The giant bat flies safely over a trap."});

    messages.history.clear();
    lay_trap(trap_cell, TRAP_DART, undiscovered);
    monster_trigger_trap(bat);
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_EQ(static_cast<int>(current_level.feature_grid(trap_cell)), undiscovered);
    EXPECT_EQ(bat.hit_points, hit_points);

    lay_trap(trap_cell, TRAP_VAV, undiscovered);
    monster_trigger_trap(bat);
    EXPECT_FALSE(printed_messages().empty());
}

// The counterpart of the missile test: the trap goes off in the same way, but with nobody watching
// there is no line and the feature keeps its undiscovered number.
TEST_F(monster_traps, a_trap_set_off_out_of_view_stays_undiscovered) {
    lay_trap(far_cell, TRAP_DART, undiscovered);
    monsters& orc = make(0, MONS_ORC, far_cell, BEH_SEEK);
    orc.hit_points = orc.max_hit_points = 1000;
    monster_trigger_trap(orc);
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_EQ(static_cast<int>(current_level.feature_grid(far_cell)), undiscovered);
}

TEST_F(monster_traps, a_net_trap_falls_once_and_leaves_its_net_whether_or_not_it_caught) {
    for (const coord_def& cell : {trap_cell, far_cell}) {
        SCOPED_TRACE(cell.x);
        bool fell = false;
        // Not every trigger brings the net down, so the trap is tried up to 30 times. A net that
        // fell has set the record to TRAP_NONE, which ends the loop.
        for (int run = 0; run < 30 && !fell; ++run) {
            lay_trap(cell, TRAP_NET, trap_mechanical);
            monsters& orc = make(0, MONS_ORC, cell, BEH_SEEK);
            monster_trigger_trap(orc);
            fell = current_level.traps[0].type == TRAP_NONE;
            if (fell) {
                EXPECT_EQ(static_cast<int>(current_level.feature_grid(cell)), feat_floor);
                EXPECT_EQ(items_at(cell, ICLASS_MISSILE, MI_THROWING_NET), 1);
                // In view the orc may be caught or missed, so nothing is asked there; out of view
                // it must come away free.
                if (cell == far_cell) {
                    EXPECT_FALSE(monster_has_enchantment(orc, ench_held));
                }
            }
            orc = monsters();
            // Blanking the monster does not touch the grid, which would still name slot 0 on this
            // cell.
            current_level.monster_grid(cell) = NO_MONSTER;
        }
        EXPECT_TRUE(fell);
    }
}

// The Vav trap's effect numbers name no enchantment: the bolt it hands on keeps the default
// flavour, so nothing takes hold.
TEST_F(monster_traps, a_vav_trap_is_heard_but_puts_no_enchantment_on_the_monster) {
    lay_trap(far_cell, TRAP_VAV, trap_magical);
    monsters& orc = make(0, MONS_ORC, far_cell, BEH_SEEK);
    const int hit_points = orc.hit_points;
    for (int run = 0; run < 20; ++run)
        monster_trigger_trap(orc);
    EXPECT_TRUE(was_printed("You hear a distant \"Vav\"!"));
    EXPECT_EQ(printed_channel("You hear a distant \"Vav\"!"), MSGCH_SOUND);
    EXPECT_TRUE(orc.enchantments.empty());
    EXPECT_EQ(orc.hit_points, hit_points);
}

TEST_F(monster_traps, a_blade_that_kills_leaves_the_monster_unable_to_act) {
    bool killed = false;
    // The blade need not kill at the first try, even with one hit point and no defences, so there
    // are twenty.
    for (int run = 0; run < 20 && !killed; ++run) {
        lay_trap(trap_cell, TRAP_BLADE, trap_mechanical);
        monsters& orc = make(0, MONS_ORC, trap_cell, BEH_SEEK);
        orc.hit_points = 1;
        orc.evasion = 0;
        orc.armour_class = 0;
        monster_trigger_trap(orc);
        // The reference names the slot and stays valid after the death; type -1 marks the slot as
        // empty.
        killed = orc.type == -1;
        if (killed) {
            EXPECT_TRUE(was_printed("A huge blade swings out and slices into the orc!"));
            EXPECT_LT(orc.energy, 80);
        }
    }
    EXPECT_TRUE(killed);
}

TEST_F(monster_traps, a_teleport_trap_sends_the_monster_elsewhere) {
    lay_trap(trap_cell, TRAP_TELEPORT, trap_magical);
    monsters& orc = make(0, MONS_ORC, trap_cell, BEH_SEEK);
    // One trigger is enough: the orc has moved by the time the call returns, with no delay to run
    // out first.
    monster_trigger_trap(orc);
    EXPECT_NE(orc.pos(), trap_cell);
}

}  // namespace
