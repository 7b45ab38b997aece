// The constant property tables of weapons, missiles, armour and food, and the index from kinds to rows.
#pragma once

#include <array>

#include "items/item_kinds.h"

struct weapon_property_row {
    int kind;
    const char* name;
    int damage;
    int to_hit;
    int speed;  // attack delay, 10 normal
    int mass;
    int strength_share;  // 0 to 10, against dexterity
    int skill;
    int hands;  // hands_column_type
    int size;   // compared with the wielder's body size, 3 man-sized
    int ammo_kind;  // MI_NONE: no launcher
    int throwable;
    int damage_type;  // type in 0xf000, flags in 0x0fff
    int acquire_weight;
};

struct missile_property_row {
    int kind;
    const char* name;
    int damage;
    int mass;
    int throwable;
};

struct armour_property_row {
    int kind;
    const char* name;
    int ac;
    int evasion;  // 0 or a penalty
    int mass;
    int light;
    int slot;  // equipment_type
    int min_size;
    int max_size;
};

struct food_property_row {
    int kind;
    const char* name;
    int nutrition;
    int carnivore_mod;  // per level of the carnivorous mutation
    int herbivore_mod;
    int mass;
    int turns;
};

// Rows are stored in an order of their own; lookups go through property_row_index.
extern const std::array<weapon_property_row, NUM_WEAPONS> weapon_property_table;
extern const std::array<missile_property_row, NUM_MISSILES> missile_property_table;
extern const std::array<armour_property_row, NUM_ARMOURS> armour_property_table;
extern const std::array<food_property_row, NUM_FOODS> food_property_table;

constexpr int WEAPON_INDEX_BASE = 0;
constexpr int MISSILE_INDEX_BASE = 48;
constexpr int ARMOUR_INDEX_BASE = 60;
constexpr int FOOD_INDEX_BASE = 100;
constexpr int PROPERTY_INDEX_SIZE = 124;

// Kind at entry base + kind to its table row; entries of no row stay 0.
extern std::array<int, PROPERTY_INDEX_SIZE> property_row_index;

// Fills property_row_index from the kind columns (armour, then weapons, missiles and food).
void build_property_indexes();

// The row of a kind; null for a kind outside the table, so outside data never reads past it.
const weapon_property_row* weapon_property(int kind);
const missile_property_row* missile_property(int kind);
const armour_property_row* armour_property(int kind);
const food_property_row* food_property(int kind);
