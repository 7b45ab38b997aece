// What the player reads on arriving by stairs, portal or hatch.
#pragma once

// Nothing after a special level (old_level_type not 0); the gateway text for a portal; the
// climbing, flying or floating text for stairs; the hatch texts for an escape hatch.
void stair_messages(int feature, bool going_up, int old_level_type);
// "The hatch slams shut behind you." after an escape hatch, either way.
void hatch_closes_message(int feature, bool going_up);
