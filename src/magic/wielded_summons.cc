/*
 * Turns the wielded item into monsters: a weapon becomes one dancing weapon, flesh becomes several
 * simulacra. Both spells start from wielded_item and place their monsters with summon_near_player,
 * but they pay at different times. The dance gives up the weapon only once a monster stands on the
 * level, while the simulacrum uses up its flesh before it tries to place anything.
 */
#include "magic/wielded_summons.h"

#include <algorithm>

#include "core/random.h"
#include "items/artefact.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/level_item_slots.h"
#include "items/pack_items.h"
#include "items/weapon_release.h"
#include "magic/body_part_words.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "player/burden_update.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int food_chunk = 21;

// Random artefacts may dance; fixed ones and launchers may not.
bool can_dance(const item_record& weapon) {
    return weapon.item_class == ICLASS_WEAPON && !item_is_launcher(weapon) && !item_is_fixed_artefact(weapon);
}

// The wielded stack, or null.
item_record* wielded_item() {
    const int slot = you.equipment[EQ_WEAPON];
    return slot >= 0 && slot < ENDOFPACK && you.inventory[slot].quantity > 0 ? &you.inventory[slot] : nullptr;
}

}  // namespace

bool cast_dancing_weapon(int power, bool force_hostile) {
    // Runs from 2 to 6: a roll of 7 gives 7 / 5 + 2 = 3, and any roll of 20 or more gives 6.
    const int degree = std::min(6, random2(power) / 5 + 2);
    const int pack_slot = you.equipment[EQ_WEAPON];
    item_record* weapon = wielded_item();
    int item_slot = NO_ITEM;
    int monster_slot = -1;
    bool hostile = false;
    if (weapon && can_dance(*weapon)) {
        // The item slot is secured before the summoning, so no dancing weapon is placed without a
        // slot to hold its weapon. Nothing is written to the slot until the monster exists.
        item_slot = get_free_item_slot(50);
        if (item_slot != NO_ITEM) {
            hostile = item_is_cursed(*weapon) || force_hostile;
            monster_slot = summon_near_player(MONS_DANCING_WEAPON, degree, hostile ? beh_hostile : beh_friendly, hostile ? FOE_PLAYER : you.pet_target, 1);
        }
    }
    // Reached with monster_slot still -1 when there was no weapon, an unfit one or no item slot.
    // Past this block weapon is known to be non-null.
    if (!summon_placed(monster_slot)) {
        if (!weapon)
            mpr("Your " + your_hand(true) + " twitch.");
        else
            mpr("Your weapon vibrates crazily for a second.");
        return false;
    }
    // Taken while the weapon is still whole in the pack, before the unwield effects run and the
    // pack entry is emptied.
    const item_record copy = *weapon;
    unwield_effects(true);
    item_record& flying = current_level.items[item_slot];
    flying = copy;
    flying.quantity = 1;
    // The weapon is carried by the monster, not lying on the floor, so it gets no cell and no link
    // to other items.
    flying.x = 0;
    flying.y = 0;
    flying.link = NO_ITEM;
    flying.flags |= IFLAG_THROWN;
    // The name needs the pack entry intact, so the quantity is zeroed only afterwards.
    mpr(item_display_name(you.inventory[pack_slot], DESC_INVENTORY) + " dances into the air!");
    you.inventory[pack_slot].quantity = 0;
    monsters& dancer = current_level.mons[monster_slot];
    // The monster holds an index into the level's items, not the item itself.
    dancer.inventory[MSLOT_WEAPON] = static_cast<short>(item_slot);
    dancer.colour = flying.colour;
    update_burden();
    return true;
}

void cast_simulacrum(int power) {
    // Starts at 4 and gains one per 20 rolled: power 60 rolls 0 to 59 and gives 4 to 6. The stack
    // size limits it further below.
    int count = std::min(8, 4 + random2(power) / 20);
    item_record* flesh = wielded_item();
    if (!flesh || !(flesh->item_class == ICLASS_CORPSE ||
                    (flesh->item_class == ICLASS_FOOD && flesh->kind == food_chunk))) {
        mpr("You need to wield a piece of raw flesh for this spell to be effective!");
        return;
    }
    count = std::min<int>(count, flesh->quantity);
    // The flesh's plus holds the monster type it came from. It is read before the stack shrinks,
    // since taking the last piece may end the stack.
    const int kind = flesh->plus;
    decrease_pack_item_quantity(you.equipment[EQ_WEAPON], count);
    int made = 0;
    // Each piece gets one attempt, and a piece whose figure finds no room is still spent. Only the
    // figures placed decide the message.
    for (int i = 0; i < count; ++i)
        made += summon_placed(summon_near_player(MONS_SMALL_SIMULACRUM, 6, beh_friendly, you.pet_target, kind));
    if (made == 0)
        mpr("You feel cold for a second.");
    else
        mpr(std::string(made == 1 ? "An icy figure forms " : "Some icy figures form ") + "before you!");
}
