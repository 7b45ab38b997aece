// Opening and closing doors, and what the door command does to monsters, traps and thin air.
#include "game/door_commands.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/trap_effects.h"
#include "../support/walking_level.h"

namespace {

// The player stands directly west of a closed door, with open floor on the other side, so one
// fixture serves both the door and the empty cell.
class door_commands_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#######",
              "#.@+..#",
              "#######"});
        // Worked out after the map is drawn, since the cell is taken relative to the player's
        // place on it.
        door = beside(hex_dir_east);
    }
    hex_pos door;
};

TEST_F(door_commands_test, doors_open_and_close_quietly_or_with_a_creak) {
    const struct { bool airborne; const char* open; const char* close; } rows[] = {
        {false, "You open the door.", "You close the door."},
        {true, "You reach down and open the door.", "You reach down and close the door."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.airborne);
        you.duration[DURATION_LEVITATION] = row.airborne ? 10 : 0;
        you.dex = 100;  // a creak one time in a hundred and more
        forget_said();
        // Opening and closing in one round leaves the door shut again, so the second row starts
        // from the same state as the first.
        open_door_command(hex_dir_east, true);
        EXPECT_EQ(feature_at(door), feat_open_door);
        close_door_toward(hex_dir_east);
        EXPECT_EQ(feature_at(door), feat_door);
        EXPECT_EQ(said(), std::string(row.open) + "|" + row.close);
    }
}

TEST_F(door_commands_test, the_direction_prompt_chooses_the_door_or_cancels) {
    you.dex = 100;
    // The keys are queued before the command runs, because its prompt reads them at once. The cast
    // keeps a char above 0x7f from turning negative.
    const auto keys = [this](const char* text) {
        for (const char* c = text; *c; ++c)
            host().push_char(static_cast<unsigned char>(*c));
    };
    keys("l");
    // A zero direction makes the command ask for one; l answers east.
    open_door_command(hex_zero, true);
    EXPECT_EQ(feature_at(door), feat_open_door);
    // Escape leaves the door open, and the next prompt must then take its own l, which shows that
    // nothing of the cancelled one remains.
    keys("\x1b");
    close_door_command();
    EXPECT_EQ(feature_at(door), feat_open_door);
    keys("l");
    close_door_command();
    EXPECT_EQ(feature_at(door), feat_door);
}

TEST_F(door_commands_test, a_clumsy_hand_makes_doors_creak) {
    // There is a single attempt, so at this dexterity the creak has to be certain for the test to
    // hold.
    you.dex = 1;
    open_door_command(hex_dir_east, true);
    EXPECT_EQ(said(), "As you open the door, it creaks loudly!");
}

TEST_F(door_commands_test, a_berserker_bangs_doors_unless_silenced) {
    you.duration[DURATION_BERSERK] = 10;
    open_door_command(hex_dir_east, true);
    close_door_toward(hex_dir_east);
    // Berserk stays on for the second round, so silence alone accounts for the missing bang and
    // echo.
    you.duration[DURATION_SILENCE] = 10;
    open_door_command(hex_dir_east, true);
    close_door_toward(hex_dir_east);
    EXPECT_EQ(said(),
              "The door flies open with a bang!|You slam the door shut with an echoing bang!|"
              "The door flies open!|You slam the door shut!");
}

TEST_F(door_commands_test, swinging_at_nothing_costs_nutrition_and_the_turn) {
    const int nutrition = you.nutrition;
    // The negated direction is west, where the map has bare floor.
    open_door_command(-hex_dir_east, true);
    EXPECT_EQ(said(), "You swing at nothing.");
    EXPECT_EQ(you.nutrition, nutrition - 3);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(door_commands_test, closing_refusals_take_no_time) {
    set_feature(door, feat_open_door);
    put_item(door, ICLASS_SCROLL, 0);
    close_door_toward(hex_dir_east);
    close_door_toward(hex_zero);
    close_door_toward(-hex_dir_east);
    // The scroll is taken off the cell so that the last refusal can come from the monster alone.
    current_level.item_grid(door.cell) = NO_ITEM;
    make(0, 6, door.cell, BEH_SLEEP);
    close_door_toward(hex_dir_east);
    EXPECT_EQ(said(),
              "There's something blocking the doorway.|You can't close doors on yourself!|"
              "There isn't anything that you can close there!|There's a creature in the doorway!");
    // Checked once after four refusals: a turn spent by one of them would still show here.
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_EQ(feature_at(door), feat_open_door);
}

TEST_F(door_commands_test, the_door_command_toward_a_trap_disarms_unless_a_cloud_covers_it) {
    set_feature(door, feat_floor);
    put_trap(0, door, TRAP_AMNESIA, feat_magical_trap);
    open_door_command(hex_dir_east, true);
    // Cloud number 0 counts as a cloud on the cell. The first attempt, made without it, gets as
    // far as the trap itself; the second is stopped before that.
    current_level.cloud_grid(door.cell) = 0;
    open_door_command(hex_dir_east, true);
    EXPECT_EQ(said(), "You can't disarm that trap.|You can't get to that trap right now.");
}

TEST_F(door_commands_test, the_door_command_attacks_a_monster_there) {
    // With a monster in the cell of a closed door the attack comes first: the turn is spent and
    // the door stays shut.
    make(0, 6, door.cell, BEH_SLEEP);
    open_door_command(hex_dir_east, true);
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_EQ(feature_at(door), feat_door);
}

}  // namespace
