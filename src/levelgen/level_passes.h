// The passes over a laid-out level: special-room corridor, swamp, doors, deep-water edges, stairs and altars.
#pragma once

#include "levelgen/builder_state.h"

// Up to 101 attempts at a corridor from a side of the room to the nearest floor; hooked_up
// when one is dug. Nothing when the room was not created.
void connect_special_room(special_room& room);
// Doors to floor, some floor to shallow water and rock to water within 45 of the centre.
void flood_swamp();
// A door stays where a solid neighbour has an open one a sixth counter-clockwise and a solid
// one two sixths on or opposite; else it becomes floor.
void fix_up_doors();
// One door in 4 outside placed maps becomes secret when more than one neighbour is rock.
void hide_doors();
// Neighbours above 66 of deep water become shallow with chance 80 - 4L percent.
void edge_deep_water(int level_number);
// Up stairs to Pandemonium exits or floor, labyrinth entrance and down stairs to transits.
void convert_pandemonium_stairs();
// An altar suited to the branch, or floor.
int random_altar_feature();
// A 5 by 5 floor chamber with an altar in the middle, in up to 5000 attempts.
void place_altar_chamber();
// The altar chambers of a normal level from absolute depth 4 on.
void place_branch_altars();
// Vetoes the try when the maps placed since vaults_before cut the level into more areas.
void check_separate_areas(int vaults_before);

// Most draws of place_feature_on_empty_floor; past it the try is vetoed.
constexpr int empty_floor_draw_limit = 100000;
// The feature on a random floor cell (x and y below 102) without a monster.
void place_feature_on_empty_floor(int feature);
// Two crossing boxes of floor; the builder result 2 (one chance in 4) or 3.
int carve_cross();
