// One queued multi-turn activity of the player: the record the activity queue holds.
#pragma once

// kind is an activity kind (0-19); duration counts the turns still to wait.
struct activity {
    int kind = 0;
    int duration = 0;
    int parm1 = 0;
    int parm2 = 0;
};
