// The description text databases of the game, as far as the rest of the game needs them.
#pragma once

// Closes every open description database and forgets the current one.
void close_databases();
