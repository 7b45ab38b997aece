// The rules of random weapons: kind, artefacts, make, brand, enchantment, curse and look.
#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/random_item.h"
#include "items/random_item_rules.h"
#include "items/random_weapon.h"

namespace {

constexpr int redraw_limit = 10000;
constexpr int abyss_item_level = 51;

// The dagger stands twice, which gives it 2 chances in 12.
constexpr int common_weapons[12] = {
    WPN_KNIFE, WPN_QUARTERSTAFF, WPN_SLING, WPN_SPEAR, WPN_HAND_AXE, WPN_DAGGER,
    WPN_MACE,  WPN_DAGGER,       WPN_CLUB,  WPN_HAMMER, WPN_WHIP,    WPN_SABRE,
};
constexpr int rare_weapons[10] = {
    WPN_TRIPLE_SWORD, WPN_QUICK_BLADE,  WPN_KATANA,      WPN_EXECUTIONERS_AXE, WPN_EVENINGSTAR,
    WPN_DOUBLE_SWORD, WPN_DEMON_WHIP,   WPN_DEMON_TRIDENT, WPN_DEMON_BLADE,    WPN_LAJATANG,
};

bool is_club_kind(int kind) {
    return kind == WPN_CLUB || kind == WPN_GIANT_CLUB || kind == WPN_GIANT_SPIKED_CLUB;
}

int random_weapon_kind(const item_generation& gen) {
    // At level 5 this holds for 15 draws in 20, at level 0 for all of them, and from level 20 on
    // for none.
    if (random2(20) < 20 - gen.level)
        return common_weapons[random2(12)];
    if (!gen.low && random2(100) < gen.level + 10 && one_chance_in(30))
        return rare_weapons[random2(10)];
    int kind = WPN_CLUB;
    for (int t = 0; t < redraw_limit; ++t) {
        kind = random2(NUM_WEAPONS);
        // The rarity works as a chance in ten: a kind of rarity 3 is accepted 3 times in 10, one
        // of rarity 0 never.
        if (weapon_rarity(kind) >= random2(10) + 1)
            break;
    }
    return kind;
}

void random_artefact_plusses(item_record& item) {
    item.plus = 0;
    item.plus2 = 0;
    item.plus = static_cast<short>(item.plus + random2(7));
    item.plus2 = static_cast<short>(item.plus2 + random2(7));
    if (one_chance_in(3)) item.plus = static_cast<short>(item.plus + random2(7));
    if (one_chance_in(3)) item.plus2 = static_cast<short>(item.plus2 + random2(7));
    if (one_chance_in(9)) item.plus = static_cast<short>(item.plus - random2(7));
    if (one_chance_in(9)) item.plus2 = static_cast<short>(item.plus2 - random2(7));
    // A quarter of the artefacts drop the plusses rolled so far for values from 0 down to -5, and
    // are cursed even when both come out 0. Among the others a negative value brings a curse two
    // times in three.
    if (one_chance_in(4)) {
        curse_item(item);
        item.plus = static_cast<short>(-random2(6));
        item.plus2 = static_cast<short>(-random2(6));
    } else if ((item.plus < 0 || item.plus2 < 0) && !one_chance_in(3)) {
        curse_item(item);
    }
}

// True when the weapon became an artefact and is finished.
bool try_weapon_artefact(item_generation& gen) {
    item_record& item = gen.item;
    if (gen.allow_uniques == 0)
        return false;
    // Clubs never become random or unrandom artefacts by this path. At art_level 130 the draw
    // passes 131 times in 2000, and the coin halves that.
    if (item.kind != WPN_CLUB && !gen.very_low && random2(2000) <= gen.art_level && coinflip()) {
        if (!unrandom_artefacts_barred() && one_chance_in(50)) {
            // Passes the kind asked for, not the one drawn, so a random request can get an
            // artefact of any weapon kind. If none can be made, the code falls through to a random
            // artefact.
            const int row = choose_unrandom_artefact(ICLASS_WEAPON, gen.kind_asked);
            if (row >= 0 && make_unrandom_artefact(item, row)) {
                item.quantity = 1;
                return true;
            }
        }
        make_item_random_artefact(item);
        // Sets plus and plus2 afresh, so it has to follow the call that makes the artefact.
        random_artefact_plusses(item);
        item.quantity = 1;
        return true;
    }
    // Compares level_asked for the Abyss because level has been lowered to 50 by then. At level 20
    // the draw passes 91 times in 3000, and one in 12 of those goes on to try a fixed artefact.
    if (!gen.low && random2(3000) <= 3 * gen.level + 30 && one_chance_in(12)
        && make_fixed_artefact_weapon(item, gen.level_asked == abyss_item_level, 0)) {
        item.quantity = 1;
        return true;
    }
    return false;
}

// One roll of the make table: 0 means heads of a coin, n one chance in n.
struct make_roll {
    int chance;
    unsigned make;
};

bool roll(int chance) {
    return chance == 0 ? coinflip() : one_chance_in(chance);
}

// Goes through the whole list and rolls each entry on its own, so a hit does not stop the later
// rolls.
void apply_make_rolls(item_record& item, std::initializer_list<make_roll> rolls) {
    for (const make_roll& r : rolls)
        if (roll(r.chance))
            set_item_race_bits(item, r.make);
}

void clear_make(item_record& item) {
    item.flags &= ~IFLAG_RACE_MASK;
}

// Kinds that are not listed keep the make they came with. A chance of 0 in the lists is a coin
// toss, so an axe is dwarven more readily than orcish.
void random_make_by_kind(item_record& item) {
    switch (item.kind) {
    case WPN_CLUB: apply_make_rolls(item, {{0, ISFLAG_ORCISH}}); break;
    case WPN_MACE:
    case WPN_FLAIL:
    case WPN_SPIKED_FLAIL:
    case WPN_GREAT_MACE:
    case WPN_DIRE_FLAIL:
        apply_make_rolls(item, {{6, ISFLAG_ELVEN}, {4, ISFLAG_DWARVEN}, {3, ISFLAG_ORCISH}});
        break;
    case WPN_DAGGER: apply_make_rolls(item, {{3, ISFLAG_ORCISH}, {4, ISFLAG_DWARVEN}, {4, ISFLAG_ELVEN}}); break;
    case WPN_MORNINGSTAR:
    case WPN_HAMMER: apply_make_rolls(item, {{3, ISFLAG_ORCISH}, {3, ISFLAG_DWARVEN}}); break;
    case WPN_SHORT_SWORD:
        apply_make_rolls(item, {{3, ISFLAG_ORCISH}, {3, ISFLAG_DWARVEN}, {3, ISFLAG_ELVEN}});
        break;
    case WPN_LONG_SWORD: apply_make_rolls(item, {{4, ISFLAG_ORCISH}, {0, ISFLAG_ELVEN}}); break;
    case WPN_GREAT_SWORD: apply_make_rolls(item, {{3, ISFLAG_ORCISH}}); break;
    case WPN_SCIMITAR: apply_make_rolls(item, {{0, ISFLAG_ORCISH}}); break;
    case WPN_HAND_AXE:
    case WPN_BATTLEAXE:
    case WPN_BROAD_AXE:
    case WPN_WAR_AXE: apply_make_rolls(item, {{3, ISFLAG_ORCISH}, {0, ISFLAG_DWARVEN}}); break;
    case WPN_SPEAR:
    case WPN_TRIDENT: apply_make_rolls(item, {{4, ISFLAG_ORCISH}, {4, ISFLAG_ELVEN}}); break;
    case WPN_HALBERD:
    case WPN_GLAIVE:
    case WPN_EXECUTIONERS_AXE:
    case WPN_LOCHABER_AXE: apply_make_rolls(item, {{5, ISFLAG_ORCISH}}); break;
    case WPN_SLING:
    case WPN_KATANA:
    case WPN_KNIFE:
    case WPN_LAJATANG:
        // These four kinds take no random make; set_make can still give them one that the caller
        // asked for.
        clear_make(item);
        item.special = SPWPN_NORMAL;
        break;
    case WPN_BOW: apply_make_rolls(item, {{6, ISFLAG_ORCISH}, {0, ISFLAG_ELVEN}}); break;
    case WPN_CROSSBOW: apply_make_rolls(item, {{4, ISFLAG_ORCISH}, {4, ISFLAG_DWARVEN}}); break;
    case WPN_HAND_CROSSBOW: apply_make_rolls(item, {{3, ISFLAG_ELVEN}}); break;
    case WPN_QUICK_BLADE: apply_make_rolls(item, {{4, ISFLAG_ELVEN}}); break;
    case WPN_BLOWGUN: apply_make_rolls(item, {{10, ISFLAG_ELVEN}, {4, ISFLAG_ORCISH}}); break;
    case WPN_FALCHION:
        apply_make_rolls(item, {{5, ISFLAG_DWARVEN}, {3, ISFLAG_ORCISH}, {3, ISFLAG_ELVEN}});
        break;
    case WPN_LONGBOW:
        if (one_chance_in(3))
            set_item_race_bits(item, ISFLAG_ELVEN);
        else
            clear_make(item);
        break;
    default: break;
    }
}

void set_make(item_generation& gen) {
    item_record& item = gen.item;
    // Half the weapons with a random make skip the table altogether. An asked make is applied
    // afterwards.
    if (gen.race == MAKE_RANDOM && coinflip())
        random_make_by_kind(item);
    set_asked_make(item, gen.race);
    // Strips the orcish make from a good item even when the caller asked for it.
    if (gen.good && item_race_bits(item) == ISFLAG_ORCISH)
        clear_make(item);
}

// Expects plus and plus2 to be reset and the make to be final. The changes stay in the totals,
// since the later steps add to them instead of replacing them.
void make_changes_enchantment(item_record& item) {
    switch (item_race_bits(item)) {
    case ISFLAG_DWARVEN:
        if (coinflip()) ++item.plus;
        if (coinflip()) ++item.plus2;
        break;
    case ISFLAG_ELVEN: item.plus = static_cast<short>(item.plus + random2(3)); break;
    case ISFLAG_ORCISH:
        if (coinflip()) --item.plus;
        if (coinflip()) ++item.plus2;
        break;
    default: break;
    }
}

void enchant_weapon(item_generation& gen) {
    item_record& item = gen.item;
    // A good item enchants as if it were at level 200, far past the usual limit of 50.
    const int e = gen.good ? 200 : gen.level;
    for (int t = 0; t < 4; ++t) {
        item.plus = static_cast<short>(item.plus + random2(3));
        // Decides whether another round follows. At level 10 the draws 0 to 30 go on, 31 in 350;
        // for a good item 221 in 350 do. Four rounds of at most 2 add no more than 8.
        if (random2(350) > e + 20)
            break;
    }
    for (int t = 0; t < 4; ++t) {
        item.plus2 = static_cast<short>(item.plus2 + random2(3));
        if (random2(500) > e + 50)
            break;
    }
}

void brand_and_enchant(item_generation& gen) {
    item_record& item = gen.item;
    const bool demon = is_demon_weapon(item);
    // At level 10 the draw succeeds 61 times in 200; good items and demon weapons need no luck.
    const bool enchanted = random2(200) <= gen.level + 50 || gen.good || demon;
    if (enchanted && !is_club_kind(item.kind)) {
        const int passes = gen.good ? 5 : 1;
        // Stops at the first brand, so a good weapon gets up to five tries and others one. A try
        // can leave the weapon without a brand.
        for (int p = 0; p < passes && weapon_brand(item) == SPWPN_NORMAL; ++p)
            if (random2(300) <= gen.level + 100 || gen.good || demon)
                roll_weapon_brand(item);
        // A good weapon that is still unbranded gets 2 to 4 on both plusses instead.
        if (gen.good && weapon_brand(item) == SPWPN_NORMAL) {
            item.plus = static_cast<short>(item.plus + 2 + random2(3));
            item.plus2 = static_cast<short>(item.plus2 + 2 + random2(3));
        }
        enchant_weapon(gen);
    } else if (one_chance_in(12)) {
        curse_item(item);
        item.plus = static_cast<short>(item.plus - random2(4));
        item.plus2 = static_cast<short>(item.plus2 - random2(4));
        set_item_ego(item, ICLASS_WEAPON, SPWPN_NORMAL);
    }
}

// Has to run after the branding. Holy wrath and orc slaying always go from an orcish weapon, and
// any other brand goes half the time.
void orcish_brand_loss(item_record& item) {
    if (item_race_bits(item) != ISFLAG_ORCISH)
        return;
    const int brand = weapon_brand(item);
    if (brand == SPWPN_HOLY_WRATH || brand == SPWPN_ORC_SLAYING
        || (brand != SPWPN_NORMAL && coinflip()))
        set_item_ego(item, ICLASS_WEAPON, SPWPN_NORMAL);
}

}  // namespace

