// How the brand of a launcher and the brand of its ammunition combine in one shot.
#pragma once

// A frost launcher or ice ammunition against a flame launcher or flame ammunition: true when
// the two sides do not cancel out.
bool shot_is_elemental(int launcher_brand, int missile_brand);
// False where the launcher's own brand hides the ammunition's: flame with flame, frost with
// ice, venom with poison.
bool missile_brand_revealed(int launcher_brand, int missile_brand);
