// The spells and powers that call creatures to the player's side or against the player.
#pragma once

// Summon Swarm: a few insects near the player; god gifts, friendly on a good roll unless forced
// hostile, else hostile. True when at least one came.
bool cast_summon_swarm(int power, bool force_hostile, bool god_gift);
