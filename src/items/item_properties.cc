// The small questions the game asks about an item: flag bits, helmets, nets, table numbers, skills, hands and mass.
#include "items/item_properties.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "items/artefact.h"
#include "items/deck_cards.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_tables.h"
#include "world/actor.h"
#include "monsters/monster_type_weight.h"
#include "world/player.h"
#include "player/player_body_size.h"
#include "player/player_equipment.h"
#include "names/skill_names.h"

namespace {

// Answers questions about an item by combining its own fields with the table row of its kind. The
// row helpers check the class first, since a kind number means something only within its class,
// and give null when there is no row, which the callers turn into a neutral answer such as 0 or an
// empty name. The fields special, plus and plus2 change meaning with class and artefact status, so
// code that reads them tests those first. Questions about a bare kind build a temporary item and
// take the same path, which keeps both answers alike.
const weapon_property_row* weapon_row(const item_record& item) {
    return item.item_class == ICLASS_WEAPON ? weapon_property(item.kind) : nullptr;
}

// Staves and rods read the quarterstaff's numbers.
const weapon_property_row* weapon_or_staff_row(const item_record& item) {
    if (item.item_class == ICLASS_STAFF)
        return weapon_property(WPN_QUARTERSTAFF);
    return weapon_row(item);
}

const missile_property_row* missile_row(const item_record& item) {
    return item.item_class == ICLASS_MISSILE ? missile_property(item.kind) : nullptr;
}

const armour_property_row* armour_row(const item_record& item) {
    return item.item_class == ICLASS_ARMOUR ? armour_property(item.kind) : nullptr;
}

// The class must be tested here, because jewellery_is_amulet looks at the kind number alone.
bool is_ring(const item_record& item) {
    return item.item_class == ICLASS_JEWELLERY && !jewellery_is_amulet(item);
}

// Only class, kind and quantity are filled in; the rest keeps the record's defaults. The kind is
// narrowed to an unsigned char, so it must lie between 0 and 255.
item_record temporary_item(int item_class, int kind) {
    item_record item;
    item.item_class = static_cast<item_class_type>(item_class);
    item.kind = static_cast<unsigned char>(kind);
    item.quantity = 1;
    return item;
}

// Weapons and missiles of these kinds, and hides and beast armours, have no make.
bool item_takes_no_make(const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON:
        switch (item.kind) {
        case WPN_SLING: case WPN_QUARTERSTAFF: case WPN_GIANT_CLUB: case WPN_GIANT_SPIKED_CLUB:
        case WPN_KATANA: case WPN_DEMON_BLADE: case WPN_DEMON_WHIP: case WPN_DEMON_TRIDENT:
        case WPN_KNIFE: case WPN_LAJATANG:
            return true;
        default:
            return false;
        }
    case ICLASS_MISSILE:
        return item.kind == MI_STONE || item.kind == MI_LARGE_ROCK || item.kind == MI_THROWING_NET;
    case ICLASS_ARMOUR:
        // A range test, which relies on the hides and beast armours being numbered without a gap
        // between these two kinds.
        return item.kind >= ARM_DRAGON_HIDE && item.kind <= ARM_SWAMP_DRAGON_ARMOUR;
    default:
        // Classes other than weapons, missiles and armour cannot take a make at all.
        return true;
    }
}

// Dwarven make refuses the robe and the two lighter leathers, elven make the three heavy mails;
// any other race value is accepted here.
bool race_refused_by_armour(const item_record& item, unsigned race) {
    if (item.item_class != ICLASS_ARMOUR)
        return false;
    if (race == ISFLAG_DWARVEN)
        return item.kind == ARM_ROBE || item.kind == ARM_LEATHER_ARMOUR || item.kind == ARM_STUDDED_LEATHER_ARMOUR;
    if (race == ISFLAG_ELVEN)
        return item.kind == ARM_SPLINT_MAIL || item.kind == ARM_BANDED_MAIL || item.kind == ARM_PLATE_MAIL;
    return false;
}

