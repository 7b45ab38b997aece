// What happens when the player lets go of the wielded weapon.
#include "items/weapon_release.h"

#include "world/player.h"

void unwield_effects(bool /*show_messages*/) {
    you.wield_change = true;
}
