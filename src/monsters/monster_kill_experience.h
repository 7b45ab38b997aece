// The experience a monster's death is worth to the player and to the monster that killed it.
#pragma once

class monsters;

// Unless the victim was created friendly, the player gains its kill value (by the player's
// hand) or value / 2 + 1 (by an ally). A live monster killer not on the victim's side gains
// the value as monster experience, a friendly one only from a victim not created friendly.
// gained and pooled receive the player's increases of experience and of the unspent pool.
void monster_kill_experience(monsters& victim, int killer, bool by_ally, int killer_index, int& gained,
                             int& pooled);
