// Recomputing what the player carries and the burden state that follows from it.
#pragma once

// The carried weight in tenths of aum; sets the burden state with its message on a change.
int update_burden();
