// Building a new level into current_level: the tries, the ordered build steps, the validity test and the vault welcomes.
#pragma once

constexpr int level_build_tries = 20;
// From this try on no random level vault or random minivault by depth is chosen.
constexpr int first_try_without_random_vaults = 16;

// The tries of builder: the number of the try that was accepted, 0 when every try failed.
// The player's map-use sets are as after the accepted try, or as before the first.
int build_level(int level_number, int level_type);

// Builds the level of the current place; true on success. When every try fails it ends the
// program with exit code 1 and "Unable to generate level for '<place>'!", writing nothing,
// unless the map statistics flag of game_state is set: then it returns false.
bool builder(int level_number, int level_type);

// One try, the build steps in their order; a step that vetoes the try ends it.
void build_dungeon_level(int level_number, int level_type);

// The down staircases and hatch.
bool is_way_down(int feature);
// The up staircases and hatch, and the exits that replace them on a branch's first level.
bool is_way_up(int feature);
// Ground that is not solid, and doors, hidden ones too.
bool is_walkable_ground(int feature);

// On the first level of the Dungeon the first up staircase must reach a down staircase or
// hatch through travel-passable cells, secret doors and traps. On every normal level that has
// a way down, each up staircase, hatch and branch exit must reach one over ground that is not
// solid or through doors: a player arriving there is never stuck.
bool valid_dungeon_level(int level_number, int level_type);

// Each welcome text of each placed map, in placement order, on the plain channel.
void show_welcome_messages();
