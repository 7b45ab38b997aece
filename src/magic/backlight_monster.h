// Outlining a monster in light, as the corona and the backlight beam do.
#pragma once

// False when no monster stands on (x, y) or its type cannot be outlined.
bool backlight_monster(int x, int y, int power, bool quiet);
