/*
 * Two pure tests on a pair of brands, used when a launched shot's damage, flavour and
 * identification are worked out.
 */
#include "items/missile_brands.h"

#include "items/item_kinds.h"

bool shot_is_elemental(int launcher_brand, int missile_brand) {
    // Frost with ice gives 2 - 0, elemental; frost with flame ammunition gives 1 - 1, not
    // elemental.
    const int cold = (launcher_brand == SPWPN_FROST) + (missile_brand == SPMSL_ICE);
    const int fire = (launcher_brand == SPWPN_FLAME) + (missile_brand == SPMSL_FLAME);
    return cold - fire != 0;
}

bool missile_brand_revealed(int launcher_brand, int missile_brand) {
    if (launcher_brand == SPWPN_FLAME && missile_brand == SPMSL_FLAME)
        return false;
    if (launcher_brand == SPWPN_FROST && missile_brand == SPMSL_ICE)
        return false;
    return !(launcher_brand == SPWPN_VENOM && missile_brand == SPMSL_POISONED);
}
