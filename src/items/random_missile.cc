// The rules of random missiles: kind, make, brand, quantity and enchantment.
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/random_item.h"
#include "items/random_item_rules.h"

namespace {

void set_quantity(item_record& item, int quantity) {
    item.quantity = static_cast<short>(quantity);
}

// 1 + random2(9) + random2(12) + random2(15) + random2(12), drawn in that order; branded
// missiles leave out the random2(15).
int missile_stack(bool branded) {
    // Without a brand the stack runs from 1 to 45, since the highest draws are 8, 11, 14 and 11;
    // with a brand it stops at 31.
    int quantity = 1 + random2(9);
    quantity += random2(12);
    if (!branded)
        quantity += random2(15);
    quantity += random2(12);
    return quantity;
}

void missile_make(const item_generation& gen, item_record& item) {
    const int kind = item.kind;
    set_asked_make(item, gen.race);
    // Only MAKE_RANDOM goes on to the rolls below; any other race value leaves the missile with
    // what set_asked_make did.
    if (gen.race != MAKE_RANDOM)
        return;
    if ((kind == MI_ARROW || kind == MI_DART) && one_chance_in(4))
        set_item_race_bits(item, ISFLAG_ELVEN);
    if ((kind == MI_ARROW || kind == MI_BOLT || kind == MI_DART) && one_chance_in(4))
        set_item_race_bits(item, ISFLAG_ORCISH);
    if ((kind == MI_DART || kind == MI_BOLT) && one_chance_in(6))
        set_item_race_bits(item, ISFLAG_DWARVEN);
    if (kind == MI_NEEDLE) {
        if (one_chance_in(10))
            set_item_race_bits(item, ISFLAG_ELVEN);
        if (one_chance_in(6))
            set_item_race_bits(item, ISFLAG_ORCISH);
    }
}

int missile_brand_roll(const item_generation& gen, const item_record& item) {
    if (item.kind == MI_NEEDLE)
        return poisoned_needle_curare_chance(gen.level) ? SPMSL_CURARE : SPMSL_POISONED;
    // A good item draws below 150, so it always gets one of the three brands. Otherwise depth
    // narrows the range: at level 10 it is 1450, which leaves 150 chances in 1450 for a brand.
    const int r = gen.good ? random2(150) : random2(2000 - 55 * gen.level);
    if (r < 60) return SPMSL_FLAME;
    if (r < 120) return SPMSL_ICE;
    if (r < 150) return SPMSL_POISONED;
    return SPMSL_NORMAL;
}

void missile_brand_and_quantity(const item_generation& gen, item_record& item) {
    int brand = missile_brand_roll(gen, item);
    // Reads the make, so missile_make has to run first. It can also turn an orcish curare needle
    // into a merely poisoned one.
    if (item_race_bits(item) == ISFLAG_ORCISH && one_chance_in(3))
        brand = SPMSL_POISONED;
    // Comes after the orcish roll because that roll can poison bullets and nets too.
    if ((item.kind == MI_SLING_BULLET && brand == SPMSL_POISONED) || item.kind == MI_THROWING_NET)
        brand = SPMSL_NORMAL;
    set_item_ego(item, ICLASS_MISSILE, brand);
    // The quantity depends on the brand, so the brand must be final here.
    if (item.kind == MI_JAVELIN || brand == SPMSL_CURARE)
        set_quantity(item, random_range(2, 8));
    else
        set_quantity(item, missile_stack(brand != SPMSL_NORMAL));
}

void enchant_missile(const item_generation& gen, item_record& item) {
    // At level 10 the draws 0 to 20 go on, so 21 missiles in 100 reach the enchantment. It adds 0
    // to 4, and the two favoured pairs of kind and make can reach 6.
    if (random2(100) > gen.level + 10)
        return;
    item.plus = static_cast<short>(item.plus + random2(5));
    const unsigned make = item_race_bits(item);
    if ((item.kind == MI_ARROW && make == ISFLAG_ELVEN) || (item.kind == MI_BOLT && make == ISFLAG_DWARVEN))
        item.plus = static_cast<short>(item.plus + random2(3));
}

}  // namespace

void make_random_missile(item_generation& gen) {
    item_record& item = gen.item;
    set_quantity(item, 0);
    item.plus = 0;
    item.special = 0;
    if (gen.kind_random())
        item.kind = static_cast<unsigned char>(pick_weighted_of_list(
            30, MI_STONE, 20, MI_DART, 20, MI_ARROW, 10, MI_NEEDLE, 5, MI_SLING_BULLET, 2, MI_JAVELIN));
    // A large rock is not in the weighted list, so it gets here only when asked for. Like a stone,
    // it leaves early and keeps the zero plus and special set above.
    if (item.kind == MI_LARGE_ROCK) {
        set_quantity(item, 2 + random2avg(5, 2));
        return;
    }
    if (item.kind == MI_STONE) {
        set_quantity(item, missile_stack(false));
        return;
    }
    missile_make(gen, item);
    missile_brand_and_quantity(gen, item);
    enchant_missile(gen, item);
}