const char* helmet_decoration_word(int decoration) {
    // The value is the high byte still in its place, as helmet_decoration returns it, not a number
    // shifted down.
    switch (decoration) {
    case 0: return "";
    case THELM_DESC_WINGED: return "winged ";
    case THELM_DESC_HORNED: return "horned ";
    case THELM_DESC_CRESTED: return "crested ";
    case THELM_DESC_PLUMED: return "plumed ";
    case THELM_DESC_SPIKED: return "spiked ";
    case THELM_DESC_VISORED: return "visored ";
    case THELM_DESC_JEWELLED: return "jewelled ";
    default: return "buggy ";
    }
}

const char* helmet_style_word(int style) {
    switch (style) {
    case THELM_HELM: return "helm";
    case THELM_CAP: return "cap";
    case THELM_WIZARD_HAT: return "wizard's hat";
    default: return "helmet";
    }
}

// Indexed directly by weapon kind, so the order of the numbers must follow the order of the kinds:
// kind 0 has rarity 10 and kind 1 has 9.
constexpr auto weapon_rarities = std::to_array<int>({
    10, 9, 8, 10, 7, 8, 7, 6, 6, 9, 6, 8, 5, 8, 8, 6, 4, 5, 9, 2, 1, 1, 0, 0,
    0,  0, 0, 0,  8, 2, 4, 8, 0, 0, 0, 4, 7, 6, 4, 3, 2, 0, 5, 7, 0, 2, 0, 1,
});
// Catches a kind added without a rarity, but not two entries in the wrong order.
static_assert(weapon_rarities.size() == NUM_WEAPONS);

// The equipment slot an item of its class would be worn or wielded in; -1 for none.
// Rings give the left hand; the callers try the right hand as well.
int matching_equipment_slot(const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON:
    case ICLASS_STAFF:
        return EQ_WEAPON;
    case ICLASS_ARMOUR:
        return armour_slot(item);
    case ICLASS_JEWELLERY:
        return jewellery_is_amulet(item) ? EQ_AMULET : EQ_LEFT_RING;
    default:
        return -1;
    }
}

bool same_pack_letter_in(int slot, const item_record& item) {
    const item_record* equipped = player_equipped_item(slot);
    // Compares pack letters and not addresses, so a copy of an equipped item is recognised too.
    return equipped != nullptr && equipped->pack_letter == item.pack_letter;
}

bool item_is_equipped_by_letter(const item_record& item) {
    const int slot = matching_equipment_slot(item);
    if (slot < 0)
        return false;
    // EQ_LEFT_RING stands for both hands here, since a ring does not say which one it is on.
    if (slot == EQ_LEFT_RING)
        return same_pack_letter_in(EQ_LEFT_RING, item) || same_pack_letter_in(EQ_RIGHT_RING, item);
    return same_pack_letter_in(slot, item);
}

bool randart_has_any_property(const item_record& item, std::initializer_list<int> properties) {
    if (!item_is_random_artefact(item))
        return false;
    if (item.item_class != ICLASS_WEAPON && item.item_class != ICLASS_ARMOUR && item.item_class != ICLASS_JEWELLERY)
        return false;
    // One generation for all the properties asked about.
    artefact_properties values;
    generate_artefact_properties(item, values);
    for (int property : properties) {
        // Any value other than 0 counts, a negative one included.
        if (values[property] != 0)
            return true;
    }
    return false;
}

}  // namespace

bool item_is_cursed(const item_record& item) { return (item.flags & IFLAG_CURSED) != 0; }

bool item_known_cursed(const item_record& item) {
    return item_has_flags(item, IFLAG_CURSE_KNOWN | IFLAG_CURSED);
}

// Not the opposite of item_known_cursed: while the curse status is unknown, both answer false.
bool item_known_uncursed(const item_record& item) {
    return (item.flags & IFLAG_CURSE_KNOWN) != 0 && (item.flags & IFLAG_CURSED) == 0;
}

