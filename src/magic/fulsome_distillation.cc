/*
 * Turns a corpse into a potion within the same item record, then tries to move it to the pack. The
 * monster type and the corpse's state choose the potion, and a power roll may swap it for a weaker
 * one. Because the record is changed before the pickup, the potion already exists on the level
 * when the move is tried.
 */
#include "magic/fulsome_distillation.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "items/item_colour.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/pack_pickup.h"
#include "player/canned_messages.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int power_cap = 50;
constexpr int rotting_below = 100;
constexpr int strong_hit_dice = 5;

// The first corpse on the player's cell the player agrees to distill, or NO_ITEM.
int chosen_corpse() {
    // Follows the cell's linked pile. A refusal moves on to the next corpse, and NO_ITEM means
    // none was there or all were refused.
    for (int index = current_level.item_grid(you.grid_pos); index != NO_ITEM;
         index = current_level.items[index].link) {
        const item_record& item = current_level.items[index];
        if (item.item_class != ICLASS_CORPSE || item.kind != 0)
            continue;
        const std::string question = "Distill a potion from " + item_display_name(item, DESC_NOCAP_THE) + "?";
        if (ask_yes_no(question.c_str(), true, 'n'))
            return index;
    }
    return NO_ITEM;
}

int potion_by_corpse_effect(int effect, bool strong) {
    switch (effect) {
    case 1: return strong ? POT_CONFUSION : POT_WATER;
    case 2: return strong ? POT_DEGENERATION : POT_POISON;
    case 3: return strong ? POT_STRONG_POISON : POT_POISON;
    case 4: return strong ? POT_DECAY : POT_STRONG_POISON;
    case 5: return POT_MUTATION;
    default: return POT_WATER;
    }
}

}  // namespace

int distilled_potion(int monster_type, bool strong) {
    switch (monster_type) {
    case MONS_GIANT_BAT:
    case MONS_UNSEEN_HORROR:
    case MONS_GIANT_BLOWFLY: return POT_CONFUSION;
    case MONS_YELLOW_WASP:
    case MONS_RED_WASP: return POT_PARALYSIS;
    case MONS_GIANT_ANT:
    case MONS_SNAKE: return strong ? POT_POISON : POT_CONFUSION;
    case MONS_ORANGE_RAT: return strong ? POT_DECAY : POT_POISON;
    case MONS_SPINY_WORM: return strong ? POT_DECAY : POT_STRONG_POISON;
    // Monsters without a potion of their own above fall back on what their corpse does when eaten,
    // as a number.
    default: return potion_by_corpse_effect(monster_type_corpse_effect(monster_type), strong);
    }
}

// Applied once per cast, not repeatedly: decay becomes poison and stops there, though poison
// itself would become confusion.
int weakened_potion(int potion) {
    switch (potion) {
    case POT_POISON:
    case POT_MUTATION: return POT_CONFUSION;
    case POT_DEGENERATION:
    case POT_DECAY:
    case POT_STRONG_POISON: return POT_POISON;
    case POT_PARALYSIS: return POT_SLOWING;
    default: return POT_WATER;
    }
}

void cast_fulsome_distillation(int power) {
    power = std::min(power, power_cap);
    const int index = chosen_corpse();
    if (index == NO_ITEM) {
        print_canned_message(MSG_SPELL_FIZZLES);
        return;
    }
    item_record& item = current_level.items[index];
    // The type and the rotting state are read before the fields are overwritten below; plus is
    // later set to 0.
    const int type = item.plus;
    const bool rotting = item.special < rotting_below;
    const bool strong = rotting && monster_type_hit_dice(type) >= strong_hit_dice;
    int potion = distilled_potion(type, strong);
    // At power 30 a fresh corpse is weakened on rolls of 31 to 49, 19 times in 50. A rotting one
    // needs 41 to 49, 9 times in 50.
    if (random2(50) > (rotting ? power + 10 : power))
        potion = weakened_potion(potion);
    item.item_class = ICLASS_POTION;
    item.kind = static_cast<unsigned char>(potion);
    item.quantity = 1;
    item.plus = 0;
    item.plus2 = 0;
    item.flags = 0;
    item.inscription.clear();
    // Needs the new class and kind in place, as does the name printed next.
    set_item_colour(item);
    mpr("You extract " + item_display_name(item, DESC_NOCAP_A) + " from the corpse.");
    if (move_item_to_pack(index, 1, false) <= 0)
        mpr("Unfortunately, you can't carry it right now!");
}
