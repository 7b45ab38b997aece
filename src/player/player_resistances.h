// The player's resistances as the game's queries ask them: each takes whether unidentified
// items count.
#pragma once

// -3 to 3.
int player_fire_resistance(bool count_unidentified);
int player_cold_resistance(bool count_unidentified);
// 0 or 1.
int player_poison_resistance(bool count_unidentified);
// 0 to 3.
int player_negative_energy_resistance(bool count_unidentified);
// 0, 1 or 3.
int player_electricity_resistance(bool count_unidentified);
// The number of worn rings of sustain abilities.
int player_sustain_abilities(bool count_unidentified);
// The teleport control duration, a worn ring of teleport control or the mutation.
bool player_teleport_control(bool count_unidentified);
// The worn amulet has that kind (35 to 44); unidentified amulets count only when asked.
bool amulet_effect_active(int amulet_kind, bool count_unidentified);
