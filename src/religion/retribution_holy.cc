// The good gods' wrath, which falls only on worshippers of evil gods: the divine host, Zin's
// plague and the Shining One's smiting.
#include "religion/retribution_acts.h"

#include "core/random.h"
#include "magic/summoning_spells.h"
#include "names/god_names.h"
#include "player/death_type.h"
#include "religion/god_speech.h"
#include "religion/penance.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int plague_power_per_level = 20;

void send_divine_host(int god, int count, int type) {
    announce_sent(god, send_monsters(count, type), " sends the divine host to punish you for your evil ways!",
                  "'s divine host fails to appear.");
}

}  // namespace

bool punish_zin() {
    // For a player whose god is not evil the wrath ends here, with no roll made and the penance
    // untouched.
    if (!is_evil_god(you.religion))
        return false;
    const int level = you.experience_level;
    if (strong_wrath_roll()) {
        // At level 20 this asks for 3 to 5 angels.
        send_divine_host(GOD_ZIN, level / 10 + random2(3) + 1, MONS_ANGEL);
        return false;
    }
    cast_summon_swarm(level * plague_power_per_level, true, false);
    god_speaks(" sends a plague down upon you!", GOD_ZIN);
    return false;
}

bool punish_shining_one() {
    if (!is_evil_god(you.religion))
        return false;
    if (coinflip()) {
        // Drawn in its own statement to fix the order of the two draws. At level 20 it gives 0 to
        // 3, so the host numbers 1 to 6.
        const int first = random2(you.experience_level / 5);
        const int count = first + random2(3) + 1;
        send_divine_host(GOD_SHINING_ONE, count, MONS_DAEVA);
    } else if (wrath_averted()) {
        // The penance goes down only when the smiting lands; neither the host nor an averted blow
        // works any off here.
        say_wrath_averted("the Shining One");
    } else {
        smite_player_for(GOD_SHINING_ONE, KILLED_BY_TSO_SMITING);
        reduce_penance(GOD_SHINING_ONE, 1);
    }
    return false;
}
