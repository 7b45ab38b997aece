// What travel forgets when the player arrives on another level.
#pragma once

// Keeps the run mode and clears the rest of the run state and the last travel square; takes
// the new level's exclusions from the travel cache, rebuilds the waypoint digits and forgets
// the trap grid of the old level. With
// also_stashes the stash tracker also drops its Pandemonium and portal-vault records, since
// such a level is never the same twice.
void reset_travel_state(bool also_stashes);
