#include "view/monsters_in_view.h"

#include "core/global_resets.h"
#include "world/level_state.h"
#include "core/random.h"
#include "game/activity_interrupt.h"
#include "items/item_properties.h"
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
#include "world/run_state.h"
#include "ui/message.h"
#include "world/sight.h"

monster_slot_set monsters_seen_set;

void reset_monsters_seen_set() { monsters_seen_set.clear(); }

static const global_reset_registration reset_monsters_seen_set_registration(
    360, reset_monsters_seen_set, {"monsters_seen_set"});

namespace {

constexpr int god_beogh = 14;
constexpr int beogh_piety_needed = 75;
constexpr int holy_wrath_brand = 5;
constexpr int mev_alert = 3;

bool worth_interrupting(const monsters& monster) {
    return !mon_is_safe(monster, false) && !monster_type_flag(monster.type, mf_inanimate) &&
           !monster_type_is_mimic(monster.type);
}

bool orc_able_to_react(const monsters& monster) {
    return monster_sees_invisible_player(monster) && !monster_is_asleep(monster) &&
           !monster_is_confused(monster) && !monster_is_paralysed(monster);
}

bool wields_holy_weapon() {
    const item_record* weapon = you.weapon(0);
    return weapon && weapon->item_class == ICLASS_WEAPON && weapon_brand(*weapon) == holy_wrath_brand;
}

bool conversion_roll(const monsters& monster) {
    int player_side = random2(you.piety / 15);
    player_side += random2(you.experience_level / 3 + 4);
    int orc_side = random2(monster.hit_dice) + monster.hit_dice;
    orc_side += random2(5);
    return player_side > orc_side;
}

void try_conversion(monsters& monster, bool quiet) {
    monster.flags |= MF_ORC_REACTION_TRIED;
    if (you.piety < beogh_piety_needed || you.penance[god_beogh] != 0 || !conversion_roll(monster))
        return;
    if (wields_holy_weapon() && coinflip()) {
        mpr(monster.name(0) + " flinches from your weapon.");
        return;
    }
    convert_orc_to_follower(monster, quiet);
    halt_travel();
}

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
        const bool in_view = monster.is_alive() && monster_near_foe(monster, FOE_PLAYER) &&
                             (player_monster_visible(monster) || monsters_seen_set.count(i) != 0) &&
                             !monster_is_submerged(monster);
        if (!in_view) {
            monster.flags &= ~MF_WAS_IN_VIEW;
            continue;
        }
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
        try_conversion(monster, quiet);
        return;
    }
    if (you.religion != god_beogh && monster.attitude == ATT_FRIENDLY &&
        (monster.flags & MF_ORC_REACTION_TRIED) && (monster.flags & MF_GOD_GIFT) && orc_able_to_react(monster))
        desert(monster);
}