// Neither this nor uncurse_item touches IFLAG_CURSE_KNOWN, so what the player knows about the
// curse is a separate step.
void curse_item(item_record& item) { item.flags |= IFLAG_CURSED; }
void uncurse_item(item_record& item) { item.flags &= ~IFLAG_CURSED; }

// Every bit of the mask must be set, not just one of them; an empty mask gives true.
bool item_has_flags(const item_record& item, unsigned mask) { return (item.flags & mask) == mask; }
void clear_item_flags(item_record& item, unsigned mask) { item.flags &= ~mask; }

unsigned item_race_bits(const item_record& item) { return item.flags & IFLAG_RACE_MASK; }
unsigned item_cosmetic_bits(const item_record& item) { return item.flags & IFLAG_COSMETIC_MASK; }

void set_item_cosmetic_bits(item_record& item, unsigned bits) {
    // Masking both sides keeps stray bits in the argument from changing flags outside the cosmetic
    // field.
    item.flags = (item.flags & ~IFLAG_COSMETIC_MASK) | (bits & IFLAG_COSMETIC_MASK);
}

// A refused race leaves the flags as they were, an earlier race included, and the caller is not
// told.
void set_item_race_bits(item_record& item, unsigned race) {
    if (item_takes_no_make(item) || race_refused_by_armour(item, race))
        return;
    item.flags = (item.flags & ~IFLAG_RACE_MASK) | (race & IFLAG_RACE_MASK);
}

// For a net, plus2 is a yes or no mark. The kind is checked because other items, helmets among
// them, keep different data in that field.
void set_net_stationary(item_record& item) {
    if (item.item_class == ICLASS_MISSILE && item.kind == MI_THROWING_NET)
        item.plus2 = 1;
}

void clear_net_stationary(item_record& item) {
    if (item.item_class == ICLASS_MISSILE && item.kind == MI_THROWING_NET)
        item.plus2 = 0;
}

bool net_is_stationary(const item_record& item) {
    return item.item_class == ICLASS_MISSILE && item.kind == MI_THROWING_NET && item.plus2 != 0;
}

// plus2 packs two values: the low byte is the style and the high byte the decoration. With plus2
// at 0x0302 the style is 2 and the decoration 0x0300.
int helmet_style(const item_record& item) { return item.plus2 & 0xff; }
int helmet_decoration(const item_record& item) { return item.plus2 & 0xff00; }

void set_helmet_style(item_record& item, int style) {
    item.plus2 = static_cast<short>((item.plus2 & 0xff00) | (style & 0xff));
    // The two hard styles also force the kind to helmet; the other styles leave the kind to the
    // caller.
    if (style == THELM_HELMET || style == THELM_HELM)
        item.kind = ARM_HELMET;
}

// The style is read from the item to judge the decoration, so it has to be set first. On a cap or
// a wizard's hat a decoration numbered above the plume becomes none.
void set_helmet_decoration(item_record& item, int value) {
    const int style = helmet_style(item);
    if ((style == THELM_CAP || style == THELM_WIZARD_HAT) && value > THELM_DESC_PLUMED)
        value = 0;
    item.plus2 = static_cast<short>((value & 0xff00) | style);
}

void set_random_helmet_decoration(item_record& item) {
    // Hard helmets draw with a bound of 8 and soft headgear with 5. The shift moves the number
    // into the high byte, so 3 becomes 0x0300.
    const int decoration = is_hard_helmet(item) ? random2(8) : random2(5);
    set_helmet_decoration(item, decoration << 8);
}

// Both kind and style must agree, as caps and hats can share the helmet kind and differ only in
// style.
bool is_hard_helmet(const item_record& item) {
    if (item.item_class != ICLASS_ARMOUR || item.kind != ARM_HELMET)
        return false;
    const int style = helmet_style(item);
    return style == THELM_HELMET || style == THELM_HELM;
}

