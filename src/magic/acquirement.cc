// Making the acquired item, fitting it to the player's body and putting it at the player's feet.
#include "magic/acquirement.h"

#include <cctype>
#include <cstdlib>

#include "core/random.h"
#include "items/artefact.h"
#include "items/armour_wear_check.h"
#include "items/item_kinds.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "items/level_items.h"
#include "items/random_item.h"
#include "items/wielding.h"
#include "magic/seen_books.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/canned_messages.h"
#include "player/player_surroundings.h"
#include "ui/console/console.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

// Attempts at making a fitting item before the acquirement fails.
constexpr int max_tries = 40;
constexpr int no_make = 250;
// Re-rolling a random artefact's properties to lose an unholy-hurting brand gives up here.
constexpr int max_brand_rerolls = 100;

constexpr int no_class_chosen = -1;

// The class chosen; none after a hang-up, when no one is there to choose.
int ask_for_class() {
    // Any key outside the menu clears the messages and asks again, so the loop ends only with a
    // class or a hang-up.
    for (;;) {
        mesclr(true);
        mpr("[a] Weapon  [b] Armour  [c] Jewellery      [d] Book");
        mpr("[e] Staff   [f] Food    [g] Miscellaneous  [h] Gold");
        mpr("What kind of item would you like to acquire? ", MSGCH_PROMPT);
        const int key = getch();
        // Tested before the key is used: with no one left to answer, the loop might otherwise
        // never end.
        if (console_hung_up())
            return no_class_chosen;
        // std::tolower is defined only for unsigned char values and EOF, so other key codes bypass
        // it and reach the default case.
        switch (key >= 0 && key < 256 ? std::tolower(key) : key) {
        case 'a': return ICLASS_WEAPON;
        case 'b': return ICLASS_ARMOUR;
        case 'c': return ICLASS_JEWELLERY;
        case 'd': return ICLASS_BOOK;
        case 'e': return ICLASS_STAFF;
        case 'f': return ICLASS_FOOD;
        case 'g': return ICLASS_MISC;
        case 'h': return ICLASS_GOLD;
        default: break;
        }
    }
}

bool is_fixed_or_unrandom_artefact(const item_record& item) {
    return item_is_fixed_artefact(item) || item_is_unrandom_artefact(item);
}

// A weapon the player may not wield, armour the player may not wear, or Trog's own artefact
// for Trog is thrown away; a unique item may then be made again.
bool unfit_for_player(const item_record& item, int agent) {
    if (item.item_class == ICLASS_WEAPON && !can_wield_check(&item, false, true))
        return true;
    if (item.item_class == ICLASS_ARMOUR && !can_wear_check(item, false, true))
        return true;
    return agent == GOD_TROG && item.item_class == ICLASS_WEAPON && item.special == SPWPN_WRATH_OF_TROG;
}

// A warrior god's random artefact that would take away a whole stat is no gift.
bool drains_a_stat(const item_record& item) {
    // With a strength of 12, a property of -12 or lower would leave nothing, so the item is
    // refused; -11 still passes.
    return artefact_property(item, ARTP_STRENGTH) <= -you.strength ||
           artefact_property(item, ARTP_INTELLIGENCE) <= -you.intel ||
           artefact_property(item, ARTP_DEXTERITY) <= -you.dex;
}

bool is_small(int species) {
    return species == SPECIES_HALFLING || species == SPECIES_KOBOLD || species == SPECIES_GNOME ||
           species == SPECIES_SPRIGGAN;
}

// Swaps an outsized weapon for a smaller one, mostly by a coin flip between two kinds. Only the
// kind changes: plusses and brand stay, and kinds not listed are left as they are.
void shrink_for_small_player(item_record& item) {
    switch (item.kind) {
    case WPN_GREAT_SWORD:
    case WPN_TRIPLE_SWORD: item.kind = coinflip() ? WPN_FALCHION : WPN_LONG_SWORD; break;
    case WPN_BATTLEAXE:
    case WPN_EXECUTIONERS_AXE: item.kind = coinflip() ? WPN_HAND_AXE : WPN_WAR_AXE; break;
    case WPN_HALBERD:
    case WPN_GLAIVE:
    case WPN_SCYTHE:
    case WPN_LOCHABER_AXE: item.kind = coinflip() ? WPN_SPEAR : WPN_TRIDENT; break;
    case WPN_GREAT_MACE:
    case WPN_DIRE_FLAIL: item.kind = coinflip() ? WPN_MACE : WPN_FLAIL; break;
    case WPN_LONGBOW: item.kind = WPN_BOW; break;
    default: break;
    }
}

bool hurts_the_unholy(int brand) { return brand == SPWPN_HOLY_WRATH || brand == SPWPN_DISRUPTION; }

