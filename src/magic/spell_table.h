// The spell table: one constant record per spell, its index by spell number and the small
// accessors the rest of the game reads a spell through.
#pragma once

#include <string>

#include "magic/spell_schools.h"

constexpr int NUM_SPELL_NUMBERS = 223;
constexpr int NUM_SPELL_RECORDS = 206;

enum spell_flag : unsigned {
    SPELL_FLAG_AIMED = 0x01,      // a target or a direction, along a clear path
    SPELL_FLAG_TARGET = 0x02,     // a cell or creature, no path needed
    SPELL_FLAG_GRID = 0x04,       // a cell, no path needed
    SPELL_FLAG_DIRECTION = 0x08,  // a direction only
    SPELL_FLAG_HELPFUL = 0x10,    // targeting starts on friends
    SPELL_FLAG_NOT_SELF = 0x20,   // refused when aimed at the caster
    SPELL_FLAG_DEMONIC = 0x40,    // the player's god hears of it
    SPELL_FLAG_MAPPING = 0x80,    // always fails in a labyrinth
};

struct spell_def {
    int id;
    const char* title;
    unsigned schools;
    unsigned flags;
    int level;              // 1 to 9, also the magic one cast costs
    int power_cap;          // 0 = no cap shown
    const char* target_prompt;  // null for none
    bool aimed_at_foe;
    bool self_utility;
};

// Fills the index from the table; called once at the start of a game, before any lookup.
void init_spell_index();
// The spell's record; null outside 0..222 and for numbers without one (10, 19, 95..109).
const spell_def* get_spell_def(int spell);

// The title; null for a spell without a record.
const char* spell_title(int spell);
unsigned spell_schools(int spell);
// True when any of the given school bits is among the spell's schools.
bool spell_has_school(int spell, unsigned school_bits);
unsigned spell_flags(int spell);
int spell_level(int spell);
// The magic points one cast costs: the level.
int spell_mana_cost(int spell);
// 0 = no cap shown.
int spell_power_cap(int spell);
// Null when the spell has none.
const char* spell_target_prompt(int spell);
// Monsters cast it only at a foe.
bool spell_aimed_at_foe(int spell);
// Monsters need a foe for it (they do not cast it for themselves alone).
bool spell_not_self_utility(int spell);

// The set bits among bits 0 to 30.
int count_set_bits(unsigned bits);
// "Conj" .. "Holy" for one school bit, "Bug" for anything else.
const char* spell_school_short_name(unsigned school);
// "Conjuration" .. "Holy" for one school bit, "Buggy" for anything else.
const char* spell_school_name(unsigned school);
// The skill that trains the school; -1 for Holy and for anything that is not one school.
int spell_school_skill(unsigned school);

// The first spell whose title equals the text in any case; with allow_partial, else the
// last whose title contains it; 250 when none, and for an empty text.
int spell_by_title(const std::string& text, bool allow_partial);
