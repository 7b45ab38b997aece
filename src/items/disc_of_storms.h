// The disc of storms: a burst of electric bolts flung at random cells around the player.
#pragma once

// True when the disc erupted and Evocations is to be trained. Never works for a player with
// any electricity resistance.
bool use_disc_of_storms();
