/*
 * Recharges the wielded item if it is a wand or a rod. A wand gains a random number of charges up
 * to a limit set by its kind, while a rod gains a fixed step of capacity and is then filled. Both
 * paths end in the same glow message, which also flags the wielded item for updating.
 */
#include "magic/recharging.h"

#include <algorithm>

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/player.h"

namespace {

constexpr int rod_capacity_limit = 1700;
constexpr int rod_capacity_step = 100;
constexpr int zap_count_recharged = -2;

// Points into the pack itself, so changes made through it last; null when nothing is wielded.
item_record* wielded_item() {
    const int slot = you.equipment[EQ_WEAPON];
    return slot < 0 ? nullptr : &you.inventory[slot];
}

void glows(const item_record& item) {
    mpr_fmt("%s glows for a moment.", item_display_name(item, DESC_CAP_YOUR).c_str());
    you.wield_change = true;
}

void recharge_wand_item(item_record& wand) {
    const int most = 3 * wand_charge_base(wand.kind);
    wand.plus2 = zap_count_recharged;
    glows(wand);
    // With a base of 5 the limit is 15: a wand holding 4 that draws 12 reaches 17 and is cut to
    // 15.
    wand.plus = static_cast<short>(std::min(most, wand.plus + 1 + random2avg(most - 2, 3)));
}

}  // namespace

int wand_charge_base(int wand_kind) {
    switch (wand_kind) {
    case WAND_HASTING: case WAND_HEALING: case WAND_INVISIBILITY: case WAND_FIREBALL: return 3;
    case WAND_FIRE: case WAND_COLD: return 5;
    case WAND_LIGHTNING: case WAND_DRAINING: return 4;
    default: return 8;
    }
}

bool recharge_rod_capacity(item_record& rod) {
    bool changed = false;
    if (rod.plus2 <= rod_capacity_limit) {
        rod.plus2 = static_cast<short>(std::min(rod_capacity_limit, rod.plus2 + rod_capacity_step));
        changed = true;
    }
    // Compared with the capacity after its growth, so a rod at 600 of 600 ends at 700 of 700.
    if (rod.plus < rod.plus2) {
        rod.plus = rod.plus2;
        changed = true;
    }
    return changed;
}

bool recharge_wand() {
    item_record* item = wielded_item();
    if (item == nullptr)
        return false;
    if (item->item_class == ICLASS_WAND) {
        recharge_wand_item(*item);
        return true;
    }
    // The recharge itself is the last test because it alters the rod; the earlier ones keep it
    // away from other items.
    if (item->item_class != ICLASS_STAFF || !staff_is_rod(*item) || !recharge_rod_capacity(*item))
        return false;
    glows(*item);
    return true;
}
