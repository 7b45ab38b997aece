// The state checker on a small drawn level: whole as drawn, and each planted fault named.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "world/level_state.h"
#include "items/item_kinds.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/cloud.h"
#include "world/monster_enchantment.h"
#include "names/god_names.h"
#include "../support/game_state_check.h"
#include "../support/item_builder.h"
#include "../support/walking_level.h"

namespace {

// Builds a small level in the globals current_level and you, then runs game_state_faults() over
// it, which takes no arguments and reads that shared state. One test expects no faults from the
// level as SetUp leaves it. The parameterized tests derive from the same fixture, break one thing
// after SetUp has run, and look for a given piece of text among the faults. The unbroken level is
// therefore the baseline: if it had faults of its own, a plant could seem to be reported when it
// was not.
class game_state_check : public walking_level {
protected:
    // The player in a room with a wall west of the centre, a monster holding a dagger, a chain
    // of two items on one cell and a wielded weapon in the pack.
    void SetUp() override {
        walking_level::SetUp();
        draw({"#######",
              "#.....#",
              "#.#@..#",
              "#.....#",
              "#######"});
        // The cells follow from the drawing, whose top left corner is (50,50): the lone '#' at
        // column 2, row 2 is (52,52), and '@' at column 3 of that row is (53,52). Redrawing the
        // room means working these out again.
        wall = coord_def(52, 52);
        monster_cell = coord_def(54, 51);
        monsters& m = current_level.mons[monster_slot];
        m.type = 0;
        m.x = static_cast<unsigned char>(monster_cell.x);
        m.y = static_cast<unsigned char>(monster_cell.y);
        // The record's x and y and this grid entry state the same position twice and must agree;
        // several plants below break just one side.
        current_level.monster_grid(monster_cell) = monster_slot;
        current_level.items[carried] = make_item(ICLASS_WEAPON, 1);
        // A monster's item lies on no floor cell, so its position is cleared to (0,0). The pack
        // item below uses (-1,-1) instead.
        current_level.items[carried].x = current_level.items[carried].y = 0;
        m.inventory[MSLOT_WEAPON] = carried;
        pile = coord_def(55, 53);
        put_item(hex_pos(pile), ICLASS_FOOD, 0);
        put_item(hex_pos(pile), ICLASS_WEAPON, 2);
        // Read only after both items are down, since the grid names just the head of the chain;
        // the other item is reached through the head's link.
        top = current_level.item_grid(pile);
        you.inventory[0] = make_item(ICLASS_WEAPON, 1);
        you.inventory[0].x = you.inventory[0].y = -1;
        // A pack item's link repeats its own slot number, here 0.
        you.inventory[0].link = 0;
        // Equipment holds a pack slot number, so this 0 means the weapon in slot 0, not an empty
        // hand.
        you.equipment[EQ_WEAPON] = 0;
        // A known spell on letter 'b', an enchanted monster and a cloud beside the player.
        you.spells[0] = 5;
        // The table goes from letter to spell slot: index 1 is 'b', and the value 0 is the slot
        // filled above. The spell must be on exactly one letter, and spell_no must equal the
        // number of filled slots.
        you.spell_letter_table[1] = 0;
        you.spell_no = 1;
        // The entry is indexed by its own kind. Degree 6 passes here while degree 5 is a fault for
        // ench_slow below, so the limit depends on the kind.
        m.enchantments[ench_abjuration] = monster_enchantment(ench_abjuration, 6, ench_source_player, 30);
        create_cloud(cloud_slot, CLOUD_GREY_SMOKE, 54, 53, 50, 0);
    }

