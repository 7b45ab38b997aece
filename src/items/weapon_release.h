// What happens when the player lets go of the wielded weapon.
#pragma once

// The effects of no longer wielding the weapon in the weapon slot.
// TODO: the per-weapon effects (artefact properties, the singing sword, distortion, ...)
// with the wielding code; today only the wielded-weapon display is flagged.
void unwield_effects(bool show_messages);
