// Whether the player's body can wear a piece of armour.
#include "items/armour_wear_check.h"

#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/mutation_type.h"
#include "player/transformations.h"
#include "world/player.h"
#include "names/species.h"
#include "player/player_armour_weight.h"
#include "player/species_genus.h"
#include "player/transformation_type.h"
#include "ui/message.h"

namespace {

// The result is false whether or not the reason is shown, so a rule can test, explain and leave in
// one return statement.
bool refuse(bool say_reason, const char* reason) {
    if (say_reason)
        mpr(reason);
    return false;
}

bool is_heavy_body_armour(int kind) {
    // Depends on the order of the armour kinds: leather to plate mail must stay one unbroken run,
    // with crystal plate mail added by name.
    return (kind >= ARM_LEATHER_ARMOUR && kind <= ARM_PLATE_MAIL) || kind == ARM_CRYSTAL_PLATE_MAIL;
}

bool is_full_helmet(const item_record& item) {
    return item.kind == ARM_HELMET && helmet_style(item) <= THELM_HELM;
}

// A form other than none, blade hands and lich.
bool body_transformed() {
    const int form = you.attribute[ATTR_TRANSFORMATION];
    return form != TRAN_NONE && form != TRAN_BLADE_HANDS && form != TRAN_LICH;
}

}  // namespace

bool can_wear_check(const item_record& item, bool say_reason, bool ignore_temporary) {
    if (item.item_class != ICLASS_ARMOUR)
        return refuse(say_reason, "You can't wear that.");
    const int kind = item.kind;
    if ((kind == ARM_NAGA_BARDING && you.species != SPECIES_NAGA) ||
        (kind == ARM_CENTAUR_BARDING && you.species != SPECIES_CENTAUR))
        return refuse(say_reason, "You can't wear that!");
    // Claws bar gloves from the third mutation level on; levels 1 and 2 still allow them.
    if (kind == ARM_GLOVES && (you.species == SPECIES_TROLL || you.species == SPECIES_GHOUL ||
                               you.mutation[MUT_CLAWS] > 2))
        return refuse(say_reason, "You can't wear gloves with your huge claws!");
    if (kind == ARM_BOOTS && you.mutation[MUT_HOOVES] > 0)
        return refuse(say_reason, "You can't wear boots with hooves!");
    if (kind == ARM_BOOTS && you.species == SPECIES_NAGA)
        return refuse(say_reason, "You can't wear that!");
    if (kind == ARM_BOOTS && !ignore_temporary && you.species == SPECIES_MERFOLK && you.is_swimming())
        return refuse(say_reason, "You don't currently have feet!");
    // Barding that gets this far is on the right species, so it skips the slot and size rules.
    // Under a changed form it goes on to can_equip_slot instead.
    if ((kind == ARM_NAGA_BARDING || kind == ARM_CENTAUR_BARDING) && (ignore_temporary || !body_transformed()))
        return true;
    // Helmet styles beyond THELM_HELM are accepted here, ahead of the form and size rules, so
    // those cannot refuse them.
    if (kind == ARM_HELMET && !is_full_helmet(item))
        return true;
    if (!can_equip_slot(armour_slot(item), ignore_temporary))
        return refuse(say_reason, "You can't wear that in your present form.");
    if (!ignore_temporary && you.is_swimming() && armour_slot(item) == EQ_BODY_ARMOUR && !is_light_armour(item))
        return refuse(say_reason, "You can't swim in that!");
    // Takes in every species numbered from ogre to ogre mage, so a species inserted between them
    // becomes large too.
    const bool large = you.species >= SPECIES_OGRE && you.species <= SPECIES_OGRE_MAGE;
    // Shared by both size rules, which differ in shields: large species and draconians are refused
    // the buckler, spriggans the shield and the large shield.
    const bool misfit_everywhere =
        is_heavy_body_armour(kind) || kind == ARM_GLOVES || kind == ARM_BOOTS || is_full_helmet(item);
    if ((large || species_in_genus(GENPC_DRACONIAN, you.species)) && (misfit_everywhere || kind == ARM_BUCKLER))
        return refuse(say_reason, "This armour doesn't fit on your body.");
    if (you.species == SPECIES_SPRIGGAN &&
        (misfit_everywhere || kind == ARM_SHIELD || kind == ARM_LARGE_SHIELD))
        return refuse(say_reason, "This armour doesn't fit on your body.");
    return true;
}
