/*
 * Asks for a pack item and sends it down one of two paths, chosen by its class. A scroll runs a
 * fixed sequence: silence, blurred vision, confusion, the effect itself, then learning the kind
 * and using the scroll up. Books go to read_book, which never touches the turn flag here. The
 * steps pass the pack slot, not a copy of the item, so nothing may use the slot after its last
 * scroll is gone.
 */
#include "items/read_command.h"

#include "core/random.h"
#include "describe/spell_description.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_prompts.h"
#include "items/item_use_prompt.h"
#include "items/manuals.h"
#include "items/pack_items.h"
#include "items/scroll_effects.h"
#include "items/tome_of_power.h"
#include "magic/spell_books.h"
#include "magic/random_uselessness.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "player/player_danger.h"
#include "player/player_surroundings.h"
#include "player/skills.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int book_destruction = 35;
constexpr int book_manual = 41;

// Blurred vision may keep the scroll from being read at all; it stays in the pack.
bool vision_blurs() {
    // random2(5) gives 0 to 4, so level 0 never blurs, level 1 blurs one reading in five and level
    // 3 three in five.
    const int level = you.mutation[MUT_BLURRY_VISION];
    if (random2(5) >= level)
        return false;
    // At level 3 a third of the failures print the same words as a blank paper scroll, so the two
    // cannot be told apart.
    mpr(level == 3 && one_chance_in(3) ? "This scroll appears to be blank." : "The writing blurs in front of your eyes.");
    return true;
}

// Immolation has its own explosion message, so it crumbles only under confusion, when a random
// effect takes the place of the explosion.
bool crumbles(int kind) {
    if (kind == SCR_PAPER)
        return false;
    return kind != SCR_IMMOLATION || you.duration[DURATION_CONFUSED] > 0;
}

// Reading trains spellcasting only until the first level is gained.
void practise_reading() {
    if (you.skills[SKILL_SPELLCASTING] == 0)
        exercise_skill(SKILL_SPELLCASTING, coinflip() ? 2 : 1);
}

void read_scroll(int slot) {
    if (in_silence_radius(you.grid_pos)) {
        mpr("Magic scrolls do not work when you're silenced!");
        return;
    }
    // Set before the vision test, so a blurred reading still costs the turn, while a silenced one
    // above does not.
    you.turn_is_over = true;
    if (vision_blurs())
        return;
    // Copied out because the scroll may be used up before the kind is needed again below.
    const int kind = you.inventory[slot].kind;
    if (crumbles(kind))
        mpr("As you read the scroll, it crumbles to dust.");
    // Both are taken before the effect, which can identify the scroll or change what stands around
    // the player.
    const bool was_known = item_kind_known(you.inventory[slot]);
    const bool danger = player_in_danger();
    // A confused reader gets one of nine random effects instead. The scroll is spent, but its kind
    // is not learned and nothing is practised.
    if (kind != SCR_PAPER && you.duration[DURATION_CONFUSED] > 0) {
        random_uselessness(random2(9), slot);
        decrease_pack_item_quantity(slot, 1);
        return;
    }
    if (kind != SCR_PAPER)
        practise_reading();
    const bool noticed = scroll_effect(slot, was_known);
    // Paper is kept, and immolation has already taken its own scroll; a second decrease would cost
    // another one from the stack.
    if (kind != SCR_PAPER && kind != SCR_IMMOLATION) {
        // Marked before the decrease, so the scrolls left in the stack carry the flag.
        if (noticed)
            set_ident_bits(you.inventory[slot], IFLAG_KIND_KNOWN);
        decrease_pack_item_quantity(slot, 1);
    }
    learn_kind_by_use(ICLASS_SCROLL, kind, noticed);
    if (!was_known && danger)
        xom_react_to_interest(255);
}

// The list again after each description, until a key names no spell.
void describe_book_spells(item_record& book) {
    const int row = item_spellbook_index(book);
    for (;;) {
        const int key = read_book_spell_list(book, BOOK_LIST_DESCRIBE);
        if (key < 'a' || key > 'h')
            return;
        // Keys 'a' to 'h' stand for places 0 to 7 in the book, so 'c' asks for place 2; an empty
        // place ends the loop too.
        const int spell = spell_in_book(row, key - 'a');
        if (spell == SPELL_NONE)
            return;
        describe_spell(spell);
    }
}

}  // namespace

void read_command() {
    if (item_command_refused())
        return;
    const int slot = prompt_for_item_to_use("Read which item?", ICLASS_SCROLL, 'r');
    if (slot < 0)
        return;
    const int item_class = you.inventory[slot].item_class;
    if (item_class == ICLASS_BOOK)
        read_book(slot);
    else if (item_class == ICLASS_SCROLL)
        read_scroll(slot);
    else
        mpr("You can't read that!");
}

void read_book(int slot) {
    const int kind = you.inventory[slot].kind;
    if (kind == book_destruction) {
        if (in_silence_radius(you.grid_pos))
            mpr("This book does not work if you cannot read it aloud!");
        else
            read_tome_of_power(slot);
        return;
    }
    if (kind == book_manual) {
        read_manual(slot);
        return;
    }
    describe_book_spells(you.inventory[slot]);
    mesclr(true);
}
