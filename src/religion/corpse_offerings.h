// Which gods take corpses: as offerings during a prayer, or amiss when butchered.
#pragma once

// Okawaru, Makhleb, Trog, Lugonu and Beogh.
bool god_accepts_corpse_offerings(int god);
// Elyvilon.
bool god_dislikes_butchery(int god);
