// The divinations that sharpen the caster's senses: Forescry and See Invisible.
#pragma once

// Forewarning for 5 + random2(power) more turns, at most 30.
void cast_forescry(int power);
// Seeing the invisible for 10 + random2(power / 2 + 2) more turns, at most 100.
void cast_see_invisible(int power);
