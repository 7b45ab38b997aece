/*
 * Puts a temporary brand on the wielded weapon, later takes it off, and poisons wielded ammunition
 * for good. brand_weapon finds a plain weapon, looks up words, base turns and the brand to store,
 * then sets the ego and starts DURATION_WEAPON_BRAND. That duration is the only record that the
 * brand is temporary: while it is above 0 no second brand is accepted, and end_temporary_brand
 * clears it and resets the ego to normal.
 */
#include "magic/weapon_brands.h"

#include <string>

#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "magic/duration_sums.h"
#include "monsters/noise.h"
#include "player/canned_messages.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int brand_turns_cap = 50;
constexpr int pain_loudness = 15;

// What a brand says after the weapon's name and how long it lasts before the dice.
struct brand_effect {
    std::string text;
    int base_turns = 0;
    int stored_brand = 0;
    bool suits_weapon = true;
};

bool weapon_damage_is(const item_record& weapon, int type) { return weapon_damage_type(weapon) == type; }

// Two draws, the verb before the adverb, so there are twelve possible phrases. Moving this call
// moves those draws in the random sequence.
std::string warp_text() {
    static constexpr const char* verbs[] = {"twist", "bend", "vibrate", "flex", "wobble", "twang"};
    const char* verb = verbs[random2(6)];
    return std::string(" seems to ") + verb + (coinflip() ? " oddly." : " strangely.");
}

// The brand's words and turns; the warp's words draw.
brand_effect effect_of_brand(const item_record& weapon, int brand) {
    switch (brand) {
    case SPWPN_FLAMING: return {" bursts into flame!", 7, brand};
    case SPWPN_FREEZING: return {" glows blue.", 7, brand};
    case SPWPN_VENOM:
        return {" starts dripping with poison.", 15, brand, !weapon_damage_is(weapon, DAM_CRUSHING)};
    case SPWPN_DRAINING: return {" crackles with unholy energy.", 12, brand};
    case SPWPN_VORPAL:
        return {" glows silver and looks extremely sharp.", 10, brand, weapon_damage_is(weapon, DAM_SLICING)};
    case SPWPN_PAIN: return {" shrieks in agony.", 8, brand};
    case SPWPN_DISTORTION: return {warp_text(), 5, brand};
    // Asked for as 31 but stored as SPWPN_VORPAL, so later code sees an ordinary vorpal weapon.
    // Only the damage type tells the two apart afterwards, which is what brand_end_text relies on.
    case SILVER_HAMMER_BRAND:
        return {" glows silver and feels heavier.", 7, SPWPN_VORPAL, weapon_damage_is(weapon, DAM_CRUSHING)};
    default: return {"", 0, brand};
    }
}

item_record* brandable_weapon() {
    const int slot = you.equipment[EQ_WEAPON];
    // A negative slot means an empty hand and has to be ruled out before the inventory is indexed.
    if (you.duration[DURATION_WEAPON_BRAND] > 0 || slot < 0)
        return nullptr;
    item_record& weapon = you.inventory[slot];
    // Only an unbranded weapon qualifies, because end_temporary_brand puts SPWPN_NORMAL back
    // without remembering what was there before.
    if (weapon.item_class != ICLASS_WEAPON || item_is_launcher(weapon) || item_is_fixed_artefact(weapon) ||
        item_is_random_artefact(weapon) || weapon_brand(weapon) != SPWPN_NORMAL)
        return nullptr;
    return &weapon;
}

item_record* poisonable_ammunition() {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot < 0)
        return nullptr;
    item_record& stack = you.inventory[slot];
    if (stack.item_class != ICLASS_MISSILE || missile_brand(stack) != SPMSL_NORMAL || stack.kind == MI_STONE ||
        stack.kind == MI_LARGE_ROCK)
        return nullptr;
    return &stack;
}

const char* brand_end_text(const item_record& weapon, int brand) {
    switch (brand) {
    case SPWPN_FLAMING: return " goes out.";
    case SPWPN_FREEZING: return " stops glowing.";
    case SPWPN_VENOM: return " stops dripping with poison.";
    case SPWPN_DRAINING: return " stops crackling.";
    // Vorpal covers both the slicing brand and the silver hammer, so the weapon's damage type
    // picks the words that answer the opening message.
    case SPWPN_VORPAL: return weapon_damage_is(weapon, DAM_SLICING) ? " seems blunter." : " feels lighter.";
    case SPWPN_PAIN: return " seems less painful.";
    case SPWPN_DISTORTION: return " seems straighter.";
    default: return " seems inexplicably less special.";
    }
}

}  // namespace

bool brand_weapon(int brand, int power) {
    item_record* weapon = brandable_weapon();
    if (weapon == nullptr)
        return false;
    // Pain suits every weapon type, so once this noise is made the suitability test below does not
    // refuse the cast.
    if (brand == SPWPN_PAIN)
        make_noise(pain_loudness, you.grid_pos.x, you.grid_pos.y);
    const brand_effect effect = effect_of_brand(*weapon, brand);
    if (!effect.suits_weapon)
        return false;
    // Distortion ignores the caster's power: 5 base turns and two dice of 2 sides give 7 to 9
    // turns.
    if (brand == SPWPN_DISTORTION)
        power = 2;
    // Named as it was: the new brand is the news, not part of the name.
    const std::string message = item_display_name(*weapon, DESC_CAP_YOUR) + effect.text;
    // Stores stored_brand, not the brand argument; the two differ for the silver hammer.
    set_item_ego(*weapon, ICLASS_WEAPON, effect.stored_brand);
    mpr(message);
    you.wield_change = true;
    // Flaming at power 10 lasts 7 + (2 to 20), so 9 to 27 turns. At power 30 the sum could reach
    // 67 and is held to 50.
    add_capped_duration(DURATION_WEAPON_BRAND, effect.base_turns + two_dice_sum(power), brand_turns_cap);
    return true;
}

void cast_poison_ammunition() {
    item_record* stack = poisonable_ammunition();
    // The null test must come first, since set_item_ego is given the stack itself. A refusal by
    // set_item_ego ends in the same message as having no suitable stack.
    if (stack == nullptr || !set_item_ego(*stack, ICLASS_MISSILE, SPMSL_POISONED)) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return;
    }
    mpr_fmt("%s %s covered in a thin film of poison.", item_display_name(*stack, DESC_CAP_YOUR).c_str(),
            stack->quantity == 1 ? "is" : "are");
    you.wield_change = true;
}

void end_temporary_brand() {
    // Cleared before any early return, so a new brand can be cast later even if no weapon is in
    // hand now.
    you.duration[DURATION_WEAPON_BRAND] = 0;
    const int slot = you.equipment[EQ_WEAPON];
    if (slot < 0 || you.inventory[slot].item_class != ICLASS_WEAPON)
        return;
    item_record& weapon = you.inventory[slot];
    // Read before the ego is reset, as the closing words depend on the old brand. The name is
    // built after the reset and so no longer carries it.
    const int brand = weapon_brand(weapon);
    set_item_ego(weapon, ICLASS_WEAPON, SPWPN_NORMAL);
    mpr(item_display_name(weapon, DESC_CAP_YOUR) + brand_end_text(weapon, brand), MSGCH_DURATION);
    you.wield_change = true;
}
