// The '<' and '>' commands and the change of level by stairs, gates and branch entrances.
#pragma once

// '>': checks the cell, marks the followers and takes the stairs down.
void climb_down_command();
// '<': checks the cell, marks the followers and takes the stairs up; the gateway out of the
// Abyss is taken with either key, a shop is entered.
void climb_up_command();

// The descent by the forced stair, or by the feature under the player when it is 0.
// old_depth: the absolute depth when the descent started. A level that cannot be read or
// entered leaves the player where they were, with the reason.
void go_downstairs(signed char old_depth, int forced_stair = 0);
// The ascent; from depth 0 it asks before the player leaves the dungeon.
void go_upstairs(int forced_stair = 0);

// The feature's branch row index whose entry stair it is, or -1.
int branch_entered_by(int feature);
// Runes in the pack, by quantity.
int runes_carried();
