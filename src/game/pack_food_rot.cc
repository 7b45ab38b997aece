// Food and corpses rotting in the player's pack, and the smell when something starts to.
#include "game/pack_food_rot.h"

#include "core/random.h"
#include "describe/tutorial.h"
#include "items/item_kinds.h"
#include "items/level_item_rot.h"
#include "items/weapon_release.h"
#include "monsters/monster_type_predicates.h"
#include "player/burden_update.h"
#include "world/player.h"
#include "names/species.h"
#include "ui/message.h"

namespace {

// Ages the perishable items in the pack by the elapsed time and turns spent ones into a skeleton
// or an empty slot. Each item's special field is its remaining time, counted in units of 20.
// rot_pack_food reports whether something has just begun to rot, and its caller then uses
// rotting_food_smell for the message.
constexpr int rot_time_unit = 20;
constexpr int rotting_below = 100;
constexpr int skeleton_colour = 7;
constexpr int tutorial_rotten_food = 29;

// The weapon slot is cleared as well, so that nothing later put in the slot counts as wielded.
void let_go_if_wielded(int slot) {
    if (you.equipment[EQ_WEAPON] != slot)
        return;
    // Runs while the slot still holds the item; callers empty the slot only afterwards.
    unwield_effects(true);
    you.equipment[EQ_WEAPON] = -1;
}

void empty_pack_slot(int slot) {
    you.inventory[slot].quantity = 0;
    update_burden();
}

// A spent skeleton matches none of the branches and stays in the pack unchanged.
void spend(int slot) {
    item_record& item = you.inventory[slot];
    if (item.item_class == ICLASS_FOOD) {
        let_go_if_wielded(slot);
        mpr("Your equipment suddenly weighs less.", MSGCH_ROTTEN_MEAT);
        empty_pack_slot(slot);
    } else if (item.kind == CORPSE_BODY && monster_type_has_skeleton(item.plus)) {
        // The skeleton keeps the slot and, if wielded, stays wielded, so only the display is told
        // of a change.
        item.kind = CORPSE_SKELETON;
        item.special = 0;
        item.colour = skeleton_colour;
        you.wield_change = true;
    } else if (item.kind == CORPSE_BODY) {
        let_go_if_wielded(slot);
        empty_pack_slot(slot);
    }
}

// True when the item started to rot.
bool age(int slot, int rot) {
    item_record& item = you.inventory[slot];
    // With 10 units of rot, a timer of 105 drops to 95 and reports the start of rotting, 95 drops
    // to 85 silently, and 10 is spent. Testing before subtracting keeps a surviving timer at 1 or
    // more.
    if (rot >= item.special) {
        spend(slot);
        return false;
    }
    const bool was_fresh = item.special >= rotting_below;
    item.special -= rot;
    return was_fresh && item.special < rotting_below;
}

}  // namespace

bool rot_pack_food(double elapsed) {
    // The fraction is dropped: 200 gives 10 units, 39 gives 1.
    const int rot = static_cast<int>(elapsed / rot_time_unit);
    bool started = false;
    // age changes the item, so it must run for each rotting slot even after one has already
    // reported a start.
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        if (you.inventory[slot].quantity >= 1 && item_rots(you.inventory[slot]) && age(slot, rot))
            started = true;
    return started;
}

const char* rotting_smell(int species, int roll) {
    if (species == SPECIES_MUMMY || species == SPECIES_TROLL)
        return nullptr;
    // Rolls 0 to 4 share one plain line; 5 to 7 index the three species lines as 0 to 2. A roll
    // above 7 would read past the arrays.
    if (roll < 5)
        return "You smell something rotten.";
    static const char* const keen_noses[] = {"You smell rotting flesh.", "You smell decay.",
                                             "There is something rotten in your inventory."};
    static const char* const ghoul[] = {"The smell of rotting flesh makes you hungry.", "You smell decay. Yum-yum.",
                                        "Wow! There is something tasty in your inventory."};
    static const char* const others[] = {"The smell of rotting flesh makes you sick.", "You smell decay. Yuck!",
                                         "Ugh! There is something really disgusting in your inventory."};
    switch (species) {
    case SPECIES_HILL_ORC:
    case SPECIES_KOBOLD:
    case SPECIES_OGRE:
    case SPECIES_MINOTAUR: return keen_noses[roll - 5];
    case SPECIES_GHOUL: return ghoul[roll - 5];
    default: return others[roll - 5];
    }
}

void rotting_food_smell() {
    // The roll is drawn before the species is looked at, so silent species use up a random number
    // too, and the tutorial event follows for them as well.
    if (const char* text = rotting_smell(you.species, random2(8)))
        mpr(text, MSGCH_ROTTEN_MEAT);
    tutorial_event(tutorial_rotten_food);
}
