// One monster on the current level: a slot of the level's monster array.
#pragma once

#include "core/fixed_array.h"
#include "items/item_record.h"

// Names no monster in the monster grid and as a foe.
constexpr int NO_MONSTER = 201;
// The player, named as a monster's foe.
constexpr int FOE_PLAYER = 202;

// Monster inventory slots.
enum monster_item_slot : int {
    MSLOT_WEAPON = 0,
    MSLOT_ALT_WEAPON = 1,
    MSLOT_MISSILE = 2,
    MSLOT_ARMOUR = 3,
    MSLOT_MISCELLANY = 4,
    MSLOT_POTION = 5,
    MSLOT_WAND = 6,
    MSLOT_SCROLL = 7,
    MSLOT_GOLD = 8,
    NUM_MONSTER_SLOTS = 9,
};

// Flag bit: the monster follows the player through the stairs.
constexpr unsigned MF_FOLLOWS_PLAYER = 0x10;

// A default record is a free slot (type -1). Copies are member by member.
// TODO: the actor base, the fields marked below, the ghost record (deep-copied) and the
// monster operations.
class monsters {
public:
    int type = -1;  // monster type 0 to 438; -1 a free slot, 400 a player ghost
    // TODO: hit_points, max_hit_points.
    int hit_dice = 0;
    // TODO: armour_class, evasion, speed.
    int energy = 0;  // acts while above 79
    unsigned char x = 0;
    unsigned char y = 0;
    // TODO: target_x, target_y.
    // Level item indices, NO_ITEM for an empty slot.
    FixedArray1D<short, NUM_MONSTER_SLOTS> inventory{static_cast<short>(NO_ITEM)};
    // TODO: spells, attitude.
    int behaviour = 1;  // 0 sleep, 1 wander, 2 seek, 3 flee, 4 cornered
    int foe = FOE_PLAYER;  // monster index, NO_MONSTER or FOE_PLAYER
    // TODO: enchantments.
    unsigned int flags = 0;
    // TODO: experience, number, colour, foe_memory, god, ghost.
};