std::string item_base_name(const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON:
        return weapon_name_of_kind(item.kind);
    case ICLASS_MISSILE: {
        const missile_property_row* row = missile_row(item);
        return row != nullptr ? row->name : "";
    }
    case ICLASS_ARMOUR: {
        if (item.kind == ARM_HELMET) {
            const int style = helmet_style(item);
            std::string name;
            // Only the hard styles show their decoration: a winged helm is named so, but a plumed
            // cap is just a cap.
            if (style == THELM_HELMET || style == THELM_HELM)
                name = helmet_decoration_word(helmet_decoration(item));
            return name + helmet_style_word(style);
        }
        const armour_property_row* row = armour_row(item);
        return row != nullptr ? row->name : "";
    }
    default:
        return "";
    }
}

// Does not look at the class, so the item must already be known to be armour; another class would
// read the row of an unrelated armour kind.
int armour_slot(const item_record& item) { return armour_slot_of_kind(item.kind); }

int armour_slot_of_kind(int kind) {
    const armour_property_row* row = armour_property(kind);
    return row != nullptr ? row->slot : -1;
}

// Changes the kind in place and leaves the other fields alone. True means that the kind changed,
// so armour that is not a hide gives false.
bool hide_to_armour(item_record& item) {
    if (item.item_class != ICLASS_ARMOUR)
        return false;
    switch (item.kind) {
    case ARM_DRAGON_HIDE: item.kind = ARM_DRAGON_ARMOUR; return true;
    case ARM_TROLL_HIDE: item.kind = ARM_TROLL_LEATHER_ARMOUR; return true;
    case ARM_ICE_DRAGON_HIDE: item.kind = ARM_ICE_DRAGON_ARMOUR; return true;
    case ARM_STEAM_DRAGON_HIDE: item.kind = ARM_STEAM_DRAGON_ARMOUR; return true;
    case ARM_MOTTLED_DRAGON_HIDE: item.kind = ARM_MOTTLED_DRAGON_ARMOUR; return true;
    case ARM_STORM_DRAGON_HIDE: item.kind = ARM_STORM_DRAGON_ARMOUR; return true;
    case ARM_GOLD_DRAGON_HIDE: item.kind = ARM_GOLD_DRAGON_ARMOUR; return true;
    case ARM_SWAMP_DRAGON_HIDE: item.kind = ARM_SWAMP_DRAGON_ARMOUR; return true;
    default: return false;
    }
}

int armour_ego(const item_record& item) {
    if (item.item_class != ICLASS_ARMOUR)
        return 0;
    // On a randomly made artefact special is not an ego, so it is hidden; an unrandom artefact
    // passes and gives its special.
    if (item_is_random_artefact(item) && !item_is_unrandom_artefact(item))
        return 0;
    return item.special;
}

// Artefacts are refused because their special field has another use, and writing an ego there
// would spoil it. False means that nothing was changed.
bool set_item_ego(item_record& item, int item_class, int ego) {
    if (item.item_class != item_class || item_is_random_artefact(item) || item_is_unrandom_artefact(item)
        || item_is_fixed_artefact(item))
        return false;
    item.special = ego;
    return true;
}

bool armour_is_shield(const item_record& item) {
    return item.item_class == ICLASS_ARMOUR
        && (item.kind == ARM_SHIELD || item.kind == ARM_BUCKLER || item.kind == ARM_LARGE_SHIELD);
}

// Amulets are numbered after all the rings. The class is not checked, so the caller must know that
// the item is jewellery.
bool jewellery_is_amulet(const item_record& item) { return item.kind >= AMU_FIRST_AMULET; }

// The answer is how many bonuses the ring carries, not their size: slaying has two, the listed
// others one.
int ring_has_plusses(const item_record& item) {
    if (item.item_class != ICLASS_JEWELLERY)
        return 0;
    switch (item.kind) {
    case RING_PROTECTION:
    case RING_STRENGTH:
    case RING_EVASION:
    case RING_DEXTERITY:
    case RING_INTELLIGENCE:
        return 1;
    case RING_SLAYING:
        return 2;
    default:
        return 0;
    }
}

// One table field holds both the damage type and the damage flags; this and weapon_damage_flags
// each mask out their own half.
int weapon_damage_type(const item_record& item) {
    const weapon_property_row* row = weapon_row(item);
    return row != nullptr ? row->damage_type & DAM_TYPE_MASK : 0;
}

