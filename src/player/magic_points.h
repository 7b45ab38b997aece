// The player's magic points: their maximum from the modifiers, spending and gaining.
#pragma once

struct magic_point_inputs {
    int inner_modifier = 5000;  // added before the diminishing step; 5000 neutral
    int outer_modifier = 5000;  // added after it; 5000 neutral
    int experience_level = 1;
    int spellcasting = 0;
    int invocations = 0;
    int item_bonus = 0;  // 13 for a wielded staff of power, 9 for each ring of magical power
};

int max_magic_points_for(const magic_point_inputs& in, bool skip_item_bonus);
magic_point_inputs current_magic_point_inputs();

// Stores the new maximum, lowers the magic to it and sets the redraw flag; returns it.
int recalc_max_magic_points(bool skip_item_bonus = false);
void set_magic_points(int value, bool set_max);
void raise_max_magic_points(int amount);
// The reduction that draining uses: the inner modifier, with a note.
void reduce_max_magic_points(int amount);
// For abilities that cost magic capacity: the outer modifier, without a note.
void lower_magic_capacity(int amount);
void gain_magic_points(int amount, bool raise_max = false);
// Nothing for an amount below 1; never below 0; warns under the mp_warning percentage.
void spend_magic_points(int amount);