bool weapon_gets_cosmetic_look(const item_record& item) {
    bool look = weapon_brand(item) != SPWPN_NORMAL || item_is_random_artefact(item);
    // A weapon whose only distinction is a nonzero plus gets a look one time in 3, or one in 7 if
    // it has a make.
    if (!look && (item.plus != 0 || item.plus2 != 0))
        look = one_chance_in(item_race_bits(item) != 0 ? 7 : 3);
    // A look that is already there is kept, and the club kinds never get one.
    return look && !is_club_kind(item.kind) && item_cosmetic_bits(item) == 0;
}

void make_random_weapon(item_generation& gen) {
    item_record& item = gen.item;
    if (gen.kind_random())
        item.kind = static_cast<unsigned char>(random_weapon_kind(gen));
    // Must come before the resets below, which would wipe the plusses of a finished artefact.
    if (try_weapon_artefact(gen))
        return;
    // Swapped only after the artefact attempt, which therefore still sees the kind that was asked
    // for. The make rolls then use the long sword's row.
    if (gen.good && (gen.kind_asked == WPN_CLUB || gen.kind_asked == WPN_SLING))
        item.kind = WPN_LONG_SWORD;
    item.plus = 0;
    item.plus2 = 0;
    item.special = 0;
    // The order is binding: the make decides the first plus changes, the brand comes next, orcish
    // weapons may then lose it, and the look depends on the final brand and plusses.
    set_make(gen);
    make_changes_enchantment(item);
    brand_and_enchant(gen);
    orcish_brand_loss(item);
    if (weapon_gets_cosmetic_look(item))
        set_item_cosmetic_bits(item, coinflip() ? ISFLAG_GLOWING : ISFLAG_RUNED);
    item.quantity = 1;
}