// False when a random artefact kept its holy brand through every re-roll.
bool clear_holy_brand(item_record& item) {
    if (!hurts_the_unholy(weapon_brand(item)))
        return true;
    // An ordinary weapon has its brand replaced with vorpal, so it still ends up with one. A
    // random artefact is made anew instead, until it comes out with some other brand or none.
    if (!item_is_random_artefact(item)) {
        set_item_ego(item, ICLASS_WEAPON, SPWPN_VORPAL);
        return true;
    }
    for (int reroll = 0; reroll < max_brand_rerolls; ++reroll) {
        make_item_random_artefact(item);
        if (!hurts_the_unholy(weapon_brand(item)))
            return true;
    }
    // fit_weapon passes this on, fit_to_player destroys the weapon, and make_acquired_item goes on
    // to its next attempt.
    return false;
}

// Trog favours damage, Okawaru accuracy.
void shift_plusses(item_record& item, int agent) {
    // Moves the same amount from one plus to the other. For Trog, a shift of 2 turns +1,+1 into
    // -1,+3, and the floor then makes an ordinary weapon +0,+3. A random artefact keeps its
    // negative plus, and for other agents nothing changes.
    const int shift = random2(4);
    if (agent == GOD_TROG) {
        item.plus = static_cast<short>(item.plus - shift);
        item.plus2 = static_cast<short>(item.plus2 + shift);
        if (!item_is_random_artefact(item) && item.plus < 0)
            item.plus = 0;
    } else if (agent == GOD_OKAWARU) {
        item.plus2 = static_cast<short>(item.plus2 - shift);
        item.plus = static_cast<short>(item.plus + shift);
        if (!item_is_random_artefact(item) && item.plus2 < 0)
            item.plus2 = 0;
    }
}

bool fit_weapon(item_record& item, int agent) {
    // Fixed and unrandom artefacts keep the kind, brand and plusses they were made with.
    if (is_fixed_or_unrandom_artefact(item))
        return true;
    if (is_small(you.species))
        shrink_for_small_player(item);
    if (you.species == SPECIES_MUMMY || you.species == SPECIES_DEMONSPAWN || you.species == SPECIES_GHOUL) {
        if (!clear_holy_brand(item))
            return false;
    }
    shift_plusses(item, agent);
    return true;
}

bool big_headed() {
    // The range test needs the draconian species to stay numbered in one unbroken run from red to
    // 27. Horns count whatever the species.
    return you.species == SPECIES_OGRE || you.species == SPECIES_TROLL || you.species == SPECIES_OGRE_MAGE ||
           (you.species >= SPECIES_RED_DRACONIAN && you.species <= SPECIES_DRACONIAN_27) ||
           you.species == SPECIES_KENKU || you.species == SPECIES_SPRIGGAN || you.mutation[MUT_HORNS] > 0;
}

void fit_armour(item_record& item) {
    if (is_fixed_or_unrandom_artefact(item))
        return;
    // A barding becomes the player's own sort for a naga or centaur, and boots for everyone else.
    // Those boots are not turned back by the last step, which applies only to nagas and centaurs.
    if (item.kind == ARM_CENTAUR_BARDING || item.kind == ARM_NAGA_BARDING) {
        if (you.species == SPECIES_NAGA) {
            item.kind = ARM_NAGA_BARDING;
        } else if (you.species == SPECIES_CENTAUR) {
            item.kind = ARM_CENTAUR_BARDING;
        } else {
            item.kind = ARM_BOOTS;
            // Resistance to fire or cold is not carried over from a barding to boots; other egos
            // stay.
            const int ego = armour_ego(item);
            if (ego == SPARM_FIRE_RESISTANCE || ego == SPARM_COLD_RESISTANCE)
                set_item_ego(item, ICLASS_ARMOUR, SPARM_NORMAL);
        }
    }
    if (item.kind == ARM_HELMET && (helmet_style(item) == THELM_HELMET || helmet_style(item) == THELM_HELM) &&
        big_headed()) {
        set_helmet_style(item, coinflip() ? THELM_CAP : THELM_WIZARD_HAT);
        // Adding 1 keeps the colour from being 0.
        item.colour = static_cast<unsigned char>(1 + random2(15));
    }
    if (item.kind == ARM_BOOTS && (you.species == SPECIES_NAGA || you.species == SPECIES_CENTAUR)) {
        item.kind = you.species == SPECIES_NAGA ? ARM_NAGA_BARDING : ARM_CENTAUR_BARDING;
        // Running is dropped when boots become a barding.
        if (armour_ego(item) == SPARM_RUNNING)
            set_item_ego(item, ICLASS_ARMOUR, SPARM_NORMAL);
    }
}

