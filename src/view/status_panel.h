// The status panel right of the map view: fixed labels, and values rewritten only where
// the player's redraw flags ask for it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/fixed_array.h"
#include "world/player.h"

struct item_record;

// Bits of the status redraw word.
constexpr unsigned STATUS_REDRAW_HUNGER = 0x01;
constexpr unsigned STATUS_REDRAW_BURDEN = 0x02;
constexpr unsigned STATUS_REDRAW_FIRST_ROW = 0xFF00;
constexpr unsigned STATUS_REDRAW_SECOND_ROW = 0x7F0000;

// The redraw flags, in the player record's order.
struct status_redraw {
    bool weapon = false;
    unsigned status_bits = 0;
    bool hit_points = false, magic_points = false, strength = false, intelligence = false,
         dexterity = false, experience = false, armour_class = false, gold = false, evasion = false;
};

struct status_stat {
    signed char current = 0;
    signed char maximum = 0;
};

// What the panel shows; stats are clamped in place.
struct status_panel_values {
    std::string name, title, species;
    bool wizard = false;
    int hit_points = 0, max_hit_points = 0, rotted_hit_points = 0;
    int magic_points = 0, max_magic_points = 0;
    status_stat strength, intelligence, dexterity;
    int armour_class = 0, shield_class = 0, evasion = 0;
    int gold = 0;
    long turns = 0;
    int experience_level = 1;
    unsigned long experience = 0;
    int experience_pool = 0;
    int burden_state = 0;
    int hunger_state = 5;
    FixedArray1D<int, NUM_DURATIONS> durations{0};
    int transformation = 0;
    bool held = false;
    int disease = 0, rot_points = 0, contamination = 0;
    bool airborne = false, controlled_flight = false, kenku_fast_flight = false, permanent_flight = false;
    const item_record* weapon = nullptr;
};

// Death types of a stat that reached 0.
enum stat_death : int { STAT_DEATH_NONE = 0, STAT_DEATH_WEAKNESS, STAT_DEATH_STUPIDITY, STAT_DEATH_CLUMSINESS };

struct status_update_result {
    stat_death death = STAT_DEATH_NONE;  // the rest of the panel was not drawn
    bool burden_recompute = false;       // strength was drawn
};

// Clears the screen and writes the title line, species and labels.
void draw_status_panel(const status_panel_values& values, bool show_turns);
// Rewrites the flagged values, clears the flags it served and the whole status word, and
// flushes the console.
status_update_result update_status_panel(status_panel_values& values, status_redraw& redraw);

// The given colour with the flag, else its bright form (blue, green, magenta, light grey);
// any other colour without the flag leaves the current colour.
void set_effect_colour(int colour, bool expiring);
// Red above high, light red above low, else yellow.
int severity_colour(int value, int low, int high);
// The colour of a value at percent from a list of (percentage, colour); -1 for an empty list.
int threshold_colour(const std::vector<std::pair<int, int>>& list, int percent);
