// What happens when the player lets go of the wielded weapon.
#include "items/weapon_release.h"

#include "player/player.h"

void unwield_effects(bool /*show_messages*/) {
    you.wield_change = true;
}