// Makes a plus worth having: -3 becomes 3, 0 becomes 1 and 4 stays 4.
short positive(short plus) { return plus == 0 ? short{1} : static_cast<short>(std::abs(plus)); }

void fit_jewellery(item_record& item) {
    switch (item.kind) {
    // Slaying has two plusses, so it mends the second here and falls through to mend the first
    // with the other rings.
    case RING_SLAYING: item.plus2 = positive(item.plus2); [[fallthrough]];
    case RING_PROTECTION:
    case RING_STRENGTH:
    case RING_EVASION:
    case RING_DEXTERITY:
    case RING_INTELLIGENCE: item.plus = positive(item.plus); break;
    case RING_HUNGER:
    case AMU_INACCURACY:
        // Eight times in nine these unwelcome kinds become random artefacts; otherwise they are
        // kept plain.
        if (!one_chance_in(9))
            make_item_random_artefact(item);
        break;
    default: break;
    }
}

// The made item at index: thrown away (and the loop goes on) or kept and fitted.
bool keep_made_item(int index, int agent) {
    item_record& item = current_level.items[index];
    if (unfit_for_player(item, agent)) {
        destroy_level_item(index, true);
        return false;
    }
    // Only gifts from Trog and Okawaru are held to this; an artefact that drains a stat can still
    // come from any other agent.
    if ((agent == GOD_TROG || agent == GOD_OKAWARU) && item_is_random_artefact(item) && drains_a_stat(item)) {
        destroy_level_item(index, false);
        return false;
    }
    return true;
}

// False when the item could not be made safe for the player and was thrown away.
bool fit_to_player(int index, int agent) {
    item_record& item = current_level.items[index];
    if (item.item_class == ICLASS_GOLD)
        item.quantity = static_cast<short>(item.quantity + 150);
    // The curse is lifted whatever the class, before the fitting for each class.
    item.flags &= ~IFLAG_CURSED;
    switch (item.item_class) {
    // The book has already passed keep_made_item, so books that were thrown away are not marked as
    // seen.
    case ICLASS_BOOK: mark_book_seen(item.kind); break;
    case ICLASS_WEAPON:
        // After a false result the item at index is gone, and the caller must not use the index
        // again.
        if (!fit_weapon(item, agent)) {
            destroy_level_item(index, false);
            return false;
        }
        break;
    case ICLASS_ARMOUR: fit_armour(item); break;
    case ICLASS_JEWELLERY: fit_jewellery(item); break;
    default: break;
    }
    return true;
}

int make_acquired_item(int& item_class, int agent) {
    for (int attempt = 0; attempt < max_tries; ++attempt) {
        // Starts at 1 again in each attempt, since choose_acquirement_kind is handed the variable
        // and may change it.
        int quantity = 1;
        const int kind = choose_acquirement_kind(item_class, quantity);
        // A vampire gets potions in place of food. The kind has been chosen by now, and as the
        // class is a reference, later attempts ask for potions from the start.
        if (item_class == ICLASS_FOOD && you.species == SPECIES_VAMPIRE)
            item_class = ICLASS_POTION;
        const int index = make_random_item(quantity, item_class, kind, true, ITEM_LEVEL_GOOD, no_make);
        // NO_ITEM has to be ruled out first, because keep_made_item uses the index to reach into
        // the level's items.
        if (index == NO_ITEM || !keep_made_item(index, agent))
            continue;
        if (fit_to_player(index, agent))
            return index;
    }
    return NO_ITEM;
}

}  // namespace

bool acquirement(int force_class, int agent) {
    int item_class = force_class;
    if (item_class == ACQUIRE_ASK)
        item_class = ask_for_class();
    if (item_class == no_class_chosen)
        return false;
    const int feature = current_level.feature_grid(you.grid_pos);
    // Tested before anything is made, so no item is created over lava or deep water. The
    // acquirement still counts as done and returns true, with a splash unless the player stands in
    // silence.
    if (feature_is_lava_or_deep_water(feature)) {
        if (!in_silence_radius(you.grid_pos))
            mpr(splash_sound(feature), MSGCH_SOUND);
        return true;
    }
    int index = make_acquired_item(item_class, agent);
    // All attempts failed, and each item made on the way has already been destroyed.
    if (index == NO_ITEM) {
        mpr("The demon of the infinite void smiles upon you.");
        return false;
    }
    move_item_to_grid(index, you.grid_pos.x, you.grid_pos.y);
    // Index and quantity are looked at again after the move, so that the message and the origin
    // apply only to an item that is still there.
    if (index != NO_ITEM && current_level.items[index].quantity > 0) {
        print_canned_message(MSG_SOMETHING_APPEARS);
        set_item_special_origin(current_level.items[index], agent);
    }
    return true;
}
