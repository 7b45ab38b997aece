// The wrath of the gods of death and undeath: reapers and undead servants, or the malice of
// necromantic wild magic.
#include "religion/retribution_acts.h"

#include "core/random.h"
#include "magic/spell_schools.h"
#include "names/god_names.h"
#include "religion/god_queries.h"
#include "religion/god_speech.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

bool punish_kikubaaqudgha() {
    const int level = you.experience_level;
    if (strong_wrath_roll()) {
        // At level 12 this asks for 12 / 5 + 0 to 2 + 1, so 3 to 5 reapers. The return value, not
        // the number asked for, picks the message, because some or all may fail to appear.
        const int sent = send_monsters(level / 5 + random2(3) + 1, MONS_REAPER);
        if (sent > 0)
            god_speaks(" unleashes Death upon you!", GOD_KIKUBAAQUDGHA);
        else
            god_message(GOD_KIKUBAAQUDGHA, "Death has been delayed...for now.");
        return true;
    }
    // Reached only when the wrath roll fails, so each call brings reapers or a miscast, never
    // both.
    god_message(GOD_KIKUBAAQUDGHA,
                coinflip() ? "You hear Kikubaaqudgha cackling." : "Kikubaaqudgha's malice focuses upon you.");
    wrathful_miscast(SCHOOL_NECROMANCY, 5, 88, "the malice of Kikubaaqudgha");
    return true;
}

bool punish_yredelemnul() {
    const int level = you.experience_level;
    // The draw runs from 0 to level - 1, so below level 6 it cannot pass and the miscast always
    // follows; at level 10 it passes half the time.
    if (random2(level) > 4) {
        // The + 1 inside the draw keeps its range at 1 or more, and the outer one asks for at
        // least one servant: at level 10, 1 to 3.
        const int sent = send_monsters(random2(level / 5 + 1) + 1, random_undead_servant_type);
        god_speaks(sent >= 2   ? " sends servants to punish you."
                   : sent == 1 ? " sends a servant to punish you."
                               : "'s servants fail to arrive.",
                   GOD_YREDELEMNUL);
        return true;
    }
    god_speaks("'s anger turns toward you for a moment.", GOD_YREDELEMNUL);
    wrathful_miscast(SCHOOL_NECROMANCY, 5, 88, "the anger of Yredelemnul");
    return true;
}
