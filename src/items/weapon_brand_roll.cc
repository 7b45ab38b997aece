// The brand table of random weapons: one pass of rolls by kind, rows continuing into others.
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/random_weapon.h"

namespace {

// Gives a random weapon its brand through a run of rolls chosen by the weapon's kind. A roll that
// succeeds writes its brand over the one before, so the last success wins and the order of the
// lines is part of the odds. roll_weapon_brand picks the row; some rows make rolls of their own
// and then hand the same item to a shared row, whose later rolls take precedence. The bow row
// differs in that a single number picks the brand.
void brand(item_record& item, int which) {
    set_item_ego(item, ICLASS_WEAPON, which);
}

// One chance in n of the brand.
void chance(item_record& item, int n, int which) {
    if (one_chance_in(n))
        brand(item, which);
}

void flaming_or_freezing(item_record& item, int n) {
    // n is the chance for the pair: with n = 8 either brand comes up 1 time in 16.
    if (one_chance_in(n))
        brand(item, coinflip() ? SPWPN_FLAMING : SPWPN_FREEZING);
}

// 1 in a; the second roll is made only when a brand is already set.
void vorpal(item_record& item, int a, int b) {
    // With a = 4 and b = 3 a plain weapon turns vorpal 1 time in 4 but a branded one 1 time in 12,
    // so earlier brands mostly survive.
    if (one_chance_in(a) && (weapon_brand(item) == SPWPN_NORMAL || one_chance_in(b)))
        brand(item, SPWPN_VORPAL);
}

// Venom is rolled last and keeps its full 1 in 6; speed, just before it, ends up at 1/8 * 5/6,
// about 10%.
void short_sword_row(item_record& item) {
    chance(item, 25, SPWPN_DISTORTION);
    chance(item, 10, SPWPN_VAMPIRICISM);
    chance(item, 8, SPWPN_ELECTROCUTION);
    chance(item, 8, SPWPN_PROTECTION);
    chance(item, 10, SPWPN_ORC_SLAYING);
    flaming_or_freezing(item, 8);
    chance(item, 12, SPWPN_HOLY_WRATH);
    chance(item, 8, SPWPN_DRAINING);
    chance(item, 8, SPWPN_SPEED);
    chance(item, 6, SPWPN_VENOM);
}

void great_sword_row(item_record& item) {
    chance(item, 10, SPWPN_VAMPIRICISM);
    chance(item, 25, SPWPN_DISTORTION);
    flaming_or_freezing(item, 5);
    chance(item, 7, SPWPN_PROTECTION);
    chance(item, 8, SPWPN_ORC_SLAYING);
    chance(item, 12, SPWPN_DRAINING);
    chance(item, 7, SPWPN_ELECTROCUTION);
    chance(item, 4, SPWPN_HOLY_WRATH);
    vorpal(item, 4, 3);
}

void scimitar_row(item_record& item) {
    chance(item, 25, SPWPN_PAIN);
    chance(item, 7, SPWPN_SPEED);
    great_sword_row(item);
}

void hand_axe_row(item_record& item) {
    chance(item, 30, SPWPN_PAIN);
    chance(item, 10, SPWPN_VAMPIRICISM);
    // The bigger axes share this row, and the kind test keeps returning to the hand axe alone.
    if (item.kind == WPN_HAND_AXE)
        chance(item, 10, SPWPN_RETURNING);
    chance(item, 25, SPWPN_DISTORTION);
    vorpal(item, 3, 5);
    chance(item, 6, SPWPN_ORC_SLAYING);
    flaming_or_freezing(item, 4);
    chance(item, 8, SPWPN_ELECTROCUTION);
    chance(item, 12, SPWPN_VENOM);
}

void spear_row(item_record& item) {
    chance(item, 25, SPWPN_PAIN);
    chance(item, 10, SPWPN_VAMPIRICISM);
    if (item.kind == WPN_SPEAR)
        chance(item, 6, SPWPN_RETURNING);
    chance(item, 25, SPWPN_DISTORTION);
    vorpal(item, 5, 6);
    chance(item, 6, SPWPN_ORC_SLAYING);
    flaming_or_freezing(item, 6);
    chance(item, 6, SPWPN_VENOM);
    chance(item, 3, SPWPN_REACHING);
}

void bow_row(item_record& item) {
    // One number decides, so a weapon that gets here always receives a brand. The limits are
    // running totals: out of 1000, 375 flame, 375 frost, 170 protection, 60 vorpal and 20 speed; r
    // = 919 is still protection, 920 is vorpal.
    const int r = random2(1000);
    if (r < 375) brand(item, SPWPN_FLAME);
    else if (r < 750) brand(item, SPWPN_FROST);
    else if (r < 920) brand(item, SPWPN_PROTECTION);
    else if (r < 980) brand(item, SPWPN_VORPAL);
    else brand(item, SPWPN_SPEED);
}

void flail_row(item_record& item) {
    chance(item, 25, SPWPN_PAIN);
    chance(item, 25, SPWPN_DISTORTION);
    vorpal(item, 3, 5);
    chance(item, 4, SPWPN_HOLY_WRATH);
    chance(item, 3, SPWPN_PROTECTION);
    chance(item, 10, SPWPN_DRAINING);
}

void mace_row(item_record& item) {
    // Morningstars and eveningstars also arrive here, without a chance of disruption. For the
    // maces it is rolled first, and about 39% of those brands outlast flail_row (24/25 twice, then
    // 14/15 for vorpal, 3/4, 2/3 and 9/10), leaving nearly 10% overall.
    if (item.kind == WPN_MACE || item.kind == WPN_GREAT_MACE)
        chance(item, 4, SPWPN_DISRUPTION);
    flail_row(item);
}

void morningstar_row(item_record& item) {
    chance(item, 4, SPWPN_VENOM);
    flaming_or_freezing(item, 4);
    chance(item, 20, SPWPN_VAMPIRICISM);
    mace_row(item);
}

void demon_row(item_record& item) {
    // Clears only the race bits, whether or not a brand follows; the other flags stay.
    item.flags &= ~IFLAG_RACE_MASK;
    chance(item, 10, SPWPN_PAIN);
    if (one_chance_in(3) && (item.kind == WPN_DEMON_WHIP || item.kind == WPN_DEMON_TRIDENT))
        brand(item, SPWPN_REACHING);
    chance(item, 5, SPWPN_DRAINING);
    flaming_or_freezing(item, 5);
    chance(item, 5, SPWPN_ELECTROCUTION);
    chance(item, 5, SPWPN_VAMPIRICISM);
    chance(item, 5, SPWPN_VENOM);
}

void whip_row(item_record& item) {
    chance(item, 25, SPWPN_DISTORTION);
    flaming_or_freezing(item, 6);
    chance(item, 6, SPWPN_VENOM);
    // Half of the whips get reaching here, over a brand set above; the two 1 in 5 rolls below
    // leave 1/2 * 4/5 * 4/5, or 32%, with it.
    if (coinflip())
        brand(item, SPWPN_REACHING);
    chance(item, 5, SPWPN_SPEED);
    chance(item, 5, SPWPN_ELECTROCUTION);
}

void quarterstaff_row(item_record& item) {
    chance(item, 30, SPWPN_PAIN);
    chance(item, 25, SPWPN_DISTORTION);
    chance(item, 5, SPWPN_SPEED);
    // Uses chance and not vorpal(), so an existing brand does not lower the odds here.
    chance(item, 10, SPWPN_VORPAL);
    chance(item, 5, SPWPN_PROTECTION);
}

}  // namespace

