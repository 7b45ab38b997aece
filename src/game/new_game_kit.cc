// A new character's starting kit: the items, skills and god of its class and species.
#include "game/new_game_kit.h"

#include <initializer_list>
#include <iterator>

#include "core/random.h"
#include "game/new_game_kit_screens.h"
#include "items/armour_wear_check.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/rod_charges.h"
#include "world/player.h"
#include "player/player_armour_weight.h"
#include "player/player_species.h"
#include "names/skill_names.h"
#include "player/skill_table.h"
#include "player/skills.h"
#include "names/species.h"
#include "player/species_genus.h"
#include "names/god_names.h"
#include "religion/ability_use.h"

namespace {

// Fills the global you record with what a new character starts with. give_class_kit picks one kit
// function by you.char_class; that function writes pack records and equipment links, sets skill
// levels and may set a god and piety. Pack slot numbers tie the steps together: slot 0 holds the
// weapon in kits that start with one, and later steps edit records in place by slot. Kits with a
// choice screen return bool, and a false goes straight up to the caller. A skill's base level is
// assigned before its random raise, because a later assignment would wipe the raise.
constexpr int starting_rod_kind = 22;
constexpr int missile_ego_poisoned = 3;
constexpr int missile_ego_curare = 5;

// Returns a reference into you.skills, so callers can assign or increment a level in place. Levels
// are unsigned char.
unsigned char& skill(int s) { return you.skills[s]; }

bool is_species(std::initializer_list<int> species) {
    for (int s : species)
        if (you.species == s)
            return true;
    return false;
}

bool is_draconian() { return species_in_genus(GENPC_DRACONIAN, you.species); }

// The skill the weapon in slot 0 trains gets the level.
void set_weapon_skill(int level) {
    // Looks at slot 0 at the moment of the call, so the weapon there must be final: kits with a
    // weapon screen call this after it. The level is assigned, not added.
    skill(melee_skill_for_kind(ICLASS_WEAPON, you.inventory[0].kind)) = static_cast<unsigned char>(level);
}

// A true coinflip raises the first.
void raise_one_of(int first, int second) { ++skill(coinflip() ? first : second); }
// Adds 0, 1 or 2 to the Dodging id, so it relies on Dodging, Stealth and Stabbing having
// consecutive ids in that order.
void raise_dodging_stealth_or_stabbing() { ++skill(SKILL_DODGING + random2(3)); }

int darts(int base, int dice) { return base + dice_roll_sum(2, dice); }

// Writes only the two fields. give_class_kit later marks the god as worshipped and refreshes the
// ability slots, once the whole kit has succeeded.
void set_god(int god, int piety) {
    you.religion = god;
    you.piety = static_cast<unsigned char>(piety);
}

void body_armour(int slot, int kind) { give_pack_item(slot, EQ_BODY_ARMOUR, ICLASS_ARMOUR, kind, 1); }
void wielded(int slot, int kind, int plus = 0, int plus2 = 0) {
    give_pack_item(slot, EQ_WEAPON, ICLASS_WEAPON, kind, 1, plus, plus2);
}

// Builds a throwaway record so that the wear check can run before any armour is in the pack. Kits
// use the answer to choose which armour to give.
bool wearable_armour(int kind) {
    item_record armour;
    armour.item_class = ICLASS_ARMOUR;
    armour.kind = static_cast<unsigned char>(kind);
    armour.quantity = 1;
    return can_wear_check(armour, false, true);
}

// Expects the weapon, armour and shield to be in the pack already, since both the racial make and
// the light armour test depend on them.
void fighter_common() {
    // Elven armour counts as light only once it is elven.
    give_racial_make();
    // Exactly one of the two skills gets the 2: Dodging in light armour, Armour otherwise.
    skill(player_wears_light_armour(false) ? SKILL_DODGING : SKILL_ARMOUR) = 2;
    skill(SKILL_SHIELDS) = 2;
    skill(SKILL_THROWING) = 2;
    // Comes after Shields was set to 2, so half the time Shields ends at 3 and otherwise Stabbing
    // gains a level.
    ++skill(coinflip() ? SKILL_STABBING : SKILL_SHIELDS);
}

// Ogres, Trolls and Kobolds have fixed kits that return early, skipping both the weapon screen and
// fighter_common. The others share the code at the end, and only those in scale mail see the
// screen.
bool fighter_kit() {
    if (you.species == SPECIES_OGRE) {
        wielded(0, WPN_ANCUS);
        body_armour(1, ARM_ANIMAL_SKIN);
        skill(SKILL_FIGHTING) = 5;
        skill(SKILL_DODGING) = 3;
        set_weapon_skill(2);
        return true;
    }
    // Slot 0 stays empty for a Troll, which is why Unarmed Combat is set directly and
    // set_weapon_skill is not called.
    if (you.species == SPECIES_TROLL) {
        body_armour(1, ARM_ANIMAL_SKIN);
        skill(SKILL_FIGHTING) = 3;
        skill(SKILL_UNARMED_COMBAT) = 3;
        skill(SKILL_DODGING) = 3;
        return true;
    }
    if (you.species == SPECIES_KOBOLD) {
        wielded(0, WPN_SHORT_SWORD);
        body_armour(1, ARM_LEATHER_ARMOUR);
        give_pack_item(2, -1, ICLASS_MISSILE, MI_DART, darts(10, 10));
        for (int s : {SKILL_THROWING, SKILL_DARTS, SKILL_DODGING, SKILL_STEALTH, SKILL_STABBING})
            skill(s) = 1;
        skill(SKILL_FIGHTING) = 3;
        // The loop gave all three candidates level 1, so one of them ends at 2.
        raise_dodging_stealth_or_stabbing();
        set_weapon_skill(2);
        return true;
    }
    wielded(0, WPN_SHORT_SWORD);
    // These species get a robe and no shield, and keep the short sword without being asked.
    if (is_draconian() || species_is_undead(you.species)) {
        body_armour(1, ARM_ROBE);
    } else {
        body_armour(1, ARM_SCALE_MAIL);
        give_pack_item(2, EQ_SHIELD, ICLASS_ARMOUR, ARM_SHIELD, 1);
        if (!weapon_screen())
            return false;
    }
    skill(SKILL_FIGHTING) = 3;
    set_weapon_skill(2);
    fighter_common();
    return true;
}

void wizard_robe_look(item_record& robe) {
    // Seven equally likely results: 0-1 embroidered, 2-3 glowing, 4-5 runed and 6 elven. The first
    // three looks have two chances in seven each, the elven make one. A roll of 4, for example,
    // gives a runed robe.
    const int look = random2(7);
    if (look <= 1)
        set_item_cosmetic_bits(robe, ISFLAG_EMBROIDERED_SHINY);
    else if (look <= 3)
        set_item_cosmetic_bits(robe, ISFLAG_GLOWING);
    else if (look <= 5)
        set_item_cosmetic_bits(robe, ISFLAG_RUNED);
    else
        set_item_race_bits(robe, ISFLAG_ELVEN);
}

// The book screen is handed the slot 2 record directly, so slots 0 and 1 are filled by then and
// the skills are set only once a book has been chosen.
bool wizard_kit() {
    const int weapon = you.species == SPECIES_OGRE_MAGE      ? WPN_QUARTERSTAFF
                       : you.species == SPECIES_MOUNTAIN_DWARF ? WPN_HAMMER
                                                               : WPN_DAGGER;
    wielded(0, weapon);
    body_armour(1, ARM_ROBE);
    wizard_robe_look(you.inventory[1]);
    if (!book_screen(you.inventory[2], BOOK_MINOR_MAGIC_I, 3))
        return false;
    skill(SKILL_DODGING) = 1;
    skill(SKILL_STEALTH) = 1;
    raise_one_of(SKILL_DODGING, SKILL_STEALTH);
    skill(SKILL_SPELLCASTING) = 2;
    skill(SKILL_CONJURATIONS) = 1;
    skill(SKILL_ENCHANTMENTS) = 1;
    // Raises Spellcasting or one of the two skills whose ids follow it. It must come after the
    // three assignments above: a raise of Spellcasting gives 3, a raise of either other skill
    // gives 2.
    ++skill(SKILL_SPELLCASTING + random2(3));
    // Picks among Summonings and the four ids after it, so reordering the skill ids changes which
    // skills can come up here.
    ++skill(SKILL_SUMMONINGS + random2(5));
    skill(you.species == SPECIES_MOUNTAIN_DWARF ? SKILL_MACES_FLAILS : SKILL_SHORT_BLADES) = 1;
    skill(SKILL_STAVES) = 1;
    return true;
}

bool priest_kit() {
    const bool small = is_species({SPECIES_KOBOLD, SPECIES_HALFLING});
    wielded(0, small ? WPN_KNIFE : WPN_MACE);
    body_armour(1, ARM_ROBE);
    if (you.species != SPECIES_MUMMY)
        give_pack_item(2, -1, ICLASS_POTION, POT_HEALING, 2);
    skill(SKILL_FIGHTING) = 2;
    skill(SKILL_DODGING) = 1;
    skill(SKILL_SHIELDS) = 1;
    skill(SKILL_STAVES) = 1;
    skill(SKILL_INVOCATIONS) = 4;
    // For the small species Staves goes from the 1 set above to 2, and Short Blades takes the
    // place of Maces & Flails.
    if (small) {
        skill(SKILL_SHORT_BLADES) = 1;
        skill(SKILL_STAVES) = 2;
    } else {
        skill(SKILL_MACES_FLAILS) = 2;
    }
    // Piety is set without set_god because the god is not known yet; the screen called next
    // settles it, and its result is the result of the kit.
    you.piety = 45;
    return priest_god_screen();
}

void thief_kit() {
    wielded(0, WPN_SHORT_SWORD);
    // The -1 leaves the dagger in the pack without equipping it, so the short sword in slot 0
    // stays the wielded weapon.
    give_pack_item(1, -1, ICLASS_WEAPON, WPN_DAGGER, 1);
    body_armour(2, ARM_ROBE);
    give_pack_item(3, EQ_CLOAK, ICLASS_ARMOUR, ARM_CLOAK, 1);
    give_pack_item(4, -1, ICLASS_MISSILE, MI_DART, darts(10, 10));
    skill(SKILL_FIGHTING) = 1;
    skill(SKILL_SHORT_BLADES) = 2;
    skill(SKILL_DODGING) = 2;
    skill(SKILL_STEALTH) = 2;
    skill(SKILL_STABBING) = 1;
    // Starting from Dodging 2, Stealth 2 and Stabbing 1, one of them rises: to 3 for the first
    // two, to 2 for Stabbing.
    raise_dodging_stealth_or_stabbing();
    skill(SKILL_THROWING) = 1;
    skill(SKILL_DARTS) = 1;
    skill(SKILL_TRAPS_DOORS) = 2;
}

bool gladiator_kit() {
    wielded(0, WPN_SHORT_SWORD);
    // Asked before the armour, shield and nets are handed out; going back leaves only the weapon
    // slot written by this kit.
    if (!weapon_screen())
        return false;
    if (is_draconian() || you.species == SPECIES_OGRE) {
        body_armour(1, ARM_ANIMAL_SKIN);
        give_pack_item(2, EQ_SHIELD, ICLASS_ARMOUR, ARM_SHIELD, 1);
    } else {
        body_armour(1, ARM_LEATHER_ARMOUR);
        give_pack_item(2, EQ_SHIELD, ICLASS_ARMOUR, ARM_BUCKLER, 1);
    }
    const bool kobold = you.species == SPECIES_KOBOLD;
    // A Kobold gets no nets and no Throwing, and has Dodging 3 where the others have 2.
    if (!kobold)
        give_pack_item(3, -1, ICLASS_MISSILE, MI_THROWING_NET, 4);
    skill(SKILL_FIGHTING) = 3;
    set_weapon_skill(3);
    skill(SKILL_DODGING) = kobold ? 3 : 2;
    skill(SKILL_SHIELDS) = 1;
    skill(SKILL_UNARMED_COMBAT) = 2;
    if (!kobold)
        skill(SKILL_THROWING) = 1;
    return true;
}

void necromancer_kit() {
    wielded(0, WPN_DAGGER);
    body_armour(1, ARM_ROBE);
    give_pack_item(2, -1, ICLASS_BOOK, BOOK_NECROMANCY, 1);
    skill(SKILL_DODGING) = 1;
    skill(SKILL_STEALTH) = 1;
    // Both skills stand at 1, so the result is one at 2 and the other at 1.
    raise_one_of(SKILL_DODGING, SKILL_STEALTH);
    skill(SKILL_SPELLCASTING) = 1;
    skill(SKILL_NECROMANCY) = 4;
    skill(SKILL_SHORT_BLADES) = 1;
    skill(SKILL_STAVES) = 1;
}

void paladin_kit() {
    wielded(0, WPN_FALCHION);
    body_armour(1, ARM_ROBE);
    give_pack_item(2, EQ_SHIELD, ICLASS_ARMOUR, ARM_SHIELD, 1);
    give_pack_item(3, -1, ICLASS_POTION, POT_HEALING, 1);
    skill(SKILL_FIGHTING) = 2;
    skill(SKILL_ARMOUR) = 1;
    skill(SKILL_DODGING) = 1;
    raise_one_of(SKILL_ARMOUR, SKILL_DODGING);
    skill(SKILL_SHIELDS) = 2;
    skill(SKILL_LONG_BLADES) = 3;
    skill(SKILL_INVOCATIONS) = 2;
    set_god(GOD_SHINING_ONE, 28);
}

void assassin_kit() {
    const bool deep_elf = you.species == SPECIES_DEEP_ELF;
    wielded(0, WPN_DAGGER, 1, 3);
    // The launcher goes into the pack unequipped; the enchanted dagger in slot 0 is the wielded
    // weapon.
    give_pack_item(1, -1, ICLASS_WEAPON, deep_elf ? WPN_HAND_CROSSBOW : WPN_BLOWGUN, 1);
    body_armour(2, ARM_ROBE);
    give_pack_item(3, EQ_CLOAK, ICLASS_ARMOUR, ARM_CLOAK, 1);
    if (deep_elf) {
        give_pack_item(4, -1, ICLASS_MISSILE, MI_DART, darts(10, 10));
        // The ego has to follow give_pack_item, which rewrites the record and clears its special
        // field.
        set_item_ego(you.inventory[4], ICLASS_MISSILE, missile_ego_poisoned);
    } else {
        give_pack_item(4, -1, ICLASS_MISSILE, MI_NEEDLE, 5 + dice_roll_sum(2, 5));
        set_item_ego(you.inventory[4], ICLASS_MISSILE, missile_ego_poisoned);
        // One to four needles of the second kind, kept in their own slot because their ego differs
        // from that of the stack in slot 4.
        give_pack_item(5, -1, ICLASS_MISSILE, MI_NEEDLE, 1 + random2(4));
        set_item_ego(you.inventory[5], ICLASS_MISSILE, missile_ego_curare);
    }
    skill(SKILL_FIGHTING) = 2;
    skill(SKILL_SHORT_BLADES) = 2;
    skill(SKILL_DODGING) = 1;
    skill(SKILL_STEALTH) = 3;
    skill(SKILL_STABBING) = 2;
    skill(SKILL_THROWING) = 1;
    skill(SKILL_DARTS) = 1;
    // A Deep Elf keeps Throwing 1 and gains Crossbows for the hand crossbow; for the rest,
    // Throwing goes from 1 to 2.
    if (deep_elf)
        skill(SKILL_CROSSBOWS) = 1;
    else
        skill(SKILL_THROWING) = 2;
}

void berserker_kit() {
    if (you.species == SPECIES_OGRE) {
        wielded(0, WPN_ANCUS);
    } else if (you.species != SPECIES_TROLL) {
        // The spears start at slot 2 because slot 1 is kept for the body armour given below.
        wielded(0, WPN_HAND_AXE);
        for (int slot = 2; slot <= 4; ++slot)
            give_pack_item(slot, -1, ICLASS_WEAPON, WPN_SPEAR, 1);
    }
    // Species that cannot wear leather armour fall back to an animal skin. The test runs first, so
    // the pack never holds a piece that has to be swapped.
    body_armour(1, wearable_armour(ARM_LEATHER_ARMOUR) ? ARM_LEATHER_ARMOUR : ARM_ANIMAL_SKIN);
    skill(SKILL_FIGHTING) = 2;
    // For Trolls and Ogres the Fighting level of 2 set above is overwritten with 5.
    if (you.species == SPECIES_TROLL) {
        skill(SKILL_FIGHTING) = 5;
        skill(SKILL_DODGING) = 2;
        skill(SKILL_UNARMED_COMBAT) = 2;
    } else if (you.species == SPECIES_OGRE) {
        skill(SKILL_FIGHTING) = 5;
        skill(SKILL_MACES_FLAILS) = 3;
    } else {
        skill(SKILL_AXES) = 3;
        skill(SKILL_ARMOUR) = 2;
        skill(SKILL_DODGING) = 2;
        skill(SKILL_THROWING) = 2;
    }
    set_god(GOD_TROG, 35);
}

// Adjusts the layout hunter_kit has just written: slot 0 the melee weapon, 1 the launcher, 2 the
// armour, 3 the ammunition. Changing only the kind of a record keeps its quantity and its
// equipment link, so slot 0 stays wielded.
void hunter_species_kit() {
    if (is_species({SPECIES_MOUNTAIN_DWARF, SPECIES_HILL_ORC})) {
        you.inventory[1].kind = WPN_CROSSBOW;
        you.inventory[3].kind = MI_BOLT;
        if (you.species == SPECIES_HILL_ORC) {
            you.inventory[0].kind = WPN_SHORT_SWORD;
            skill(SKILL_SHORT_BLADES) = 1;
        } else {
            you.inventory[0].kind = WPN_HAND_AXE;
            skill(SKILL_AXES) = 1;
        }
        skill(SKILL_DODGING) = 1;
        skill(SKILL_CROSSBOWS) = 3;
    } else if (is_species({SPECIES_HALFLING, SPECIES_GNOME})) {
        you.inventory[1].kind = WPN_SLING;
        you.inventory[3].kind = MI_SLING_BULLET;
        // Adds to the count already rolled for the arrows, which became sling bullets when the
        // kind was changed.
        you.inventory[3].quantity = static_cast<short>(you.inventory[3].quantity + random2avg(15, 2));
        skill(SKILL_DODGING) = 2;
        skill(SKILL_STEALTH) = 2;
        skill(SKILL_SLINGS) = 2;
        skill(SKILL_THROWING) = 3;
    } else if (you.species == SPECIES_OGRE) {
        you.inventory[0].kind = WPN_HAND_AXE;
        // Rocks need no launcher, so the bow goes and slot 1 is left empty. The rolled arrow count
        // is then replaced by exactly 4.
        remove_pack_item(1);
        you.inventory[3].kind = MI_LARGE_ROCK;
        you.inventory[3].quantity = 4;
    } else if (you.species == SPECIES_MERFOLK) {
        // The armour moves to slot 1, where the bow was.
        const item_record armour = you.inventory[2];
        // The copy above is needed because removal resets the record, and the armour kind is still
        // wanted. Removing slot 2 also clears the body armour link, which give_pack_item sets
        // again for slot 1.
        remove_pack_item(1);
        remove_pack_item(2);
        remove_pack_item(3);
        give_pack_item(1, EQ_BODY_ARMOUR, ICLASS_ARMOUR, armour.kind, 1);
        give_pack_item(2, -1, ICLASS_MISSILE, MI_JAVELIN, 6);
        you.inventory[0].kind = WPN_TRIDENT;
        // With slots 0, 1 and 2 taken by the trident, armour and javelins, the first free slot is
        // 3, emptied above.
        give_pack_item(-1, -1, ICLASS_WEAPON, WPN_KNIFE, 1);
        skill(SKILL_POLEARMS) = 2;
        skill(SKILL_DODGING) = 2;
        skill(SKILL_THROWING) = 4;
    } else {
        skill(SKILL_DODGING) = 1;
        skill(SKILL_STEALTH) = 1;
        // Stealth would go from 1 to 2. Stabbing has no base level in this kit, so the coinflip
        // may give its first level instead.
        raise_one_of(SKILL_STABBING, SKILL_STEALTH);
        skill(SKILL_BOWS) = 3;
    }
}

void hunter_kit() {
    wielded(0, WPN_DAGGER);
    int armour = ARM_LEATHER_ARMOUR;
    // Draconians who cannot wear leather get a robe, other such species an animal skin.
    if (!wearable_armour(armour))
        armour = is_draconian() ? ARM_ROBE : ARM_ANIMAL_SKIN;
    body_armour(2, armour);
    give_pack_item(1, -1, ICLASS_WEAPON, WPN_BOW, 1);
    give_pack_item(3, -1, ICLASS_MISSILE, MI_ARROW, 15 + random2avg(21, 5));
    skill(SKILL_FIGHTING) = 2;
    skill(SKILL_THROWING) = 1;
    // Must come last: it edits the records given above by slot number, and for some species it
    // overrides the Throwing level, for example from 1 to 4 for Merfolk.
    hunter_species_kit();
}

// The book and the magic skill of each mage class.
bool mage_class_kit() {
    // Slots 0 and 1 already hold the dagger and robe from mage_kit. Each case puts its book in
    // slot 2, and some add to or change the other slots. Only the Conjurer case can fail, since
    // only it opens a screen.
    switch (you.char_class) {
    case CLASS_CONJURER:
        if (!book_screen(you.inventory[2], BOOK_CONJURATIONS_I, 2))
            return false;
        skill(SKILL_CONJURATIONS) = 4;
        break;
    case CLASS_ENCHANTER:
        // These enchant the dagger and robe in place. mage_kit may later change the kind of slot
        // 0, and the bonuses stay on the new weapon.
        you.inventory[0].plus = 1;
        you.inventory[0].plus2 = 1;
        you.inventory[1].plus = 1;
        give_pack_item(2, -1, ICLASS_BOOK, BOOK_CHARMS, 1);
        give_pack_item(3, -1, ICLASS_MISSILE, MI_DART, darts(8, 8), 1);
        // The rod overwrites the dagger in slot 0. The weapon link made by wielded in mage_kit
        // still names that slot, so the rod is the equipped item.
        if (you.species == SPECIES_SPRIGGAN)
            make_starting_rod(0, starting_rod_kind);
        skill(SKILL_ENCHANTMENTS) = 4;
        break;
    case CLASS_FIRE_ELEMENTALIST:
        give_pack_item(2, -1, ICLASS_BOOK, BOOK_FLAMES, 1);
        skill(SKILL_CONJURATIONS) = 1;
        skill(SKILL_FIRE_MAGIC) = 3;
        break;
    case CLASS_ICE_ELEMENTALIST:
        give_pack_item(2, -1, ICLASS_BOOK, BOOK_FROST, 1);
        skill(SKILL_CONJURATIONS) = 1;
        skill(SKILL_ICE_MAGIC) = 3;
        break;
    case CLASS_SUMMONER:
        give_pack_item(2, -1, ICLASS_BOOK, BOOK_CALLINGS, 1);
        give_pack_item(3, -1, ICLASS_MISSILE, MI_DART, darts(8, 8));
        skill(SKILL_SUMMONINGS) = 4;
        break;
    case CLASS_AIR_ELEMENTALIST:
        give_pack_item(2, -1, ICLASS_BOOK, BOOK_AIR, 1);
        skill(SKILL_CONJURATIONS) = 1;
        skill(SKILL_AIR_MAGIC) = 3;
        break;
    case CLASS_EARTH_ELEMENTALIST:
        give_pack_item(2, -1, ICLASS_BOOK, BOOK_GEOMANCY, 1);
        give_pack_item(3, -1, ICLASS_MISSILE, MI_STONE, 6 + random2avg(12, 2));
        // A sling takes slot 1, so the robe is removed there and given again in slot 4, where
        // body_armour points the equipment link at its new place.
        if (you.species == SPECIES_GNOME) {
            remove_pack_item(1);
            give_pack_item(1, -1, ICLASS_WEAPON, WPN_SLING, 1);
            body_armour(4, ARM_ROBE);
        }
        skill(SKILL_TRANSMIGRATION) = 1;
        skill(SKILL_EARTH_MAGIC) = 3;
        break;
    default:  // the Venom Mage
        give_pack_item(2, -1, ICLASS_BOOK, BOOK_YOUNG_POISONERS, 1);
        skill(SKILL_POISON_MAGIC) = 4;
        break;
    }
    return true;
}

bool mage_kit() {
    wielded(0, WPN_DAGGER);
    body_armour(1, ARM_ROBE);
    skill(SKILL_SPELLCASTING) = 1;
    if (!mage_class_kit())
        return false;
    // Swaps only the kind, after the class step, so an Enchanter's bonuses carry over to the
    // quarterstaff or hammer.
    if (you.species == SPECIES_OGRE_MAGE)
        you.inventory[0].kind = WPN_QUARTERSTAFF;
    else if (you.species == SPECIES_MOUNTAIN_DWARF)
        you.inventory[0].kind = WPN_HAMMER;
    // The weapon skill follows the weapon finally held. A Kenku Summoner gets a spear and Polearms
    // 1, while a Kenku Conjurer keeps the dagger and gets Short Blades 1.
    if (you.char_class == CLASS_SUMMONER && is_species({SPECIES_MERFOLK, SPECIES_HILL_ORC, SPECIES_KENKU})) {
        you.inventory[0].kind = you.species == SPECIES_MERFOLK ? WPN_TRIDENT : WPN_SPEAR;
        skill(SKILL_POLEARMS) = 1;
    } else if (you.species == SPECIES_MOUNTAIN_DWARF) {
        // Matches the hammer given just above. The next branch matches the rod of the Spriggan
        // Enchanter with Evocations.
        skill(SKILL_MACES_FLAILS) = 1;
    } else if (you.species == SPECIES_SPRIGGAN && you.char_class == CLASS_ENCHANTER) {
        skill(SKILL_EVOCATIONS) = 1;
    } else {
        skill(SKILL_SHORT_BLADES) = 1;
    }
    ++skill(you.species == SPECIES_GNOME ? SKILL_SLINGS : SKILL_STAVES);
    skill(SKILL_DODGING) = 1;
    skill(SKILL_STEALTH) = 1;
    // This pairing carries a sling and stones, so the extra level goes to Throwing instead of
    // Dodging or Stealth.
    if (you.species == SPECIES_GNOME && you.char_class == CLASS_EARTH_ELEMENTALIST)
        ++skill(SKILL_THROWING);
    else
        raise_one_of(SKILL_DODGING, SKILL_STEALTH);
    return true;
}

bool crusader_kit() {
    wielded(0, WPN_SHORT_SWORD);
    if (!weapon_screen())
        return false;
    body_armour(1, ARM_ROBE);
    give_pack_item(2, -1, ICLASS_BOOK, BOOK_WAR_CHANTS, 1);
    skill(SKILL_FIGHTING) = 3;
    // Waits until after the weapon screen so that the skill matches the weapon in slot 0 at that
    // point.
    set_weapon_skill(2);
    skill(SKILL_ARMOUR) = 1;
    skill(SKILL_DODGING) = 1;
    skill(SKILL_STEALTH) = 1;
    skill(SKILL_SPELLCASTING) = 2;
    skill(SKILL_ENCHANTMENTS) = 2;
    return true;
}

bool death_knight_kit() {
    wielded(0, WPN_SHORT_SWORD);
    if (!weapon_screen())
        return false;
    body_armour(1, ARM_ROBE);
    give_pack_item(2, -1, ICLASS_BOOK, BOOK_NECROMANCY, 1);
    skill(SKILL_FIGHTING) = 2;
    set_weapon_skill(2);
    skill(SKILL_ARMOUR) = 1;
    skill(SKILL_DODGING) = 1;
    skill(SKILL_STEALTH) = 1;
    skill(SKILL_STABBING) = 1;
    // Three outcomes: 0 means the player went back, 1 keeps the necromancy book and its skills,
    // and any other value takes the god instead.
    const int power = death_knight_screen();
    if (power == 0)
        return false;
    if (power == 1) {
        skill(SKILL_SPELLCASTING) = 1;
        skill(SKILL_NECROMANCY) = 2;
    } else {
        skill(SKILL_INVOCATIONS) = 3;
        set_god(GOD_YREDELEMNUL, 28);
        you.inventory[0].plus = 1;
        you.inventory[0].plus2 = 1;
        // The book was given before the choice was known, so on this path its quantity is zeroed.
        // It was never equipped, so no link needs clearing.
        you.inventory[2].quantity = 0;
    }
    return true;
}

bool chaos_knight_kit() {
    // Drawn in its own statement because C++ leaves the order of argument evaluation open; two
    // random draws inside one call could be assigned either way round.
    const int plus = random2(3);
    wielded(0, WPN_SHORT_SWORD, plus, random2(3));
    if (one_chance_in(5))
        set_item_cosmetic_bits(you.inventory[0], ISFLAG_RUNED);
    if (one_chance_in(5))
        set_item_cosmetic_bits(you.inventory[0], ISFLAG_GLOWING);
    if (!weapon_screen())
        return false;
    // Calls give_pack_item directly because body_armour has no parameter for a bonus. The robe
    // gets 0, 1 or 2.
    give_pack_item(1, EQ_BODY_ARMOUR, ICLASS_ARMOUR, ARM_ROBE, 1, random2(3));
    skill(SKILL_FIGHTING) = 3;
    set_weapon_skill(2);
    skill(SKILL_ARMOUR) = 1;
    skill(SKILL_DODGING) = 1;
    raise_one_of(SKILL_ARMOUR, SKILL_DODGING);
    skill(SKILL_STABBING) = 1;
    if (!chaos_god_screen())
        return false;
    // The god is known only after the screen above, so piety is set per god here. For Xom,
    // Fighting also goes from 3 to 4.
    if (you.religion == GOD_XOM) {
        ++skill(SKILL_FIGHTING);
        you.piety = 100;
        const int first = random2(40);
        // The two draws add up to between 0 and 78, with values near 39 the most likely, so the
        // sum fits the unsigned char.
        you.gift_timeout = static_cast<unsigned char>(first + random2(40));
    } else {
        skill(SKILL_INVOCATIONS) = 2;
        you.piety = 25;
    }
    return true;
}

void transmuter_kit() {
    // Slot 0 is left empty for the bare-handed start; only a Spriggan fills it, further down.
    give_pack_item(1, -1, ICLASS_MISSILE, MI_ARROW, 6 + dice_roll_sum(3, 4));
    body_armour(2, ARM_ROBE);
    give_pack_item(3, -1, ICLASS_BOOK, BOOK_CHANGES, 1);
    give_pack_item(4, -1, ICLASS_POTION, POT_CONFUSION, 2);
    give_pack_item(5, -1, ICLASS_POTION, POT_POISON, 1);
    skill(SKILL_FIGHTING) = 1;
    skill(SKILL_UNARMED_COMBAT) = 3;
    skill(SKILL_THROWING) = 2;
    skill(SKILL_DODGING) = 2;
    skill(SKILL_SPELLCASTING) = 2;
    skill(SKILL_TRANSMIGRATION) = 2;
    if (you.species == SPECIES_SPRIGGAN) {
        make_starting_rod(0, starting_rod_kind);
        // make_starting_rod does not touch the equipment, and no weapon was wielded in this kit,
        // so the link has to be set by hand.
        you.equipment[EQ_WEAPON] = 0;
        skill(SKILL_EVOCATIONS) = 2;
        skill(SKILL_FIGHTING) = 0;
    }
}

void healer_kit() {
    wielded(0, WPN_QUARTERSTAFF);
    body_armour(1, ARM_ROBE);
    give_pack_item(2, -1, ICLASS_POTION, POT_HEALING, 1);
    give_pack_item(3, -1, ICLASS_POTION, POT_HEAL_WOUNDS, 1);
    skill(SKILL_FIGHTING) = 2;
    skill(SKILL_DODGING) = 1;
    skill(SKILL_THROWING) = 2;
    skill(SKILL_STAVES) = 3;
    skill(SKILL_INVOCATIONS) = 3;
    set_god(GOD_ELYVILON, 45);
}

bool reaver_kit() {
    wielded(0, WPN_SHORT_SWORD);
    if (!weapon_screen())
        return false;
    body_armour(1, ARM_ROBE);
    // This second screen can also end the kit. By then the weapon has been chosen and the robe
    // given, but no skill has been set.
    if (!book_screen(you.inventory[2], BOOK_CONJURATIONS_I, 2))
        return false;
    skill(SKILL_FIGHTING) = 2;
    set_weapon_skill(3);
    skill(SKILL_ARMOUR) = 1;
    skill(SKILL_DODGING) = 1;
    skill(SKILL_SPELLCASTING) = 1;
    skill(SKILL_CONJURATIONS) = 2;
    return true;
}

void stalker_kit() {
    const int r = random2(3);
    // The two bonuses always add up to 4: r of 0 gives 1 and 3, r of 1 gives 2 and 2, r of 2 gives
    // 3 and 1.
    wielded(0, WPN_DAGGER, r + 1, 3 - r);
    body_armour(1, ARM_ROBE);
    give_pack_item(2, EQ_CLOAK, ICLASS_ARMOUR, ARM_CLOAK, 1);
    give_pack_item(3, -1, ICLASS_BOOK, BOOK_STALKING, 1);
    for (int s : {SKILL_FIGHTING, SKILL_SHORT_BLADES, SKILL_POISON_MAGIC, SKILL_DODGING})
        skill(s) = 1;
    skill(SKILL_STEALTH) = 2;
    skill(SKILL_STABBING) = 2;
    // Dodging stands at 1 while Stealth and Stabbing stand at 2, so the raise leaves either
    // Dodging at 2 or one of the others at 3.
    raise_dodging_stealth_or_stabbing();
    skill(SKILL_SPELLCASTING) = 1;
    skill(SKILL_ENCHANTMENTS) = 1;
}

void monk_kit() {
    // With no weapon in this kit the robe takes slot 0, so set_weapon_skill must not be used here.
    body_armour(0, ARM_ROBE);
    skill(SKILL_FIGHTING) = 3;
    skill(SKILL_UNARMED_COMBAT) = 4;
    skill(SKILL_DODGING) = 3;
    skill(SKILL_STEALTH) = 2;
}

void warper_kit() {
    const bool spriggan = you.species == SPECIES_SPRIGGAN;
    if (spriggan)
        make_starting_rod(0, starting_rod_kind);
    else
        wielded(0, you.species == SPECIES_OGRE_MAGE ? WPN_QUARTERSTAFF : WPN_SHORT_SWORD);
    const bool robe = spriggan || you.species == SPECIES_OGRE_MAGE || is_draconian();
    body_armour(1, robe ? ARM_ROBE : ARM_LEATHER_ARMOUR);
    give_pack_item(2, -1, ICLASS_BOOK, BOOK_SPATIAL_TRANSLOCATIONS, 1);
    give_pack_item(3, -1, ICLASS_SCROLL, SCR_BLINKING, 1);
    give_pack_item(4, -1, ICLASS_MISSILE, MI_DART, darts(10, 10));
    // A rod in slot 0 is not a weapon, and set_weapon_skill would look up its kind as if it were
    // one. The Spriggan therefore gets Evocations instead.
    if (spriggan) {
        skill(SKILL_EVOCATIONS) = 3;
    } else {
        skill(SKILL_FIGHTING) = 1;
        set_weapon_skill(2);
    }
    skill(SKILL_THROWING) = 1;
    skill(SKILL_DARTS) = 2;
    skill(SKILL_DODGING) = 2;
    skill(SKILL_STEALTH) = 1;
    skill(SKILL_SPELLCASTING) = 2;
    skill(SKILL_TRANSLOCATIONS) = 2;
}

// The Wanderer's skill lists: each later list holds the earlier ones.
constexpr int wanderer_list_a[] = {SKILL_DARTS, SKILL_THROWING, SKILL_ARMOUR, SKILL_DODGING,
                                   SKILL_STEALTH, SKILL_STABBING, SKILL_SHIELDS, SKILL_TRAPS_DOORS,
                                   SKILL_UNARMED_COMBAT, SKILL_INVOCATIONS, SKILL_EVOCATIONS};
// Adds Fighting and four weapon skills to list A. Long Blades and Staves are absent here and first
// appear in list C.
constexpr int wanderer_list_b[] = {SKILL_FIGHTING, SKILL_SHORT_BLADES, SKILL_AXES, SKILL_MACES_FLAILS,
                                   SKILL_POLEARMS, SKILL_DARTS, SKILL_THROWING, SKILL_ARMOUR,
                                   SKILL_DODGING, SKILL_STEALTH, SKILL_STABBING, SKILL_SHIELDS,
                                   SKILL_TRAPS_DOORS, SKILL_UNARMED_COMBAT, SKILL_INVOCATIONS,
                                   SKILL_EVOCATIONS};
constexpr int wanderer_list_d[] = {
    SKILL_SUMMONINGS, SKILL_NECROMANCY, SKILL_TRANSLOCATIONS, SKILL_TRANSMIGRATION, SKILL_DIVINATIONS,
    SKILL_POISON_MAGIC,
    // List C starts here.
    SKILL_SLINGS, SKILL_BOWS, SKILL_CROSSBOWS, SKILL_SPELLCASTING, SKILL_CONJURATIONS,
    SKILL_ENCHANTMENTS, SKILL_FIRE_MAGIC, SKILL_ICE_MAGIC, SKILL_AIR_MAGIC, SKILL_EARTH_MAGIC,
    SKILL_FIGHTING, SKILL_SHORT_BLADES, SKILL_LONG_BLADES, SKILL_AXES, SKILL_MACES_FLAILS,
    SKILL_POLEARMS, SKILL_STAVES, SKILL_DARTS, SKILL_THROWING, SKILL_ARMOUR, SKILL_DODGING,
    SKILL_STEALTH, SKILL_STABBING, SKILL_SHIELDS, SKILL_TRAPS_DOORS, SKILL_UNARMED_COMBAT,
    SKILL_INVOCATIONS, SKILL_EVOCATIONS};
// Shares the storage of list D by skipping its first six entries, so those six skills can come up
// only in the draws from the full list.
constexpr const int* wanderer_list_c = wanderer_list_d + 6;
constexpr int wanderer_list_c_size = 28;
// 6 skipped entries plus 28 shared ones make 34. The check catches a changed total, but not a
// skill moved across the boundary, so keep the order when editing.
static_assert(std::size(wanderer_list_d) == 34);

// Every list holds skills the rule takes, so the draws end; the bound only guards the loop.
constexpr int max_skill_draws = 10000;

// Skills above 24 are the magic skills, Invocations and Evocations.
bool wanderer_refuses(int s, bool magic_once) {
    // Level 2 is the ceiling for any skill. With magic_once, a skill above 24 is refused from
    // level 1 on, so Fire Magic at 1 is turned down while Axes at 1 can still rise to 2.
    return skill(s) >= 2 || (magic_once && s > 24 && skill(s) > 0);
}

// Draws from the first count skills of the list until one is acceptable, and raises it.
int raise_wanderer_skill(const int* list, int count, bool magic_once) {
    int s = list[0];
    for (int draw = 0; draw < max_skill_draws; ++draw) {
        s = list[random2(count)];
        // Without magic_once only the ceiling of 2 counts, so Invocations or Evocations can reach
        // 2 in the early draws.
        if (magic_once ? !wanderer_refuses(s, true) : skill(s) <= 1)
            break;
    }
    ++skill(s);
    return s;
}

// A skill the species should not start with gives way to another of list D at level 0.
void replace_wanderer_skill(int taken_back) {
    // The skill was never drawn, so there is nothing to exchange.
    if (skill(taken_back) == 0)
        return;
    // The exchange is not level for level: a skill at 2 drops to 0 and its replacement gets just
    // 1.
    skill(taken_back) = 0;
    for (int draw = 0; draw < max_skill_draws; ++draw) {
        const int s = wanderer_list_d[random2(static_cast<int>(std::size(wanderer_list_d)))];
        // The skill just taken back is now at 0 itself, so without the first test it could be
        // drawn again at once.
        if (s != taken_back && skill(s) == 0) {
            skill(s) = 1;
            return;
        }
    }
}

// Ten draws in all, 2 + 3 + 3 + 2, each adding one level, from lists that widen as they go. The
// last five also apply the limit on magic skills.
void draw_wanderer_skills() {
    for (int i = 0; i < 2; ++i)
        raise_wanderer_skill(wanderer_list_a, static_cast<int>(std::size(wanderer_list_a)), false);
    for (int i = 0; i < 3; ++i)
        raise_wanderer_skill(wanderer_list_b, static_cast<int>(std::size(wanderer_list_b)), false);
    for (int i = 0; i < 3; ++i)
        raise_wanderer_skill(wanderer_list_c, wanderer_list_c_size, true);
    for (int i = 0; i < 2; ++i)
        raise_wanderer_skill(wanderer_list_d, static_cast<int>(std::size(wanderer_list_d)), true);
    // The exchanges wait until all draws are done, or a later draw could bring the unwanted skill
    // back.
    if (you.species == SPECIES_DEMIGOD)
        replace_wanderer_skill(SKILL_INVOCATIONS);
    if (you.species == SPECIES_OGRE_MAGE || is_draconian())
        replace_wanderer_skill(SKILL_ARMOUR);
}

// The highest weapon skill, ties broken at random; 0 when there is none.
int best_wanderer_weapon_skill() {
    // 0 doubles as the mark for no skill found yet, which works because the loop starts at Short
    // Blades and never offers 0 as a candidate.
    int best = 0;
    int ties = 0;
    for (int s = SKILL_SHORT_BLADES; s <= SKILL_STAVES; ++s) {
        if (skill(s) == 0)
            continue;
        // Each further tie replaces the pick with a chance of one in the number of ties so far.
        // With three equal skills, the first survives with 1/2 times 2/3, or 1/3, and the others
        // also end at 1/3. A higher level restarts the count.
        if (best == 0 || skill(s) > skill(best)) {
            best = s;
            ties = 1;
        } else if (skill(s) == skill(best) && one_chance_in(++ties)) {
            best = s;
        }
    }
    return best;
}

int weapon_skill_count() {
    int count = 0;
    for (int s = SKILL_SHORT_BLADES; s <= SKILL_STAVES; ++s)
        count += skill(s) > 0;
    return count;
}

// True when the weapon is one of the big ones that take the place of the potion.
bool give_weapon_for_skill(int slot, int weapon_skill) {
    // The short sword serves Long Blades and also a weapon skill of 0, when no weapon skill was
    // drawn.
    int kind = WPN_SHORT_SWORD;
    switch (weapon_skill) {
    case SKILL_SHORT_BLADES: kind = WPN_DAGGER; break;
    case SKILL_AXES: kind = WPN_HAND_AXE; break;
    case SKILL_MACES_FLAILS: kind = WPN_CLUB; break;
    case SKILL_POLEARMS: kind = WPN_SPEAR; break;
    case SKILL_STAVES: kind = WPN_QUARTERSTAFF; break;
    default: break;
    }
    give_pack_item(slot, -1, ICLASS_WEAPON, kind, 1);
    // The short sword counts too, so a character with no weapon skill also gets true. The caller
    // decides whether that costs the potion.
    return kind == WPN_HAND_AXE || kind == WPN_QUARTERSTAFF || kind == WPN_SHORT_SWORD;
}

void give_wanderer_potion(int slot) {
    if (you.species == SPECIES_MUMMY)
        return;
    // Undead species roll 0 to 6, which puts berserk rage, the result for 7, out of reach. Others
    // have 3 chances in 8 of healing, 2 in 8 of heal wounds and 1 in 8 of each other kind.
    const int roll = random2(species_is_undead(you.species) ? 7 : 8);
    const int kind = roll <= 2 ? POT_HEALING
                     : roll <= 4 ? POT_HEAL_WOUNDS
                     : roll == 5 ? POT_SPEED
                     : roll == 6 ? POT_MIGHT
                                 : POT_BERSERK_RAGE;
    give_pack_item(slot, -1, ICLASS_POTION, kind, 1);
}

void give_random_armour_piece(int slot) {
    int kind = ARM_CLOAK;
    int equip = EQ_CLOAK;
    // A piece the species cannot wear passes the choice on to the next case. A roll of 0 without
    // boots or helmet, for example, tries gloves, and if those fail too the cloak set above
    // remains.
    switch (random2(4)) {
    case 0:
        if (species_can_wear_slot(EQ_BOOTS, false)) {
            kind = ARM_BOOTS;
            equip = EQ_BOOTS;
            break;
        }
        [[fallthrough]];
    case 1:
        if (species_can_wear_slot(EQ_HELMET, false)) {
            kind = ARM_HELMET;
            equip = EQ_HELMET;
            break;
        }
        [[fallthrough]];
    case 2:
        if (species_can_wear_slot(EQ_GLOVES, false)) {
            kind = ARM_GLOVES;
            equip = EQ_GLOVES;
        }
        break;
    default: break;
    }
    give_pack_item(slot, equip, ICLASS_ARMOUR, kind, 1);
}

void give_wanderer_kit() {
    // Worked out once and kept, because ties are broken at random: a second call could name
    // another skill, and the shield test would no longer match the weapon given.
    const int best = best_wanderer_weapon_skill();
    give_pack_item(0, -1, ICLASS_WEAPON, WPN_KNIFE, 1);
    give_pack_item(2, -1, ICLASS_ARMOUR, ARM_ROBE, 1);
    give_wanderer_potion(3);
    // Fighting, or at least three weapon skills, marks a fighting character, who may trade the
    // potion in slot 3 for better gear. Everyone else keeps it.
    if (skill(SKILL_FIGHTING) > 0 || weapon_skill_count() >= 3) {
        if (skill(SKILL_ARMOUR) > 0) {
            // Overwrites the robe in slot 2, so the body armour link set at the end covers either
            // piece.
            give_pack_item(2, -1, ICLASS_ARMOUR, ARM_RING_MAIL, 1);
            remove_pack_item(3);
        } else if (skill(SKILL_SHIELDS) > 0 && best != SKILL_STAVES) {
            give_pack_item(4, EQ_SHIELD, ICLASS_ARMOUR, ARM_BUCKLER, 1);
            remove_pack_item(3);
        } else {
            give_random_armour_piece(5);
        }
        // The potion may already be gone from one of the branches above; removing slot 3 again
        // merely resets an empty record.
        if (give_weapon_for_skill(0, best))
            remove_pack_item(3);
    } else {
        // The result is ignored here, so even a big weapon leaves the potion in place.
        give_weapon_for_skill(0, best);
        give_random_armour_piece(5);
    }
    // The weapon and body armour were given without equipping them. Slots 0 and 2 are filled on
    // both paths, so the links can be set once here.
    you.equipment[EQ_WEAPON] = 0;
    you.equipment[EQ_BODY_ARMOUR] = 2;
}

// Kits without a screen cannot be refused, so they report true. A class with no case gets no items
// or skills and also counts as a success.
bool kit_for_class() {
    switch (you.char_class) {
    case CLASS_FIGHTER: return fighter_kit();
    case CLASS_WIZARD: return wizard_kit();
    case CLASS_PRIEST: return priest_kit();
    case CLASS_THIEF: thief_kit(); return true;
    case CLASS_GLADIATOR: return gladiator_kit();
    case CLASS_NECROMANCER: necromancer_kit(); return true;
    case CLASS_PALADIN: paladin_kit(); return true;
    case CLASS_ASSASSIN: assassin_kit(); return true;
    case CLASS_BERSERKER: berserker_kit(); return true;
    case CLASS_HUNTER: hunter_kit(); return true;
    case CLASS_CONJURER:
    case CLASS_ENCHANTER:
    case CLASS_FIRE_ELEMENTALIST:
    case CLASS_ICE_ELEMENTALIST:
    case CLASS_SUMMONER:
    case CLASS_AIR_ELEMENTALIST:
    case CLASS_EARTH_ELEMENTALIST:
    case CLASS_VENOM_MAGE: return mage_kit();
    case CLASS_CRUSADER: return crusader_kit();
    case CLASS_DEATH_KNIGHT: return death_knight_kit();
    case CLASS_CHAOS_KNIGHT: return chaos_knight_kit();
    case CLASS_TRANSMUTER: transmuter_kit(); return true;
    case CLASS_HEALER: healer_kit(); return true;
    case CLASS_REAVER: return reaver_kit();
    case CLASS_STALKER: stalker_kit(); return true;
    case CLASS_MONK: monk_kit(); return true;
    case CLASS_WARPER: warper_kit(); return true;
    case CLASS_WANDERER: create_wanderer(); return true;
    default: return true;
    }
}

}  // namespace

