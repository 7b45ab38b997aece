// The evoke command (key E): the wielded item's magic, and the reaching weapon's attack.
#pragma once

// Evokes the wielded item: a reaching weapon's attack, a fixed artefact's power, a rod's
// spell, the staff of channeling, a deck's card or a device's effect. True when something was
// evoked; an item without a power and a cancelled rod use no turn.
bool evoke_item();
// The reaching weapon's attack on a monster chosen up to two cells away; a blow along an axis
// may fall short on the monster between.
void reaching_attack();
