// One queued multi-turn activity of the player: the record the activity queue holds.
#pragma once

// kind is an activity kind (0-19); duration counts the turns still to wait.
struct activity {
    int kind = 0;
    int duration = 0;
    int parm1 = 0;
    int parm2 = 0;
};

// Whether the player's queue holds an activity.
bool activity_in_progress();
// The kind of the player's current activity; 0 when no activity is queued.
int current_activity_kind();
// Queues an activity through the front's queue; nothing before the front is installed.
void request_activity(int kind, int duration, int parm1, int parm2);
// Stops a butchering in progress through the front's queue; nothing before it is installed.
void request_stop_butchering();
