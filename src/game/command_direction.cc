/*
 * Translates between direction commands and hex vectors, relying on the commands being numbered in
 * consecutive blocks of eight that share one order of directions.
 */
#include "game/command_direction.h"

#include "world/run_state.h"

namespace {

// By place in a block of eight: west, two unused, east, north-west, south-west, north-east,
// south-east.
constexpr hex_vec block_directions[8] = {
    -hex_dir_east, {0, 0, 0}, {0, 0, 0}, hex_dir_east,
    hex_dir_northwest, hex_dir_southwest, -hex_dir_southwest, -hex_dir_northwest,
};

constexpr int first_direction_command = cmd_move_west;
constexpr int last_direction_command = cmd_open_door_southeast;

}  // namespace

bool is_direction_command(command_id command) {
    if (command < first_direction_command || command > last_direction_command)
        return false;
    // Nine past the first command gives place 1, which is unused; eleven past gives place 3, east.
    const int place = (command - first_direction_command) % 8;
    return place != 1 && place != 2;
}

hex_vec command_direction(command_id command) {
    if (!is_direction_command(command))
        return {0, 0, 0};
    return block_directions[(command - first_direction_command) % 8];
}

command_id direction_command(const hex_vec& direction, int run_mode) {
    // No movement still means something to greedy exploration, which asks for a pickup.
    if (direction == hex_zero)
        return run_mode == RMODE_EXPLORE_GREEDY ? cmd_pickup_here_later : cmd_no_command;
    return move_command_for(direction);
}

command_id move_command_for(const hex_vec& direction) {
    // Places 1 and 2 hold zero vectors and are skipped, or a zero direction would match them. The
    // result comes from the first block.
    for (int place = 0; place < 8; ++place)
        if ((place == 0 || place > 2) && block_directions[place] == direction)
            return static_cast<command_id>(first_direction_command + place);
    return cmd_no_command;
}
