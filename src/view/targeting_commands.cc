/*
 * Translates targeting command numbers into directions, keys and help text. The translations are
 * plain arithmetic on consecutive numbers, so the constants here, the targeting_command values and
 * the numbers returned by targeting_behaviour::get_command must change together.
 */
#include "view/targeting_commands.h"

#include "options/option_values.h"

namespace {

constexpr int first_direction_command = 1133;
constexpr int first_shifted_command = 1141;
constexpr int last_shifted_command = 1148;
constexpr int first_feature_jump = 1163;
constexpr int last_feature_jump = 1167;

// The eight keys b j n h l y k u in command order; j and k have no direction.
constexpr hex_vec key_directions[8] = {
    hex_dir_southwest, hex_zero, -hex_dir_northwest, -hex_dir_east,
    hex_dir_east, hex_dir_northwest, hex_zero, -hex_dir_southwest,
};

}  // namespace

hex_vec targeting_command_direction(int command) {
    if (command < first_direction_command || command > last_shifted_command)
        return hex_zero;
    // Shifted commands reuse the same table: 1144 is 11 past the first, and 11 % 8 is 3, the entry
    // for h, just as for 1136.
    return key_directions[(command - first_direction_command) % 8];
}

int shifted_direction_command(int command) {
    if (command >= first_direction_command && command < first_shifted_command)
        return command + (first_shifted_command - first_direction_command);
    return command;
}

int feature_jump_key(int command) {
    static constexpr char keys[] = {'^', '\\', '_', '<', '>'};
    if (command < first_feature_jump || command > last_feature_jump)
        return 0;
    // The keys follow the command order: 1165 gives index 2, '_'.
    return keys[command - first_feature_jump];
}

std::string targeting_help_line(int mode) {
    switch (mode) {
    case 0:
        return current_options.target_unshifted_dirs ? "? - help"
                                                     : "? - help, Shift-Dir - shoot in a straight line";
    case 1:
        return "? - help, Dir - move target cursor";
    default:
        return "? - help";
    }
}
