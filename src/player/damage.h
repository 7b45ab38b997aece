// Harm to the player's hit points, death, and the loss of levels and experience.
#pragma once

// Every change of the player's hit points by harm: the order of checks decides interrupts,
// death's door, the god's rescue, warnings, notes and death. source is a monster index
// 0-199 or a sentinel; aux names the weapon, spell or effect, or is null.
void damage_player(int amount, int source, int death_type, const char* aux = nullptr,
                   bool source_seen = true);
// The plain subtraction; without can_kill the player keeps at least 1 hit point, and a
// cause sends the amount through damage_player.
void lose_hit_points(int amount, bool can_kill, const char* cause = nullptr);
// The chaos god's interest in the pain a live monster caused.
void xom_react_to_damage(int death_type, int amount, int source);

// Dies at level 1.
void lose_level();
void drain_experience(bool announce_full_resist);
