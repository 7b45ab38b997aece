// Equipment that the body no longer lets the player use falls away (the items stay in the pack).
#include "player/equipment_removal.h"

#include "items/item_name.h"
#include "items/jewellery_commands.h"
#include "items/unequip_effects.h"
#include "items/weapon_release.h"
#include "ui/message.h"
#include "world/player.h"

void remove_one_equipment(int slot) {
    if (slot < EQ_WEAPON || slot >= NUM_EQUIP)
        return;
    const int pack_slot = you.equipment[slot];
    if (pack_slot < 0 || pack_slot >= ENDOFPACK)
        return;
    if (slot == EQ_WEAPON) {
        unwield_effects(true);
        mpr("You are now empty-handed.");
        you.wield_change = true;
        return;
    }
    mpr(item_display_name(you.inventory[pack_slot], DESC_CAP_YOUR) + " falls away.");
    // A ring of strength or power that falls away takes its gift along, read off the emptied
    // slot as when it is taken off.
    if (slot >= EQ_LEFT_RING) {
        you.equipment[slot] = -1;
        jewellery_removal_effects(you.inventory[pack_slot]);
        return;
    }
    unwear_armour_effects(pack_slot);
    you.equipment[slot] = -1;
}
