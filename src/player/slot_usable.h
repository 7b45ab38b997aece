// Whether the player's body, and unless ignored the present form, can use an equipment slot.
#pragma once

// Slot 0 to 6. Boots are no use to a Naga, a Centaur or a Kenku and helmets to a Kenku (as
// the body is, without a form); horns forbid helmets, hooves boots and claws above level 2
// gloves; then, unless ignore_temporary, the form decides.
bool slot_usable_now(int slot, bool ignore_temporary);
