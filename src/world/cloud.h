// Clouds on the cells of the current level.
#pragma once

#include <vector>

#include "core/hex_geometry.h"

constexpr int MAX_CLOUDS = 180;
// Names no cloud in the level's cloud grid.
constexpr int NO_CLOUD = 181;

// Cloud types; 0 marks a free slot. Smoke (5, 6, 7, 10) and steam (8) block sight.
constexpr int CLOUD_NONE = 0;
constexpr int CLOUD_FLAME = 1;
constexpr int CLOUD_NOXIOUS_FUMES = 2;
constexpr int CLOUD_FREEZING_VAPOUR = 3;
constexpr int CLOUD_POISON_GASES = 4;
constexpr int CLOUD_GREY_SMOKE = 5;
constexpr int CLOUD_BLUE_SMOKE = 6;
constexpr int CLOUD_PURPLE_SMOKE = 7;
constexpr int CLOUD_STEAM = 8;
constexpr int CLOUD_FOUL_PESTILENCE = 9;
constexpr int CLOUD_BLACK_SMOKE = 10;
constexpr int CLOUD_THIN_MIST = 11;

// One slot of the level's cloud table; a plain record, left as it is when built.
// Invariant: a slot in use is named by the grid at its (x, y) and by no other cell, and the
// level's cloud_count is the number of slots in use.
struct cloud_record {
    int x;
    int y;
    int type;   // 0 a free slot
    int decay;  // remaining life in tenths of a turn
    int owner;  // 0 the player, 1 a friendly monster, 2 anyone else (also a free slot)
};

// The current level's cloud of that index is grey, blue or purple smoke, steam or black smoke;
// false for NO_CLOUD or an index outside the table.
bool cloud_is_opaque(int cloud_index);

// False for a free slot or an index outside the table; otherwise the slot is freed (owner 2),
// its cell cleared and the count lowered; true.
bool delete_cloud(int cloud_index);
// The cloud's record and the grid follow it to (x, y); nothing for NO_CLOUD.
void move_cloud(int cloud_index, int x, int y);
// Empties every cloud slot and the level's cloud grid.
void clear_all_clouds();
// Fills the slot, points the cell at it and counts it.
void create_cloud(int cloud_index, int type, int x, int y, int decay, int owner);
// Smoke, steam and black smoke spread as they fade.
bool cloud_type_spreads(int type);
// Flame, noxious fumes, freezing vapour, poison gases, steam and foul pestilence hurt whoever
// stands in them; smoke and thin mist do not.
bool cloud_type_is_harmful(int type);
// Noxious fumes, smoke, steam and thin mist, and any cloud of decay 20 or less, give way to a
// new cloud.
bool cloud_is_replaceable(const cloud_record& cloud);

// A cloud of lifetime turns (decay x 10) on a cell of the arrays: an unreplaceable cloud on
// the cell stays; a full table gives up its first replaceable cloud, else one at random (the
// only draw). False when nothing was placed: an unreplaceable cloud, a cell off the arrays,
// or no slot to be had.
bool place_cloud(int type, int x, int y, int lifetime, int owner);
// place_cloud only on a cell at least 2 inside the arrays that holds no cloud.
bool place_new_cloud(int type, int x, int y, int lifetime, int owner);
// The first free slot takes the cloud with its decay as given; false, changing nothing, when
// all 180 slots are in use, or the cell already holds a cloud or is off the arrays.
bool place_cloud_in_free_slot(int type, int x, int y, int decay, int owner);
// Grey, blue or purple smoke with equal chance; one draw.
int random_smoke_type();

// The number of 2-sided dice of the cloud's steam damage: 16 above decay 60, 3 below 10.
int steam_cloud_strength(const cloud_record& cloud);
// kill_you_missile for the player's cloud, else kill_mon_missile.
int cloud_killer_kind(const cloud_record& cloud);

// Every cloud loses the time of the player's last action (time_taken), four times as much
// for flame over deep water or freezing vapour over lava, twice again while the player is
// slowed; smoke and steam of decay 11 or more spread one time in five; a cloud at 0 goes.
void age_clouds(int time_taken, bool player_slowed);
// age_clouds for the player's last action and slowness.
void age_clouds();

// The level's lava cells and, in the Swamp, its shallow water: where ambient clouds rise.
extern std::vector<coord_def> lava_water_cells;
// Rebuilds lava_water_cells from the cells at least 2 inside the arrays.
void collect_lava_water();
