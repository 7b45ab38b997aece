/*
 * Poisons, chokes and slows the player in that order, with resistance and form deciding how much
 * applies. The form is tested after the poison, so a nonliving player without resistance still
 * goes through you.poison.
 */
#include "player/curare_apnoea.h"

#include "core/random.h"
#include "items/potion_effects.h"
#include "player/damage.h"
#include "player/player_resistances.h"
#include "player/transformation_type.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int killed_by_curare = 30;

bool player_is_nonliving() {
    const int form = you.attribute[ATTR_TRANSFORMATION];
    return you.undead_state != 0 || form == TRAN_STATUE || form == TRAN_LICH || form == TRAN_SERPENT_OF_HELL ||
           form == TRAN_AIR;
}

}  // namespace

void curare_apnoea(int source, int amount) {
    const int resistance = player_poison_resistance(true);
    if (resistance == 0)
        you.poison(nullptr, amount);
    if (player_is_nonliving())
        return;
    int choke = dice_roll_sum(2, 6);
    // Two six-sided dice give 2 to 12; any nonzero resistance halves that to 1 to 6.
    if (resistance != 0)
        choke /= 2;
    mpr("You feel difficulty breathing.");
    damage_player(choke, source, killed_by_curare, "curare-induced apnoea", true);
    apply_potion_effect(POT_SLOWING, random2(amount + 4) + 2);
}