int weapon_damage_flags(const item_record& item) {
    const weapon_property_row* row = weapon_row(item);
    return row != nullptr ? row->damage_type & DAM_FLAG_MASK : 0;
}

bool weapon_has_damage_flag(const item_record& item, int mask) { return (weapon_damage_flags(item) & mask) != 0; }
bool weapon_can_cut(const item_record& item) { return weapon_has_damage_flag(item, DAM_FLAG_CUT); }

bool is_demon_weapon(const item_record& item) {
    return item.item_class == ICLASS_WEAPON
        && (item.kind == WPN_DEMON_BLADE || item.kind == WPN_DEMON_WHIP || item.kind == WPN_DEMON_TRIDENT);
}

int weapon_strength_share(const item_record& item) {
    const weapon_property_row* row = weapon_or_staff_row(item);
    return row != nullptr ? row->strength_share : 0;
}

int weapon_size(const item_record& item) {
    const weapon_property_row* row = weapon_or_staff_row(item);
    return row != nullptr ? row->size : 0;
}

// Above 0 the weapon is large for the body, below 0 it is small. A weapon without a row counts as
// size 0.
int weapon_size_difference(const item_record& item, int body_size) { return weapon_size(item) - body_size; }

int weapon_rarity(int kind) {
    if (kind < 0 || kind >= NUM_WEAPONS)
        return 0;
    return weapon_rarities[kind];
}

// This also defines a launcher: a weapon whose row names some ammunition. Anything without a
// weapon row gives MI_NONE and so is not one.
int launcher_ammo_kind(const item_record& item) {
    const weapon_property_row* row = weapon_row(item);
    return row != nullptr ? row->ammo_kind : MI_NONE;
}

bool item_is_launcher(const item_record& item) { return launcher_ammo_kind(item) != MI_NONE; }

std::string launcher_ammo_name(const item_record& item) { return missile_name_of_kind(launcher_ammo_kind(item)); }

std::string missile_name_of_kind(int kind) {
    const missile_property_row* row = missile_property(kind);
    return row != nullptr ? row->name : "eggplant";
}

std::string weapon_name_of_kind(int kind) {
    const weapon_property_row* row = weapon_property(kind);
    return row != nullptr ? row->name : "";
}

// Artefacts of both sorts report no brand here, unlike armour_ego, which lets the unrandom ones
// through.
int missile_brand(const item_record& item) {
    if (item.item_class != ICLASS_MISSILE || item_is_random_artefact(item) || item_is_unrandom_artefact(item))
        return 0;
    return item.special;
}

int weapon_brand(const item_record& item) {
    if (item.item_class != ICLASS_WEAPON)
        return 0;
    // Must come before the plain return of special, since on a fixed artefact that field says
    // which artefact it is. Those without a case here count as unbranded.
    if (item_is_fixed_artefact(item)) {
        switch (item.special) {
        case SPWPN_SWORD_OF_CEREBOV: return SPWPN_FLAMING;
        case SPWPN_STAFF_OF_OLGREB: return SPWPN_VENOM;
        case SPWPN_VAMPIRES_TOOTH: return SPWPN_VAMPIRICISM;
        default: return SPWPN_NORMAL;
        }
    }
    // These artefacts keep their brand among the generated properties.
    if (item_is_random_artefact(item) || item_is_unrandom_artefact(item))
        return artefact_property(item, ARTP_BRAND);
    return item.special;
}

int ranged_skill_for_item(const item_record& item) {
    if (item_is_launcher(item))
        return weapon_row(item)->skill;
    if (item.item_class == ICLASS_MISSILE && item.kind == MI_DART)
        return SKILL_DARTS;
    if (item.item_class == ICLASS_MISSILE && item.kind == MI_JAVELIN)
        return SKILL_POLEARMS;
    return SKILL_THROWING;
}

