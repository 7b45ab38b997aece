// Clouds on the cells of the current level.
#pragma once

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
// TODO: the cloud types and the operations on clouds (age, spread, ...).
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
// A cloud of lifetime turns (decay x 10): an unreplaceable cloud on the cell stays; a full
// table gives up its first replaceable cloud, else a random one. Draws only when full.
void place_cloud(int type, int x, int y, int lifetime, int owner);

// Steam damage dice of the cloud of that index: 16 over decay 60, (13 x decay + 20) / 50 over
// decay 9, else 3.
int steam_cloud_strength(int cloud_index);
// The killer kind of a death in the cloud of that index: 3 for the player's, else 4.
int cloud_killer_kind(int cloud_index);
