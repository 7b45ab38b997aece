/*
 * Works out which item a mimic pretends to be, using arithmetic on its cell in place of random
 * draws. The monster type picks the item class, cell_hash supplies kind, look and seed, and the
 * colour comes last from a generator seeded by the same cell. Nothing is stored, so each call
 * rebuilds the same disguise.
 */
#include "monsters/mimic_disguise.h"

#include "core/random.h"
#include "items/item_colour.h"
#include "items/item_kinds.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

constexpr unsigned seed_mask = 0xffffff;
constexpr unsigned weapon_kinds = 48;
constexpr unsigned armour_kinds = 37;
constexpr unsigned scroll_kinds = 23;
constexpr unsigned potion_kinds = 26;

// One band of the cell's roll: below the bound the disguise gets these flags.
struct look_band {
    unsigned below;
    unsigned flags;
};

// Bounds are cumulative and must rise, as the first match wins. Rolls below 20 have already become
// artefacts, so glowing covers 20 to 49, and 95 to 99 stays plain.
constexpr look_band weapon_looks[] = {
    {50, ISFLAG_GLOWING}, {80, ISFLAG_RUNED}, {85, ISFLAG_ORCISH}, {90, ISFLAG_DWARVEN}, {95, ISFLAG_ELVEN},
};
constexpr look_band armour_looks[] = {
    {40, ISFLAG_GLOWING}, {60, ISFLAG_RUNED}, {80, ISFLAG_EMBROIDERED_SHINY},
    {85, ISFLAG_ORCISH},  {90, ISFLAG_DWARVEN}, {95, ISFLAG_ELVEN},
};
constexpr unsigned artefact_below = 20;

// Unsigned throughout, so that the same cell always gives the same item.
struct cell_hash {
    unsigned x;
    unsigned y;
    // Cell (10, 20) gives 1270 + 5380 = 6650. Modulo 100 that is 50, a runed weapon; as gold it
    // shows 6650 % 30 + 5 = 25 coins.
    unsigned h() const { return 127 * x + 269 * y; }
    unsigned kind_roll() const { return 59 * x + 79 * y; }
    // The remainder keeps the shift under 32, as shifting a 32-bit value by its width or more is
    // undefined. Cell (10, 4) gives 10 << 12 = 40960.
    unsigned seed() const { return (x << ((y + 8) % 32)) & seed_mask; }
};

template <std::size_t N>
void apply_look(item_record& item, const cell_hash& cell, const look_band (&bands)[N]) {
    const unsigned p = cell.h() % 100;
    if (p < artefact_below) {
        item.flags |= IFLAG_RANDART;
        item.special = static_cast<int>(cell.seed());
        return;
    }
    for (const look_band& band : bands)
        if (p < band.below) {
            item.flags |= band.flags;
            return;
        }
}

unsigned char armour_kind(unsigned roll) {
    const unsigned kind = roll % armour_kinds;
    // Two kinds no mimic imitates stand in for their plainer relatives.
    if (kind == 33)
        return 17;
    if (kind == 34)
        return 25;
    return static_cast<unsigned char>(kind);
}

}  // namespace

void mimic_disguise_item(const monsters& monster, item_record& item) {
    // The caller's record may hold an earlier item, and the looks are only OR-ed into its flags.
    item.reset();
    item.quantity = 1;
    item.x = monster.x;
    item.y = monster.y;
    const cell_hash cell{monster.x, monster.y};
    switch (monster.type) {
    case MONS_WEAPON_MIMIC:
        item.item_class = ICLASS_WEAPON;
        item.kind = static_cast<unsigned char>(cell.kind_roll() % weapon_kinds);
        apply_look(item, cell, weapon_looks);
        break;
    case MONS_ARMOUR_MIMIC:
        item.item_class = ICLASS_ARMOUR;
        item.kind = armour_kind(cell.kind_roll());
        apply_look(item, cell, armour_looks);
        break;
    case MONS_SCROLL_MIMIC:
        item.item_class = ICLASS_SCROLL;
        item.kind = static_cast<unsigned char>(cell.h() % scroll_kinds);
        break;
    case MONS_POTION_MIMIC:
        item.item_class = ICLASS_POTION;
        item.kind = static_cast<unsigned char>(cell.h() % potion_kinds);
        break;
    default:
        item.item_class = ICLASS_GOLD;
        item.quantity = static_cast<short>(cell.h() % 30 + 5);
        break;
    }
    // Some looks draw their colour; seeded from the cell, the draw repeats, and the game's own
    // sequence is put back untouched.
    push_rng_state();
    seed_rng(cell.h());
    set_item_colour(item);
    pop_rng_state();
}

int mimic_disguise_colour(const monsters& monster) {
    // These two colours are fixed, so no disguise is built for them. Every other type goes through
    // a local item that is dropped on return.
    if (monster.type == MONS_SCROLL_MIMIC)
        return 7;
    if (monster.type == MONS_PILE_OF_GOLD_COINS)
        return 14;
    item_record item;
    mimic_disguise_item(monster, item);
    return item.colour;
}