int melee_skill_for_item(const item_record& item) {
    const weapon_property_row* row = weapon_row(item);
    // The skill in a launcher's row is its ranged skill, so a launcher swung in melee falls
    // through to plain fighting.
    if (row != nullptr && !item_is_launcher(item))
        return row->skill;
    if (item.item_class == ICLASS_STAFF)
        return SKILL_STAVES;
    return SKILL_FIGHTING;
}

bool item_is_throwable(const item_record& item, int body_size) {
    // For weapons the table decides alone; body size matters only for javelins and nets, which
    // need a body above size 2.
    if (const weapon_property_row* row = weapon_row(item))
        return row->throwable != 0;
    if (const missile_property_row* row = missile_row(item)) {
        if ((item.kind == MI_JAVELIN || item.kind == MI_THROWING_NET) && body_size <= 2)
            return false;
        return row->throwable != 0;
    }
    return false;
}

// The meaning of which depends on the class: 0 is damage for weapons and missiles but armour class
// for armour, and 1 is accuracy or evasion. A number without a meaning for the class gives 0.
int item_table_property(const item_record& item, int which) {
    if (item.item_class == ICLASS_WEAPON || item.item_class == ICLASS_STAFF) {
        const weapon_property_row* row = weapon_or_staff_row(item);
        if (row == nullptr)
            return 0;
        switch (which) {
        case 0: return row->damage;
        case 1: return row->to_hit;
        case 2: return row->speed;
        // Staves borrow the quarterstaff's row, so its acquirement weight is held back from them.
        case 3: return item.item_class == ICLASS_WEAPON ? row->acquire_weight : 0;
        default: return 0;
        }
    }
    if (const missile_property_row* row = missile_row(item))
        return which == 0 ? row->damage : 0;
    if (const armour_property_row* row = armour_row(item)) {
        switch (which) {
        case 0: return row->ac;
        case 1: return row->evasion;
        default: return 0;
        }
    }
    return 0;
}

bool missile_fits_launcher(const item_record& missile, const item_record& launcher) {
    if (missile.item_class != ICLASS_MISSILE)
        return false;
    const int ammo = launcher_ammo_kind(launcher);
    // A sling's row names stones as its ammunition, so bullets need a rule of their own.
    return missile.kind == ammo || (missile.kind == MI_SLING_BULLET && ammo == MI_STONE);
}

int missile_fire_mode(int body_size, const item_record* launcher, const item_record& missile) {
    // Launching is tried before throwing, so a missile that could also be thrown gives 1 with a
    // fitting launcher and 2 without it.
    if (missile.item_class == ICLASS_MISSILE && launcher != nullptr && missile_fits_launcher(missile, *launcher))
        return 1;
    if (item_is_throwable(missile, body_size))
        return 2;
    return 0;
}

int missile_fire_mode(const actor& thrower, const item_record* launcher, const item_record& missile) {
    return missile_fire_mode(thrower.body_size(1, false), launcher, missile);
}

int item_hands_needed(const item_record& item, int body_size) {
    int hands = HANDS_ONE_HANDED;
    switch (item.item_class) {
    case ICLASS_ARMOUR:
        if (item.kind == ARM_CENTAUR_BARDING || item.kind == ARM_NAGA_BARDING || armour_slot(item) == EQ_BODY_ARMOUR)
            hands = HANDS_TWO_HANDED;
        break;
    case ICLASS_CORPSE:
        hands = HANDS_TWO_HANDED;
        break;
    case ICLASS_STAFF:
    case ICLASS_WEAPON: {
        if (item.item_class == ICLASS_STAFF || item.kind == WPN_QUARTERSTAFF) {
            // Staves go by body size alone: size 1 needs two hands, size 3 the half-handed grip
            // and size 5 one hand.
            hands = body_size < 2 ? HANDS_TWO_HANDED : body_size < 5 ? HANDS_HALF_HANDED : HANDS_ONE_HANDED;
            break;
        }
        const weapon_property_row* row = weapon_row(item);
        if (row == nullptr)
            break;
        // HANDS_DOUBLE is a table mark and not a step on the scale, so it is turned into two hands
        // before any sum is done.
        hands = row->hands == HANDS_DOUBLE ? HANDS_TWO : row->hands;
        // Launchers and whips keep the table's grip for every body size.
        if (!item_is_launcher(item) && item.kind != WPN_WHIP && item.kind != WPN_DEMON_WHIP) {
            const int difference = weapon_size_difference(item, body_size);
            // Small bodies need more hands for weapons larger than themselves, large bodies fewer
            // for smaller ones; size 3 keeps the table's value. A double weapon gives one step
            // back: at size 4 in a size 5 body the change is -1 + 1, so nothing, and in a size 6
            // body it is -1.
            if (body_size < 3 && difference > 0)
                hands += difference;
            else if (body_size > 3 && difference < 0)
                hands += difference + (row->hands == HANDS_DOUBLE ? 1 : 0);
        }
        break;
    }
    default:
        break;
    }
    // The adjustment can run past either end of the scale, so the result is brought back into it.
    return std::clamp(hands, static_cast<int>(HANDS_ONE_HANDED), static_cast<int>(HANDS_TWO_HANDED));
}

