// Praying: the pray command, praying at the player's own altar, weapon blessings and the
// gods' gifts.
#pragma once

void pray_command();
// The prostration at the altar of the player's god, the one-time weapon blessing and the
// offering of the items lying there.
void pray_at_own_altar();
// The wielded weapon takes the god's brand and colour; false for an artefact.
bool bless_weapon(int god, int brand, int colour);
// prayed: called by the pray command (Zin's gift) rather than by a piety gain (every other god's).
void try_god_gift(bool prayed);

// The prayer's length in turns at that piety, before any god's own change.
int prayer_duration_for_piety(int piety);
