/*
 * Carries out the drink command: a fountain underfoot is offered first, and the pack is asked
 * about only if nothing was drunk there. Both ways pass a potion kind to apply_potion_effect, with
 * 100 from a fountain and 40 from the pack, and end the turn. What a sparkling fountain holds is
 * drawn from a weighted table, and drinking may change the fountain.
 */
#include "items/drink_commands.h"

#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_prompts.h"
#include "items/item_use_prompt.h"
#include "items/pack_items.h"
#include "items/potion_effects.h"
#include "player/canned_messages.h"
#include "player/hunger.h"
#include "player/player_danger.h"
#include "player/player_flight.h"
#include "player/transformation_type.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr dungeon_feature_type clear_fountain{200};
constexpr dungeon_feature_type dry_clear_fountain{201};
constexpr dungeon_feature_type sparkling_fountain{202};
constexpr dungeon_feature_type dry_sparkling_fountain{203};
constexpr int levitating = 2;

struct fountain_weight {
    int kind;
    int weight;
};

// The draw walks this order; the weights add up to 1021.
constexpr fountain_weight sparkling_weights[] = {
    {POT_WATER, 467},          {POT_DECAY, 48},           {POT_MUTATION, 40},
    {POT_HEALING, 40},         {POT_HEAL_WOUNDS, 40},     {POT_SPEED, 40},
    {POT_MIGHT, 40},           {POT_DEGENERATION, 32},    {POT_LEVITATION, 27},
    {POT_POISON, 27},          {POT_SLOWING, 27},         {POT_PARALYSIS, 27},
    {POT_CONFUSION, 27},       {POT_INVISIBILITY, 27},    {POT_MAGIC, 20},
    {POT_RESTORE_ABILITIES, 20}, {POT_RESISTANCE, 20},    {POT_STRONG_POISON, 20},
    {POT_BERSERK_RAGE, 20},    {POT_GAIN_STRENGTH, 4},    {POT_GAIN_INTELLIGENCE, 4},
    {POT_GAIN_DEXTERITY, 4},
};

constexpr int weight_total() {
    int total = 0;
    for (const fountain_weight& row : sparkling_weights)
        total += row.weight;
    return total;
}
// Guards against a slip when editing the table. The draw itself works with any total, but a
// changed total shifts every chance; water now has 467 in 1021, about 46 percent.
static_assert(weight_total() == 1021);

// Returns a reference into the level's grid, so assigning to it changes the map.
dungeon_feature_type& feature_under_player() { return current_level.feature_grid(you.grid_pos); }

// After a drink: a clear fountain dries up one time in 20; a sparkling one one time in 10,
// else now and then it quietly loses its sparkle.
void age_fountain(bool sparkling) {
    dungeon_feature_type& feature = feature_under_player();
    bool dried = false;
    if (!sparkling) {
        dried = one_chance_in(20);
        if (dried)
            feature = dry_clear_fountain;
    } else if (one_chance_in(10)) {
        dried = true;
        feature = dry_sparkling_fountain;
    } else if (random2(50) > 40) {
        feature = clear_fountain;
    }
    if (dried)
        mpr("The fountain dries up!");
}

bool drink_refused() {
    if (item_command_refused())
        return true;
    if (you.attribute[ATTR_TRANSFORMATION] != TRAN_BAT)
        return false;
    print_canned_message(MSG_PRESENT_FORM);
    return true;
}

void drink_potion(int slot) {
    item_record& potion = you.inventory[slot];
    const int kind = potion.kind;
    // What was known and whether there was danger are noted before the effect, which can change
    // both.
    const bool was_known = item_kind_known(potion);
    const bool danger = player_in_danger() && you.experience_level > 1;
    const bool noticed = apply_potion_effect(kind, 40);
    // The flags go on while the slot still holds the potion, because potion refers into the pack
    // and the stack shrinks further down.
    if (noticed)
        set_ident_bits(potion, IFLAG_FULLY_KNOWN);
    learn_kind_by_use(ICLASS_POTION, kind, noticed);
    if (!was_known && danger)
        xom_react_to_interest(255);
    decrease_pack_item_quantity(slot, 1);
    you.turn_is_over = true;
    add_nutrition(40, true);
}

}  // namespace

// Chooses in a single pass: each row replaces the choice with chance weight over the running sum.
// Water is always taken first, decay then replaces it 48 times in 515, and so on; at the end each
// row has its weight out of 1021.
int sparkling_fountain_potion() {
    int chosen = POT_WATER;
    int running = 0;
    for (const fountain_weight& row : sparkling_weights) {
        running += row.weight;
        if (random2(running) < row.weight)
            chosen = row.kind;
    }
    return chosen;
}

bool drink_from_fountain() {
    // A copy, so the rest of the drink goes by the fountain as it was at the start.
    const dungeon_feature_type feature = feature_under_player();
    if (feature != clear_fountain && feature != sparkling_fountain)
        return false;
    if (player_flight_mode() == levitating) {
        mpr("You're floating high above the fountain.");
        return false;
    }
    const bool sparkling = feature == sparkling_fountain;
    // Declining counts as not having drunk, so drink_command goes on to ask for a potion.
    if (!ask_yes_no(sparkling ? "Drink from the sparkling fountain?" : "Drink from the fountain?", true))
        return false;
    mpr(sparkling ? "You drink the sparkling water." : "You drink the pure, clear water.");
    const int kind = sparkling ? sparkling_fountain_potion() : static_cast<int>(POT_WATER);
    if (kind != POT_WATER)
        xom_react_to_interest(64);
    apply_potion_effect(kind, 100);
    age_fountain(sparkling);
    you.turn_is_over = true;
    return true;
}

void drink_command() {
    if (you.undead_state == 2) {
        mpr("You can't drink.");
        return;
    }
    // The fountain comes before the refusal checks, so bat form stops a potion from the pack but
    // not a drink here.
    if (drink_from_fountain() || drink_refused())
        return;
    const int slot = prompt_for_item_to_use("Drink which item?", ICLASS_POTION, 'q');
    if (slot < 0)
        return;
    // The prompt can return an item of another class, so the class is checked before the item is
    // used as a potion.
    if (you.inventory[slot].item_class != ICLASS_POTION) {
        mpr("You can't drink that!");
        return;
    }
    drink_potion(slot);
}
