// Which gods take corpses: as offerings during a prayer, or amiss when butchered.
#include "religion/corpse_offerings.h"

#include "names/god_names.h"

bool god_accepts_corpse_offerings(int god) {
    return god == GOD_OKAWARU || god == GOD_MAKHLEB || god == GOD_TROG || god == GOD_LUGONU || god == GOD_BEOGH;
}

bool god_dislikes_butchery(int god) { return god == GOD_ELYVILON; }