int ranged_skill_for_kind(int item_class, int kind) { return ranged_skill_for_item(temporary_item(item_class, kind)); }
int melee_skill_for_kind(int item_class, int kind) { return melee_skill_for_item(temporary_item(item_class, kind)); }

int hands_needed_for_kind(int item_class, int kind, int body_size) {
    return item_hands_needed(temporary_item(item_class, kind), body_size);
}

// Rods are numbered after STAFF_CHANNELING, so each item of the staff class is either a rod or a
// plain staff.
bool staff_is_rod(const item_record& item) { return item.item_class == ICLASS_STAFF && item.kind > STAFF_CHANNELING; }
bool item_is_plain_staff(const item_record& item) {
    return item.item_class == ICLASS_STAFF && item.kind <= STAFF_CHANNELING;
}

bool item_is_rune(const item_record& item) {
    return item.item_class == ICLASS_MISC && item.kind == MISC_RUNE_OF_ZOT;
}

bool item_is_critical(const item_record& item) {
    if (!item_record_in_use(item))
        return false;
    if (item.item_class == ICLASS_ORB)
        return true;
    // For a rune, plus says which rune it is; the demonic and abyssal ones are left out.
    return item_is_rune(item) && item.plus != RUNE_DEMONIC
        && item.plus != RUNE_ABYSSAL;
}

bool shield_incompatible(const item_record& weapon, const item_record* shield) {
    // A null shield means whatever shield the player has now. If there is none either, nothing can
    // conflict.
    if (shield == nullptr)
        shield = player_shield();
    if (shield == nullptr)
        return false;
    // The hands are counted for the player's body, whoever holds the weapon. Rods and launchers
    // are let through even when they need both hands.
    return item_hands_needed(weapon, player_body_size(1, false)) == HANDS_TWO_HANDED && !staff_is_rod(weapon)
        && !item_is_launcher(weapon);
}

bool item_is_protective(const item_record& item) {
    // Protection counts only when the kind is known and the item is in its slot, so both tests
    // come before any look at the kind.
    if (!item_kind_known(item) || !item_is_equipped_by_letter(item))
        return false;
    if (is_ring(item)) {
        switch (item.kind) {
        case RING_PROTECTION_FROM_FIRE: case RING_POISON_RESISTANCE: case RING_PROTECTION_FROM_COLD:
        case RING_SEE_INVISIBLE: case RING_TELEPORTATION: case RING_SUSTAIN_ABILITIES:
        case RING_LIFE_PROTECTION: case RING_PROTECTION_FROM_MAGIC: case RING_FIRE: case RING_ICE:
        case RING_TELEPORT_CONTROL:
            return true;
        default:
            // An unlisted ring is not settled yet: it may still be an artefact with a protective
            // property, so it goes on to the last test.
            break;
        }
    }
    else if (item.item_class == ICLASS_JEWELLERY) {
        // Rings were handled above, so this is an amulet. Rage and inaccuracy go on to the
        // artefact test as well.
        if (item.kind != AMU_RAGE && item.kind != AMU_INACCURACY)
            return true;
    }
    else if (item.item_class == ICLASS_STAFF) {
        // Staves are decided here and do not reach the artefact test.
        return item.kind == STAFF_FIRE || item.kind == STAFF_COLD || item.kind == STAFF_POISON
            || item.kind == STAFF_AIR;
    }
    return randart_has_any_property(item, {ARTP_FIRE, ARTP_COLD, ARTP_ELECTRICITY, ARTP_POISON,
                                           ARTP_NEGATIVE_ENERGY, ARTP_EYESIGHT, ARTP_CAN_TELEPORT});
}