int give_pack_item(int slot, int equip_slot, int item_class, int kind, int quantity, int plus, int plus2) {
    // Searches from slot 0 for the first record not in use. With a full pack it returns -1 and
    // writes nothing.
    if (slot < 0) {
        for (slot = 0; slot < ENDOFPACK && item_record_in_use(you.inventory[slot]); ++slot) {
        }
        if (slot == ENDOFPACK)
            return -1;
    }
    // A slot named by the caller is overwritten without checking whether it is in use; kits rely
    // on this to replace items. Fields not assigned below, such as colour, keep their earlier
    // values.
    item_record& item = you.inventory[slot];
    item.item_class = static_cast<item_class_type>(item_class);
    item.kind = static_cast<unsigned char>(kind);
    item.quantity = static_cast<short>(quantity);
    item.plus = static_cast<short>(plus);
    item.plus2 = static_cast<short>(plus2);
    item.special = 0;
    if (equip_slot != -1)
        you.equipment[equip_slot] = static_cast<signed char>(slot);
    return slot;
}

void create_wanderer() {
    // The skills must come first, since the kit chooses the weapon, armour and shield from them.
    draw_wanderer_skills();
    give_wanderer_kit();
}

void remove_pack_item(int slot) {
    // The other slots do not move up, so slot numbers used elsewhere in a kit stay valid and the
    // gap can be filled again.
    you.inventory[slot].reset();
    for (int eq = 0; eq < NUM_EQUIP; ++eq)
        if (you.equipment[eq] == slot)
            you.equipment[eq] = -1;
}

