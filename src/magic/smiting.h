// The direct effects of monster spells: hellfire, smiting, brain feeding and polymorph, carried
// in a bolt whose glyph holds the kind.
#pragma once

struct bolt;

// The kinds a direct-effect bolt's glyph carries.
constexpr int direct_effect_hellfire = 0;
constexpr int direct_effect_smiting = 1;
constexpr int direct_effect_brain_feed = 2;
constexpr int direct_effect_polymorph = 3;

// The effect on the caster's monster foe, which is annoyed by the caster and may die of it;
// nothing when the foe is no monster.
void smite_monster(bolt& beam, int caster);
// The effect on the player: smiting hurts, brain feeding may take intelligence, hellfire
// bursts at the bolt's target.
void smite_player(bolt& beam);
