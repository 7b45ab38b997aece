// Who is credited with a monster's death: the kinds of killer.
#pragma once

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
