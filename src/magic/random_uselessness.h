// Harmless odd happenings: what a scroll of random uselessness, a confused reading or casting
// and the mildest miscasts do.
#pragma once

// result 0 to 8 chooses the happening (glowing dust, the scroll in scroll_slot reassembling,
// the wielded item glowing, a distant roar, a smell, doom, an itch, a bell, a sound); each
// prints its message on the plain channel. Any other result does nothing.
void random_uselessness(int result, int scroll_slot);