void make_starting_rod(int slot, int kind) {
    // Writes over whatever the slot held and leaves the equipment alone, so the caller must see to
    // wielding. Charges are set up last, when class and kind are already in the record.
    item_record& rod = you.inventory[slot];
    rod.item_class = ICLASS_STAFF;
    rod.kind = static_cast<unsigned char>(kind);
    rod.quantity = 1;
    rod.special = 0;
    rod.colour = 6;
    init_rod_charges(rod);
}

void give_racial_make() {
    unsigned make = 0;
    if (you.species == SPECIES_MOUNTAIN_DWARF)
        make = ISFLAG_DWARVEN;
    else if (species_in_genus(GENPC_ELVEN, you.species))
        make = ISFLAG_ELVEN;
    else if (you.species == SPECIES_HILL_ORC)
        make = ISFLAG_ORCISH;
    // Species without a make of their own leave the pack untouched.
    if (make == 0)
        return;
    for (item_record& item : you.inventory) {
        const bool made_kind = item.item_class == ICLASS_WEAPON || item.item_class == ICLASS_MISSILE ||
                               item.item_class == ICLASS_ARMOUR;
        // Items that already have a make keep it: a Mountain Dwarf's elven robe stays elven.
        // Repeated calls therefore mark only what was added since.
        if (item_record_in_use(item) && made_kind && item_race_bits(item) == 0)
            set_item_race_bits(item, make);
    }
}

bool give_class_kit() {
    // On false the items and skills written so far stay in you; nothing here undoes them. The god
    // and skill order steps are skipped.
    if (!kit_for_class())
        return false;
    // Runs after the kit because both set_god and the god screens have had their say by then.
    // Classes without a god skip it.
    if (you.religion != GOD_NONE) {
        you.worshipped[you.religion] = 1;
        refresh_god_ability_slots();
    }
    // The tie order of skills at equal levels.
    init_skill_order();
    return true;
}
