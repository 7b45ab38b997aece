// The levels laid out by their own rules: Pandemonium, the bazaar with its shops, and the labyrinth.
#pragma once

#include <functional>

// The four demon lords of Pandemonium, by index: their monster type and their map's tag.
struct demon_lord {
    int monster_type;
    const char* tag;
};
constexpr int demon_lord_count = 4;
extern const demon_lord demon_lords[demon_lord_count];

// Most lords drawn before the draw gives up; the one-in-four give-up ends it long before.
constexpr int demon_lord_draw_limit = 1000;
// -1 (no lord) three times in four; else lords drawn until one is not present on some level
// (present[type]), with one chance in 4 after each draw of giving up.
int draw_demon_lord(const std::function<bool(int monster_type)>& present);
// Present means marked in the player's flags of uniques now on some level.
int draw_demon_lord();

// A demon lord's map or the plain Pandemonium layout with a "pan" minivault; a missing map
// ends the program with exit code 1.
void pandemonium_builder(int level_number);

// The place's or a "bazaar" map, else a plain layout with shops; stairs to portal exits and
// arches, special floor round the shops.
void bazaar_builder(int level_number);
void fix_bazaar_features();

// Most draws of a floor cell for one shop; past it the remaining shops are given up.
constexpr int shop_floor_draw_limit = 10000;
// count 0: the ordinary level's shops (none below level number 3), with at most one bazaar
// entrance on level numbers 10 to 26.
void place_shops(int level_number, int count);

// The maze with a minotaur's map or centre at its end, the "lab" minivaults, hardened rock
// round the end and the marked entrance.
void labyrinth_builder(int level_number);
void place_lab_minivaults(int level_number);

// A level vault placed with the builder's usual settings; its result vetoes a failed try.
bool build_main_level_map(int level_number, int map);
// A minivault at a free spot of the level (where (0, 0)); false when it did not fit.
bool build_level_minivault(int level_number, int map);
