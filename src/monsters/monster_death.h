// A monster leaving the level for good: killed, banished or dismissed.
#pragma once

class monsters;

// Killer kinds.
enum killer_kind : int {
    kill_you = 1,
    kill_mon = 2,
    kill_you_missile = 3,
    kill_mon_missile = 4,
    kill_you_confused = 5,
    kill_misc = 6,
    kill_vanish = 7,
    kill_dismissed = 8,  // the monster simply disappears
};

// quiet suppresses every message.
void kill_monster(monsters& monster, int killer, int killer_index, bool quiet = false);

// Empties the slot; every monster whose foe it was gets no foe.
void monster_cleanup(monsters& monster);
