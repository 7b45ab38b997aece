// Whom a monster picks as its foe, its reaching blows, what it would throw, and the report of
// the player's current target.
#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "monsters/current_target_report.h"
#include "monsters/monster_foe_search.h"
#include "monsters/monster_missiles.h"
#include "monsters/monster_reach.h"
#include "ui/message_state.h"
#include "world/monster_type_ids.h"

namespace {

// Keeps the player's previous target and hit points over each test, since the player is a global
// object that outlives the fixture.
class monster_targets : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        messages.history.clear();
        saved_target = you.previous_target;
        saved_hp = you.hp;
        // High enough that a reaching blow at the player does not end in death.
        you.hp = you.hp_max = 500;
    }
    void TearDown() override {
        // The player's values go back before the base class takes down its level.
        you.previous_target = saved_target;
        you.hp = saved_hp;
        messages.history.clear();
        monster_level::TearDown();
    }

    static coord_def east(int steps) { return (hex_pos(you.grid_pos) + hex_dir_east * steps).cell; }

    // A monster refers to an item by its index in the level's list, so the record is stored there
    // first. Using an index again replaces the item for whoever holds it.
    static void hold(monsters& monster, int slot, int index, const item_record& item) {
        current_level.items[index] = item;
        monster.inventory[slot] = static_cast<short>(index);
    }

    static item_record branded(int kind, int brand, int plus2 = 0) {
        item_record weapon = make_item(ICLASS_WEAPON, kind, {0, 0, plus2, 0});
        weapon.special = brand;
        return weapon;
    }

private:
    unsigned char saved_target = NO_MONSTER;
    int saved_hp = 0;
};

// Slot 1 stands four cells from the player and slot 2 three, so the friend at one cell must choose
// by distance and not by slot order.
TEST_F(monster_targets, the_foe_search_takes_the_nearest_foe_of_the_other_side) {
    monsters& friend_ = make(0, MONS_ORC, east(1));
    friend_.attitude = ATT_FRIENDLY;
    friend_.foe = NO_MONSTER;
    make(1, MONS_GOBLIN, east(4));
    make(2, MONS_GOBLIN, east(3));
    monster_find_foe(friend_);
    EXPECT_EQ(friend_.foe, 2);

    monsters& enemy = current_level.mons[2];
    enemy.foe = NO_MONSTER;
    monster_find_foe(enemy);
    EXPECT_EQ(enemy.foe, 0);  // the friend, one ring nearer than the player
    // The friend is removed from both the grid and its slot, and the enemy's earlier choice is
    // cleared, so the next search starts anew. The other goblin is on the enemy's own side, which
    // leaves the player.
    current_level.monster_grid(east(1)) = NO_MONSTER;
    friend_ = monsters();
    enemy.foe = NO_MONSTER;
    monster_find_foe(enemy);
    EXPECT_EQ(enemy.foe, FOE_PLAYER);
}

TEST_F(monster_targets, a_reaching_weapon_strikes_a_foe_on_its_target_exactly_two_cells_off) {
    for (int distance : {1, 2, 3}) {
        SCOPED_TRACE(distance);
        clear_level(feat_floor);
        monsters& m = make(0, MONS_ORC, east(distance));
        m.foe = FOE_PLAYER;
        m.behaviour = BEH_SEEK;
        // Having the player as foe is not the whole condition: the target cell must also be where
        // the player stands.
        m.target_x = static_cast<unsigned char>(you.grid_pos.x);
        m.target_y = static_cast<unsigned char>(you.grid_pos.y);
        hold(m, MSLOT_WEAPON, 0, branded(WPN_HALBERD, SPWPN_REACHING));
        EXPECT_EQ(monster_reach_attack(m), distance == 2);
    }
    monsters& plain = make(0, MONS_ORC, east(2));
    plain.foe = FOE_PLAYER;
    plain.target_x = static_cast<unsigned char>(you.grid_pos.x);
    plain.target_y = static_cast<unsigned char>(you.grid_pos.y);
    // The same kind of weapon at the distance that worked above, but with an ordinary brand, gives
    // no reaching blow.
    hold(plain, MSLOT_WEAPON, 0, branded(WPN_HALBERD, SPWPN_NORMAL));
    EXPECT_FALSE(monster_reach_attack(plain));
}

TEST_F(monster_targets, missiles_and_returning_weapons_are_weighed) {
    const item_record returning_dagger = branded(WPN_DAGGER, SPWPN_RETURNING, 2);
    EXPECT_EQ(returning_weapon_value(&returning_dagger), 5);
    const item_record bow = make_item(ICLASS_WEAPON, WPN_BOW);
    const item_record arrows = make_item(ICLASS_MISSILE, MI_ARROW);
    EXPECT_EQ(missile_attack_value(&bow, &arrows), 7);
    // Arrows without a launcher are worth nothing.
    EXPECT_EQ(missile_attack_value(nullptr, &arrows), 0);

    monsters& archer = make(0, MONS_ORC, east(3));
    hold(archer, MSLOT_WEAPON, 0, bow);
    hold(archer, MSLOT_ALT_WEAPON, 1, returning_dagger);
    hold(archer, MSLOT_MISSILE, 2, arrows);
    // The function returns the item index of the missile and reports the launcher through this
    // pointer. The bow with arrows is worth 7 and the returning dagger 5, so index 2 with the bow
    // is chosen.
    item_record* launcher = nullptr;
    EXPECT_EQ(choose_monster_missile(archer, launcher, false), 2);
    EXPECT_EQ(launcher, &current_level.items[0]);

    // A sling does not fire arrows, and the dagger is taken away, so nothing remains to throw. The
    // launcher pointer still held the first item from the call above and must come back null.
    hold(archer, MSLOT_WEAPON, 0, make_item(ICLASS_WEAPON, WPN_SLING));
    archer.inventory[MSLOT_ALT_WEAPON] = NO_ITEM;
    EXPECT_EQ(choose_monster_missile(archer, launcher, false), NO_ITEM);
    EXPECT_EQ(launcher, nullptr);
}

TEST_F(monster_targets, the_current_target_report) {
    // Having no target at all is answered silently, unlike the next case.
    you.previous_target = NO_MONSTER;
    EXPECT_FALSE(show_current_target());
    EXPECT_TRUE(printed_messages().empty());

    // This goblin exists but stands too far away to count as a current target, which is said in a
    // message.
    make(3, MONS_GOBLIN, coord_def(80, 55));
    you.previous_target = 3;
    EXPECT_FALSE(show_current_target());
    EXPECT_TRUE(printed_in_order({"You have no current target."}));

    make(4, MONS_GOBLIN, east(2));
    you.previous_target = 4;
    EXPECT_TRUE(show_current_target());
    EXPECT_TRUE(printed_in_order({"Current target: goblin (use p/t/f to fire at it again.)"}));
}

}  // namespace