// A brand already on the item is not cleared first: it stays if no roll succeeds, and vorpal()
// counts it. Kinds without a case are left as they are.
void roll_weapon_brand(item_record& item) {
    switch (item.kind) {
    case WPN_DAGGER:
        chance(item, 4, SPWPN_RETURNING);
        chance(item, 10, SPWPN_PAIN);
        chance(item, 3, SPWPN_VENOM);
        short_sword_row(item);
        break;
    case WPN_SHORT_SWORD:
    case WPN_SABRE: short_sword_row(item); break;
    case WPN_LONG_SWORD:
    case WPN_FALCHION:
        chance(item, 12, SPWPN_VENOM);
        scimitar_row(item);
        break;
    case WPN_SCIMITAR: scimitar_row(item); break;
    case WPN_GREAT_SWORD:
    case WPN_DOUBLE_SWORD:
    case WPN_TRIPLE_SWORD: great_sword_row(item); break;
    case WPN_BATTLEAXE:
    case WPN_EXECUTIONERS_AXE:
    case WPN_BROAD_AXE:
    case WPN_WAR_AXE:
        chance(item, 25, SPWPN_HOLY_WRATH);
        chance(item, 14, SPWPN_DRAINING);
        hand_axe_row(item);
        break;
    case WPN_HAND_AXE: hand_axe_row(item); break;
    case WPN_HALBERD:
    case WPN_GLAIVE:
    case WPN_SCYTHE:
    case WPN_TRIDENT:
    case WPN_LOCHABER_AXE:
        chance(item, 30, SPWPN_HOLY_WRATH);
        chance(item, 4, SPWPN_PROTECTION);
        chance(item, 5, SPWPN_SPEED);
        spear_row(item);
        break;
    case WPN_SPEAR: spear_row(item); break;
    case WPN_SLING:
    case WPN_HAND_CROSSBOW:
        // Half of the slings and hand crossbows skip the row, so flame falls from 37.5% to 18.75%
        // for them.
        if (!coinflip())
            bow_row(item);
        break;
    case WPN_BOW:
    case WPN_CROSSBOW:
    case WPN_LONGBOW: bow_row(item); break;
    case WPN_QUARTERSTAFF: quarterstaff_row(item); break;
    case WPN_EVENINGSTAR:
        if (coinflip())
            brand(item, SPWPN_DRAINING);
        morningstar_row(item);
        break;
    case WPN_MORNINGSTAR: morningstar_row(item); break;
    case WPN_MACE:
    case WPN_GREAT_MACE: mace_row(item); break;
    case WPN_FLAIL:
    case WPN_HAMMER:
    case WPN_SPIKED_FLAIL:
    case WPN_DIRE_FLAIL: flail_row(item); break;
    case WPN_WHIP: whip_row(item); break;
    case WPN_DEMON_BLADE:
    case WPN_DEMON_WHIP:
    case WPN_DEMON_TRIDENT: demon_row(item); break;
    case WPN_BLESSED_BLADE: brand(item, SPWPN_HOLY_WRATH); break;
    default: break;
    }
}
