// The message about the terrain under the player, printed when the player looks at the floor.
#pragma once

// "There is ... here." for the feature under the player (nothing for plain floor); true when
// it printed.
bool describe_feature_here();
