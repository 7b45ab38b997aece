// The wrath of angry gods: each god's act against the player, the divine experience that may
// follow it, Beogh's deserting followers and his anger at a destroyed idol.
#pragma once

// The god's act of retribution, then perhaps the divine experience, then 1-3 points of penance
// worked off. Nothing at all when a good god is the player's own, and for numbers outside the
// gods.
void divine_retribution(int god);
// Lugonu's act alone: wild magic or warped space on coin flips, then demons. Never counts as
// striking the player.
bool punish_lugonu();
// Friendly converted orcs within 9 cells of the player may turn hostile; true when any did.
bool beogh_followers_abandon();
// An orcish idol was destroyed: Beogh may smite the player for it.
void beogh_idol_destroyed();
