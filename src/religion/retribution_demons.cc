// The wrath of the gods of destruction and chaos: Vehumet's wild magic, and the demons of
// Makhleb and Lugonu, with Lugonu's warping of space.
#include "religion/divine_retribution.h"
#include "religion/retribution_acts.h"

#include "core/random.h"
#include "magic/miscast.h"
#include "magic/spell_schools.h"
#include "magic/translocations.h"
#include "names/god_names.h"
#include "religion/god_speech.h"
#include "ui/message.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Relies on five demon types having consecutive numbers from MONS_NEQOXEC on; reordering the type
// ids would change who is sent.
int random_lesser_demon() { return MONS_NEQOXEC + random2(5); }

void send_minions(int god) {
    // Level 13 sends 2 and level 14 sends 3. The function itself is passed, not its result, so
    // each demon's type is drawn separately.
    const int sent = send_monsters(you.experience_level / 7 + 1, random_lesser_demon);
    announce_sent(god, sent, " sends minions to punish you.", "'s minions fail to arrive.");
}

// Lugonu's touch first, else on a second coin flip a jump through warped space.
void lugonu_twists_space() {
    // Half the time the miscast, a quarter of the time the warp, and otherwise nothing at all.
    // Within the warp a teleport is twice as likely as a blink.
    if (coinflip()) {
        god_speaks("'s wrath finds you!", GOD_LUGONU);
        miscast_effect(SCHOOL_TRANSLOCATION, 9, 90, MISCAST_SEVERITY_COMPUTED, "Lugonu's touch");
    } else if (coinflip()) {
        god_speaks("'s wrath finds you!", GOD_LUGONU);
        mpr("Space warps around you!");
        if (!one_chance_in(3))
            random_teleport(false, false);
        else
            random_blink(false, false);
    }
}

}  // namespace

bool punish_vehumet() {
    god_speaks("'s vengeance finds you.", GOD_VEHUMET);
    // The power is the player's level plus 8, so the wild magic grows with the player.
    wrathful_miscast(coinflip() ? SCHOOL_CONJURATION : SCHOOL_SUMMONING, 8, 98, "the wrath of Vehumet");
    return true;
}

bool punish_makhleb() {
    if (strong_wrath_roll()) {
        const int sent = send_monsters(1, MONS_EXECUTIONER + random2(5));
        announce_sent(GOD_MAKHLEB, sent, " sends a greater servant after you!",
                      "'s greater servant is unavoidably detained.");
    } else {
        send_minions(GOD_MAKHLEB);
    }
    return true;
}

bool punish_lugonu() {
    // Comes in addition to the demons, not instead of them, and may move the player before they
    // are placed nearby.
    lugonu_twists_space();
    if (strong_wrath_roll()) {
        const int sent = send_monsters(1, MONS_GREEN_DEATH + random2(3));
        announce_sent(GOD_LUGONU, sent, " sends a demon after you!", "'s demon is unavoidably detained.");
    } else {
        send_minions(GOD_LUGONU);
    }
    return false;
}
