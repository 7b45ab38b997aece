// What a spell tells a monster about when to cast it.
#include "magic/spell_monster_hints.h"

#include <array>

namespace {

// One more than the highest number the table can hold, 222. A range reaching past it would stop
// the table from compiling, as it is built at compile time.
constexpr int spell_numbers = 223;

// Both ends are included, so {9, 9} covers exactly one spell.
struct spell_range {
    int first, last;
};

constexpr spell_range aimed_at_foe_spells[] = {
    {5, 6},     {9, 9},     {12, 12},   {15, 18},   {20, 21},   {23, 24},   {26, 27},
    {29, 30},   {35, 37},   {53, 57},   {60, 60},   {63, 63},   {65, 65},   {67, 67},
    {69, 69},   {78, 79},   {85, 85},   {88, 89},   {94, 94},   {112, 113}, {115, 115},
    {118, 118}, {128, 129}, {132, 132}, {136, 136}, {151, 151}, {160, 162}, {175, 175},
    {188, 188}, {191, 191}, {195, 195}, {210, 210}, {213, 214}, {217, 219}, {221, 221},
};

constexpr std::array<bool, spell_numbers> aimed_at_foe_table() {
    std::array<bool, spell_numbers> table{};
    for (const spell_range& range : aimed_at_foe_spells)
        for (int spell = range.first; spell <= range.last; ++spell)
            table[spell] = true;
    return table;
}

constexpr std::array<bool, spell_numbers> aimed_at_foe = aimed_at_foe_table();

}  // namespace

// The bounds are tested before the lookup, so numbers outside the table answer false instead of
// reading past it.
bool spell_aimed_at_foe(int spell) { return spell >= 0 && spell < spell_numbers && aimed_at_foe[spell]; }