bool item_has_evocable_ability(const item_record& item) {
    if (!item_kind_known(item) || !item_is_equipped_by_letter(item))
        return false;
    if (item.item_class == ICLASS_JEWELLERY && item.kind == AMU_RAGE)
        return true;
    if (is_ring(item)
        && (item.kind == RING_TELEPORTATION || item.kind == RING_LEVITATION || item.kind == RING_INVISIBILITY))
        return true;
    // Reached by any equipped item of a known kind that has no evocable power of its own, so
    // artefact weapons and armour are covered too.
    return randart_has_any_property(item, {ARTP_INVISIBLE, ARTP_LEVITATE, ARTP_BLINK, ARTP_CAN_TELEPORT,
                                           ARTP_BERSERK, ARTP_MAPPING});
}

// The mass of one piece; quantity is not used, so the caller multiplies for a stack. A kind
// without a table row weighs 0.
int item_unit_mass(const item_record& item) {
    int mass = 0;
    switch (item.item_class) {
    case ICLASS_WEAPON:
        if (const weapon_property_row* row = weapon_row(item))
            mass = row->mass;
        break;
    case ICLASS_MISSILE:
        if (const missile_property_row* row = missile_row(item))
            mass = row->mass;
        break;
    case ICLASS_FOOD:
        if (const food_property_row* row = food_property(item.kind))
            mass = row->mass;
        break;
    case ICLASS_ARMOUR:
        if (const armour_property_row* row = armour_row(item)) {
            mass = row->mass;
            if (item_race_bits(item) == ISFLAG_ELVEN) {
                // Elven armour is lighter by a fifth, rounded down to a multiple of 5, and by at
                // least 5. From 130 this takes 25 and leaves 105; from 20 it takes 5 and leaves
                // 15. The next line keeps the result from dropping below 5.
                const int lighter = mass < 25 ? 5 : mass / 5 / 5 * 5;
                mass = std::max(mass - lighter, 5);
            }
        }
        break;
    case ICLASS_WAND: mass = 100; break;
    case ICLASS_SCROLL: mass = 20; break;
    case ICLASS_JEWELLERY: mass = 10; break;
    case ICLASS_POTION: mass = 40; break;
    case ICLASS_BOOK: mass = 70; break;
    case ICLASS_STAFF: mass = 130; break;
    case ICLASS_ORB: mass = 300; break;
    case ICLASS_UNUSED_5: mass = 200; break;
    case ICLASS_UNUSED_9: mass = 5; break;
    case ICLASS_MISC:
        if (item_is_deck(item))
            mass = 50;
        else if (item.kind == MISC_BOTTLED_EFREET || item.kind == MISC_CRYSTAL_BALL_OF_SEEING
                 || item.kind == MISC_CRYSTAL_BALL_OF_ENERGY || item.kind == MISC_CRYSTAL_BALL_OF_FIXATION)
            mass = 150;
        else
            mass = 100;
        break;
    case ICLASS_CORPSE:
        // For a corpse, plus is the monster type it came from. A skeleton weighs a tenth, rounded
        // down, so 555 becomes 55.
        mass = monster_type_weight(item.plus);
        if (item.kind == CORPSE_SKELETON)
            mass /= 10;
        break;
    default:
        break;
    }
    return std::max(mass, 0);
}
