// Prayer and the gifts of the gods.
#pragma once

// The god may give a gift now; prayed says whether the player is praying.
void try_god_gift(bool prayed);
