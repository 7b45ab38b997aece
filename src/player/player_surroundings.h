// Scans of the cells round the player: who follows through the stairs, where silence reaches,
// the nearest stairs and the clearing round the start of a new game.
#pragma once

#include "core/hex_geometry.h"
#include "world/player_whereabouts.h"

// Silence covers every cell within straight-line distance 6 of the player.
constexpr int silence_radius_sq = 36;
// The most monsters that follow the player through one staircase.
constexpr int max_followers = 18;

// Clears the follower mark of all 200 monster slots.
void clear_follower_marks();

// Marks the monsters that follow the player through the stairs being taken: chains of
// followers outward from the player, at most 18.
void mark_followers();
void mark_followers(const player_whereabouts& player);

// 2 when a monster that is not friendly stands next to the player, else 36.
int hostile_adjacent_limit();
int hostile_adjacent_limit(const player_whereabouts& player);

// Marks and accepts the monster on the cell when it can and will follow the player.
bool monster_may_follow(const hex_pos& cell);
bool monster_may_follow(const hex_pos& cell, const player_whereabouts& player);

// The player is silenced and the cell is within the silenced area.
bool in_silence_radius(int x, int y);
bool in_silence_radius(const coord_def& cell);
bool in_silence_radius(int x, int y, const player_whereabouts& player);

// Neither the cell nor the player's cell is silenced.
bool hearing_possible(int x, int y);
bool hearing_possible(const coord_def& cell);
bool hearing_possible(int x, int y, const player_whereabouts& player);

// The cell's feature is one of the traps 75 to 78.
bool is_trap_feature_at(int x, int y);

// The first level-changing feature, escape hatches aside, within radius of centre, in disc
// order: 0 none; else its map symbol and, for a branch's entry or exit, the branch it leads
// to (left alone otherwise), and 2 when it is under the player, else 1.
int find_nearby_stairs(const hex_pos& centre, int radius, int& symbol, int& branch);
int find_nearby_stairs(const hex_pos& centre, int radius, int& symbol, int& branch,
                       const player_whereabouts& player);

// A new game starts with no monster (and, in the tutorial, no item) in sight within 8 cells.
void clear_monsters_near_start();
void clear_monsters_near_start(const player_whereabouts& player);