    // The plants below repeat this 7 as a literal and use 9 as a free slot for monsters and
    // clouds, so a change here or to cloud_slot must keep both true.
    static constexpr int monster_slot = 7;
    static constexpr int carried = 400;
    static constexpr int cloud_slot = 3;
    coord_def wall, monster_cell, pile;
    int top = NO_ITEM;
};

TEST_F(game_state_check, the_drawn_level_is_whole) {
    // With a single item, cutting the link below the top would orphan nothing and that plant would
    // show no fault.
    ASSERT_NE(current_level.items[top].link, NO_ITEM);  // the pile really is a chain of two
    // Comparing with an empty vector, rather than testing empty(), makes a failure print the
    // faults.
    EXPECT_EQ(game_state_faults(), std::vector<std::string>{});
}

// Declared early because planted_fault takes a reference to this class, while the class needs
// planted_fault complete as its parameter type.
class each_planted_fault;

struct planted_fault {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(each_planted_fault&)> plant;
    const char* reported;  // a piece of the fault's text
};

class each_planted_fault : public game_state_check,
                           public testing::WithParamInterface<planted_fault> {
public:
    using game_state_check::carried;
    using game_state_check::monster_slot;
    // The plants are free functions and lambdas, which cannot reach the fixture's protected
    // members; these accessors and the using lines open what they need.
    coord_def wall_cell() const { return wall; }
    coord_def monster_at() const { return monster_cell; }
    coord_def pile_cell() const { return pile; }
    int top_item() const { return top; }
};

// Moves the monster's record and grid entry to the cell.
void move_monster(each_planted_fault& level, coord_def to) {
    monsters& m = current_level.mons[each_planted_fault::monster_slot];
    // Clears the starting cell, so a second move in one test would leave a stale entry behind.
    // Without this step the old cell would still name the monster and add a fault unrelated to the
    // destination.
    current_level.monster_grid(level.monster_at()) = NO_MONSTER;
    m.x = static_cast<unsigned char>(to.x);
    m.y = static_cast<unsigned char>(to.y);
    current_level.monster_grid(to) = each_planted_fault::monster_slot;
}

TEST_P(each_planted_fault, is_reported) {
    GetParam().plant(*this);
    const std::vector<std::string> faults = game_state_faults();
    ASSERT_FALSE(faults.empty());
    std::string all;
    // One plant can cause several faults, so the text is sought in all of them joined, not just in
    // the first.
    for (const std::string& f : faults)
        all += f + "\n";
    EXPECT_NE(all.find(GetParam().reported), std::string::npos) << all;
}

// The expected texts carry coordinates from SetUp, such as (54,51) for the monster and (55,53) for
// the pile, and must change with them. In "(20,53)" only x is planted; 53 is the pile's own y.
INSTANTIATE_TEST_SUITE_P(
    faults, each_planted_fault,
    testing::Values(
        planted_fault{"monster_on_a_wall", [](auto& l) { move_monster(l, l.wall_cell()); }, "stands on a solid cell"},
        planted_fault{"monster_off_the_grid", [](auto& l) { move_monster(l, coord_def(1, 1)); }, "off the grid"},
        planted_fault{"monster_missing_from_the_grid",
                      [](auto& l) { current_level.monster_grid(l.monster_at()) = NO_MONSTER; },
                      "is not on the monster grid"},
        planted_fault{"grid_names_a_free_slot",
                      [](auto&) { current_level.monster_grid[53][53] = 9; }, "a free slot"},
        planted_fault{"grid_names_a_monster_elsewhere",
                      [](auto&) { current_level.monster_grid[53][53] = 7; }, "which stands at (54,51)"},
        planted_fault{"monster_on_the_player",
                      [](auto& l) { move_monster(l, you.grid_pos); }, "the player's cell"},
        planted_fault{"monster_holds_a_free_record",
                      [](auto& l) { current_level.items[l.carried].reset(); }, "a free record"},
        planted_fault{"monster_holds_a_floor_item",
                      [](auto& l) { current_level.mons[l.monster_slot].inventory[MSLOT_ARMOUR] = static_cast<short>(l.top_item()); },
                      "which says it lies at (55,53)"},
        planted_fault{"chain_cut_below_the_top",
                      [](auto& l) { current_level.items[l.top_item()].link = NO_ITEM; },
                      "in no chain, shop or monster slot"},
        planted_fault{"chain_head_lost",
                      [](auto& l) { current_level.item_grid(l.pile_cell()) = NO_ITEM; },
                      "in no chain, shop or monster slot"},
        planted_fault{"chain_in_a_cycle",
                      [](auto& l) { current_level.items[l.top_item()].link = static_cast<short>(l.top_item()); },
                      "a cycle"},
        planted_fault{"chain_links_outside_the_slots",
                      [](auto& l) { current_level.items[l.top_item()].link = 600; }, "outside the slots"},
        planted_fault{"item_says_another_cell",
                      [](auto& l) { current_level.items[l.top_item()].x = 20; }, "says it lies at (20,53)"},
        planted_fault{"items_on_a_wall",
                      [](auto& l) { current_level.feature_grid(l.pile_cell()) = dungeon_feature_type{1}; },
                      "lies on a solid cell"},
        planted_fault{"pack_item_with_a_floor_position", [](auto&) { you.inventory[0].x = 5; },
                      "pack slot 0 says it lies at (5,-1)"},
        planted_fault{"pack_item_with_a_wrong_link", [](auto&) { you.inventory[0].link = 3; },
                      "pack slot 0 links to 3"},
        planted_fault{"equipment_names_an_empty_slot", [](auto&) { you.equipment[EQ_WEAPON] = 5; },
                      "names pack slot 5, which is empty"},
        planted_fault{"equipment_outside_the_pack", [](auto&) { you.equipment[EQ_WEAPON] = 60; },
                      "outside the pack"},
        planted_fault{"player_in_a_wall", [](auto& l) { you.grid_pos = l.wall_cell(); },
                      "the player stands on a solid cell"},
        planted_fault{"player_off_the_grid", [](auto&) { you.grid_pos = coord_def(0, 3); },
                      "the player stands off the grid"},
        planted_fault{"pack_stack_below_nothing", [](auto&) { you.inventory[4].quantity = -1; },
                      "pack slot 4 holds a quantity of -1"},
        planted_fault{"quiver_outside_the_pack", [](auto&) { you.quiver = 52; }, "the quiver names pack slot 52"},
        planted_fault{"spell_letter_on_an_empty_slot", [](auto&) { you.spell_letter_table[7] = 3; },
                      "spell letter 7 names spell slot 3, which is empty"},
        planted_fault{"spell_on_no_letter", [](auto&) { you.spell_letter_table[1] = -1; }, "is on 0 letters"},
        planted_fault{"spell_on_two_letters", [](auto&) { you.spell_letter_table[2] = 0; }, "is on 2 letters"},
        planted_fault{"spell_without_a_record", [](auto&) { you.spells[0] = 10; }, "a spell with no record"},
        planted_fault{"spell_count_off", [](auto&) { you.spell_no = 2; }, "the spell count is 2 with 1"},
        planted_fault{"penance_above_its_cap", [](auto&) { you.penance[GOD_TROG] = 201; }, "penance of god 10 is 201"},
        planted_fault{"gift_timeout_above_its_cap", [](auto&) { you.religion = GOD_TROG; you.gift_timeout = 201; },
                      "the gift timeout is 201"},
        planted_fault{"piety_without_a_god", [](auto&) { you.piety = 12; }, "worships no god with a piety of 12"},
        planted_fault{"enchantment_above_its_degree",
                      [](auto& l) {
                          // Adds a second enchantment beside the abjuration, with an accepted
                          // source, so that only the degree is wrong.
                          current_level.mons[l.monster_slot].enchantments[ench_slow] =
                              monster_enchantment(ench_slow, 5, ench_source_other, 20);
                      },
                      "enchantment 1 has degree 5"},
        planted_fault{"enchantment_from_nobody",
                      [](auto& l) {
                          // Alters the enchantment SetUp placed, leaving its kind and degree
                          // valid.
                          current_level.mons[l.monster_slot].enchantments[ench_abjuration].source = 3;
                      },
                      "enchantment 10 has source 3"},
        planted_fault{"foe_outside_the_slots", [](auto& l) { current_level.mons[l.monster_slot].foe = 250; },
                      "has foe 250"},
        planted_fault{"cloud_count_off", [](auto&) { ++current_level.cloud_count; }, "the cloud count is"},
        planted_fault{"cloud_off_its_cell", [](auto&) { current_level.cloud_grid[54][53] = NO_CLOUD; },
                      "is not on the cloud grid there"},
        planted_fault{"cloud_grid_names_a_free_slot", [](auto&) { current_level.cloud_grid[56][53] = 9; },
                      "names cloud 9, a free slot"}),
    [](const testing::TestParamInfo<planted_fault>& info) { return std::string(info.param.name); });

}  // namespace
