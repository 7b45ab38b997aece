// The wrath of the gods of magic and cards: Sif Muna's curses on the mind and its magic, and
// Nemelex Xobeh's Deck of Punishment.
#include "religion/retribution_acts.h"

#include "core/random.h"
#include "items/deck_drawing.h"
#include "magic/miscast.h"
#include "magic/self_enchantments.h"
#include "magic/spell_schools.h"
#include "magic/stat_loss.h"
#include "names/god_names.h"
#include "player/magic_points.h"
#include "player/player_conditions.h"
#include "religion/god_speech.h"
#include "religion/penance.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int stat_intelligence = 2;

void drain_magic() {
    // With no magic left there is nothing to take, so the player is not told of a drain.
    if (you.magic_points <= 0)
        return;
    spend_magic_points(100);
    mpr("You suddenly feel drained of magical energy!", MSGCH_WARN);
}

}  // namespace

bool punish_sif_muna() {
    god_speaks("'s wrath finds you.", GOD_SIF_MUNA);
    // Works off a point before the curse is chosen, so even a drain that finds no magic counts
    // towards the penance.
    reduce_penance(GOD_SIF_MUNA, 1);
    switch (random2(10)) {
    // Intelligence 20 loses 1 to 4 points. Out of ten rolls two fall here, three on confusion, two
    // each on the miscast and the drain, and one on the dispelling.
    case 0: case 1: lose_stat(stat_intelligence, random2(you.intel / 5) + 1, true); break;
    case 2: case 3: case 4: add_player_confusion(random2(10) + 3, false); break;
    case 5: case 6:
        miscast_effect(SCHOOL_DIVINATION, 9, 90, MISCAST_SEVERITY_COMPUTED, "the will of Sif Muna");
        break;
    case 7: case 8: drain_magic(); break;
    default:
        dispel_enchantments();
        mpr("You sense a dampening of magic.", MSGCH_WARN);
        break;
    }
    return true;
}

bool punish_nemelex() {
    god_speaks(" makes you draw from the Deck of Punishment.", GOD_NEMELEX_XOBEH);
    draw_punishment_card();
    return true;
}
