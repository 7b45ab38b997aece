// The player's resistances and the other properties worn items, mutations, species, forms and
// durations give: each counted on demand, clamped to its range; each takes whether unidentified
// items count.
#pragma once

// -3 to 3.
int player_fire_resistance(bool count_unidentified);
int player_cold_resistance(bool count_unidentified);
// 0 or 1, or 3 under the god's lightning protection.
int player_electricity_resistance(bool count_unidentified);
// 0 or 1.
int player_poison_resistance(bool count_unidentified);
// 0 to 3.
int player_negative_energy_resistance(bool count_unidentified);
// 0 or 1.
int player_see_invisible(bool count_unidentified);
// The number of worn rings of sustain abilities.
int player_sustain_abilities(bool count_unidentified);
// The teleport control duration, a worn ring of teleport control or the mutation.
bool player_teleport_control(bool count_unidentified);
// 8 per ring of teleportation, 3 per level of space distortion, and the artefacts' property
// while an artefact weapon is wielded.
int player_teleportation_level(bool count_unidentified);
// 0 to 3: 3 for an amulet of clarity, plus the mutation's level.
int player_mental_clarity(bool count_unidentified);
// An amulet of conservation or a cloak of preservation.
bool player_item_conservation(bool count_unidentified);
// An amulet of resist corrosion or a cloak of preservation.
bool player_resists_corrosion(bool count_unidentified);
int player_acid_resistance(bool count_unidentified);
// The share of acid damage taken: 100 at resistance 0 or less, down to 18 at 6 or more.
int acid_damage_percentage(int acid_resistance);
int player_steam_resistance(bool count_unidentified);
// The worn amulet has that kind (35 to 44), or the same effect comes from elsewhere
// (controlled flight, clarity, resist corrosion and conservation).
bool amulet_effect_active(int amulet_kind, bool count_unidentified);
