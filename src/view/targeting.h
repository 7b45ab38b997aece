// The targeting loop: a cursor over the map that names a cell, a creature or a direction,
// and the direction prompt it hands over to when only a direction is wanted.
#pragma once

#include "core/hex_geometry.h"
#include "world/hex_ray.h"
#include "world/target_result.h"

// Targeting modes.
constexpr int TARG_MODE_ANY = 0;  // a direction or a target
constexpr int TARG_MODE_TARGET = 1;  // a target only
constexpr int TARG_MODE_DIRECTION = 2;  // a direction only

// Restrictions of the monster cycling keys.
constexpr int TARG_ANY = 0;
constexpr int TARG_ENEMIES = 1;
constexpr int TARG_FRIENDS = 2;

// Targeting command numbers beyond the direction commands 1133-1148.
enum targeting_command : int {
    cmd_target_cycle_mode = 1149,
    cmd_target_previous = 1150,
    cmd_target_maybe_previous = 1151,
    cmd_target_select = 1152,
    cmd_target_select_endpoint = 1153,
    cmd_target_obj_cycle_back = 1154,
    cmd_target_obj_cycle_forward = 1155,
    cmd_target_cycle_forward = 1156,
    cmd_target_cycle_back = 1157,
    cmd_target_show_path = 1159,
    cmd_target_cancel = 1161,
    cmd_target_cycle_traps = 1163,
    cmd_target_cycle_portals = 1164,
    cmd_target_cycle_altars = 1165,
    cmd_target_cycle_up_stairs = 1166,
    cmd_target_cycle_down_stairs = 1167,
    cmd_target_to_player = 1168,
    cmd_target_describe = 1169,
    cmd_target_help = 1173,
    cmd_target_none = 1000,
};

// Reads keys and turns them into targeting commands; callers extend it for their own keys.
class targeting_behaviour {
public:
    targeting_behaviour() = default;
    virtual ~targeting_behaviour() = default;
    // One key through the targeting key map and the direction-key translation.
    virtual int get_key();
    // The command of the key (-1: read one); 1000 for keys without a command.
    virtual int get_command(int key = -1);
    // The prompt is to be printed again; false here.
    virtual bool should_redraw() { return false; }

    bool just_looking = false;
    bool compass = false;
};

// Runs the loop until a choice, a cancellation or, in look mode, Space or Enter; prompt null
// is "Aim"; behaviour null uses the shared default one.
void choose_target(target_result& out, int mode, int restriction, bool just_looking, bool needs_path,
                   const char* prompt = nullptr, targeting_behaviour* behaviour = nullptr);

// Asks for one of the six directions: a direction key (plain or shifted), Enter for the
// player's own cell, Escape to cancel; other keys are ignored.
void choose_hex_direction(target_result& out, targeting_behaviour& behaviour);

// What the cursor shows: the cell's contents when seen, else "You can't see that place." and
// what is remembered.
void describe_cursor_cell(const coord_def& cell);
// The 'v' screens of a seen cell's monster, feature or top item.
void describe_cursor_cell_fully(const coord_def& cell);
void describe_unseen_cell(int x, int y);
// A monster the player perceives keeps its glyph in monster_colour; else the character.
void draw_path_cell(const coord_def& cell, int colour, int character, int monster_colour);
