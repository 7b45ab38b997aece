// The slaying bonus of the player's rings, artefacts and the slaying duration.
#pragma once

// To-hit: the first pluses of worn rings of slaying and the accuracy of artefacts; damage:
// their second pluses and the damage of artefacts; both + the slaying duration / 13, at most 6.
int slaying_bonus(bool to_hit);
