// What happens when the player lets go of the wielded weapon.
#pragma once

// Empties the weapon slot and undoes what the wielded item gave: fixed artefacts, brands, a
// temporary brand, the shadow lantern's darkness and the staff of power's magic. Messages
// about the item only with show_messages; nothing when nothing is wielded.
void unwield_effects(bool show_messages);
