// The player's hit points: their maximum from the modifiers, and every change but damage.
#pragma once

// What the maximum is computed from.
struct hit_point_inputs {
    int rot_modifier = 5000;     // 5000 neutral
    int second_modifier = 5000;  // 5000 neutral
    int experience_level = 1;
    int fighting = 0;
    bool berserk = false;
    int transformation = 0;
    int robust = 0;  // mutation levels
    int frail = 0;
};

int max_hit_points_for(const hit_point_inputs& in, bool skip_temporary);
hit_point_inputs current_hit_point_inputs();

// Stores the new maximum, lowers the hit points to it; returns it.
int recalc_max_hit_points(bool skip_temporary = false);
// With set_max the maximum becomes value too (through the second modifier), with a note.
void set_hit_points(int value, bool set_max);
void raise_max_hit_points(int amount);
void reduce_max_hit_points(int amount);
// Nothing for an amount below 1; raise_max raises the maximum by the amount as well.
void heal_player(int amount, bool raise_max = false);
// The rot modifier never rises above neutral.
void restore_rotted_hit_points(int amount);
void rot_max_hit_points(int amount);
// The maximum hit points lost to rot: how far the rot modifier lies below neutral.
int rotted_hit_points();
