// The questions the game asks about the player's god: piety thresholds, the god's mood,
// water walking, offerings and the god of undeath's servants.
#pragma once

#include <string>

class actor;

// Piety needed for the god's power 0 to 4: 30, 50, 75, 100, 120; 255 for any other index.
int piety_for_power(int index);
// Stars shown for the piety (7 at 161 and above down to 0 below 6); a negative piety means
// the player's own.
int piety_star_count(int piety);

// The god's plain name, " is " (" was " once the game is over) and its mood by piety, with
// a full stop.
std::string piety_description(int god, int piety, bool game_over);
// The player's god and piety; " was " while a finished game's scores are written.
std::string piety_description();

// Zin, Kikubaaqudgha, Okawaru, Makhleb, Sif Muna, Trog and Nemelex Xobeh take items on
// their altars. No god, 15 and random complain on the danger channel; all others: false.
bool god_accepts_item_offerings(int god);

// Beogh's highest power: worshipping him, no penance and piety at least 120.
bool player_walks_on_water();
// Not airborne, not a Merfolk, and standing on deep water.
bool player_over_deep_water();
// Neither holy nor natural: stabbing it is no misdeed.
bool actor_is_unnatural(const actor& who);
// The undead the god of undeath sends, by one draw of random2(100).
int random_undead_servant_type();
