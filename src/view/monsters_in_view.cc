/*
 * Tracks which monsters are in the player's view and lets orcs change sides on sight.
 * note_monsters_in_view goes through every monster slot and uses the old value of MF_WAS_IN_VIEW
 * to tell newcomers from monsters already noticed. monsters_seen_set names slots that count as
 * visible for one pass even if the player cannot see them, and is emptied when the pass ends.
 */
#include "view/monsters_in_view.h"

#include "core/global_resets.h"
#include "world/level_state.h"
#include "core/random.h"
#include "game/activity_interrupt.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "world/monster_species.h"
#include "monsters/monster_state.h"
#include "monsters/monster_type_predicates.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "player/rest_safety.h"
#include "names/species.h"
#include "religion/orc_conversion.h"
#include "ui/message.h"
#include "world/sight.h"

monster_slot_set monsters_seen_set;

void reset_monsters_seen_set() { monsters_seen_set.clear(); }

static const global_reset_registration reset_monsters_seen_set_registration(
    360, reset_monsters_seen_set, {"monsters_seen_set"});

namespace {

constexpr int god_beogh = 14;
constexpr int mev_alert = 3;

// Monsters that fail this test do not interrupt the player, but they are still marked as seen.
bool worth_interrupting(const monsters& monster) {
    return !mon_is_safe(monster, false) && !monster_type_flag(monster.type, mf_inanimate) &&
           !monster_type_is_mimic(monster.type);
}

bool orc_able_to_react(const monsters& monster) {
    return monster_sees_invisible_player(monster) && !monster_is_asleep(monster) &&
           !monster_is_confused(monster) && !monster_is_paralysed(monster);
}

// The attitude changes before the event is sent, so the reaction already deals with a hostile
// monster. The message appears in three cases out of four, and only if the player sees the
// monster.
void desert(monsters& monster) {
    monster.attitude = ATT_HOSTILE;
    monster_react_event(monster, mev_alert, FOE_PLAYER, 0, 0);
    if (monster_near_foe(monster, FOE_PLAYER) && player_monster_visible(monster) && random2(4) != 0)
        mpr(monster.name(0) + " deserts you.", MSGCH_MONSTER_ENCHANT);
}

}  // namespace

void note_monsters_in_view() {
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        monsters& monster = current_level.mons[i];
        // The set replaces only the visibility test; a listed monster must still be alive, near
        // and not submerged.
        const bool in_view = monster.is_alive() && monster_near_foe(monster, FOE_PLAYER) &&
                             (player_monster_visible(monster) || monsters_seen_set.count(i) != 0) &&
                             !monster_is_submerged(monster);
        if (!in_view) {
            monster.flags &= ~MF_WAS_IN_VIEW;
            continue;
        }
        // Built before the flag is set below; otherwise each monster would be reported as "already
        // seen".
        const interrupt_detail detail(&monster, (monster.flags & MF_WAS_IN_VIEW) ? "already seen" : "newly seen");
        if (worth_interrupting(monster))
            interrupt_activity(AI_SEE_MONSTER, detail);
        mark_monster_seen(monster);
        monster.flags |= MF_WAS_IN_VIEW;
    }
    monsters_seen_set.clear();
}

void orc_reaction_on_sight(monsters& monster, bool quiet) {
    if (you.species != SPECIES_HILL_ORC || monster_type_species(monster.type) != MONS_ORC)
        return;
    if (you.religion == god_beogh && monster.foe == FOE_PLAYER && !(monster.flags & MF_ORC_REACTION_TRIED) &&
        !monster_is_friendly(monster) && orc_able_to_react(monster)) {
        offer_orc_to_beogh(monster, quiet);
        return;
    }
    // Friendliness alone is not enough: only orcs with both the reaction and the god-gift flag
    // desert a player who does not follow the god.
    if (you.religion != god_beogh && monster.attitude == ATT_FRIENDLY &&
        (monster.flags & MF_ORC_REACTION_TRIED) && (monster.flags & MF_GOD_GIFT) && orc_able_to_react(monster))
        desert(monster);
}
