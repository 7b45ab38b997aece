// Abjuration: summoned monsters in view that are not the player's friends are sent back.
#pragma once

// Every such monster's summoning runs short; those it outlasts shudder, the rest leave.
void cast_abjuration(int power);
