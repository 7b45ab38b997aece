// Whole-level layouts drawn on an empty level: the city of blocks, the plain layouts by kind and open lakes.
#pragma once

// The stone staircase pairs: for i below n, 82 + i then 86 + i, each on a random empty floor cell.
void place_stair_pairs(int n);

// The hexagon of radius 49 opened, with walled blocks in thirty areas, and one or two pairs of
// stone staircases.
void city_builder(int level_number);

// The layout of a kind (0 chooses 1 to 12), with caves and staircases as its result asks;
// one chance in 20 turns every rock wall into stone or metal afterwards.
void layout_by_kind(int level_number, int kind);

// Open floor with lakes of deep water, sometimes a river or a pool, and three or four pairs of
// stone staircases.
void open_lakes_builder();
