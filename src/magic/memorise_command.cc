// The memorise command: choosing a book and a spell, the refusals, and the roll that starts the
// memorising activity or makes a dangerous book lash out.
#include "magic/spell_books.h"

#include <cstdio>

#include "core/random.h"
#include "core/text_helpers.h"
#include "items/item_kinds.h"
#include "items/item_use_prompt.h"
#include "items/pack_items.h"
#include "items/read_command.h"
#include "magic/miscast.h"
#include "magic/spell_list.h"
#include "magic/spell_power.h"
#include "magic/spell_table.h"
#include "names/activity_kinds.h"
#include "names/mutation_type.h"
#include "player/canned_messages.h"
#include "player/player_helpers.h"
#include "religion/god_reactions.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "ui/yes_no_prompt.h"
#include "world/player.h"
#include "world/player_activity.h"

namespace {

constexpr int spell_delayed_fireball = 11;
constexpr int spell_selective_amnesia = 43;
// At this count of known spells, spell_refused turns down everything but Selective Amnesia.
constexpr int most_spells_before_amnesia = 21;
constexpr int conduct_spellcasting = 23;
constexpr int last_slot = 7;

// Runs before any prompt, and a refusal here costs no turn. Only the first condition that holds
// gives its message.
bool memorising_refused() {
    if (!player_has_spell_skill()) {
        mpr("You can't use spell magic! I'm afraid it's scrolls only for now.");
        return true;
    }
    if (you.duration[DURATION_CONFUSED] > 0) {
        mpr("You are too confused!");
        return true;
    }
    if (you.duration[DURATION_BERSERK] > 0) {
        print_canned_message(MSG_TOO_BERSERK);
        return true;
    }
    return false;
}

// Delayed Fireball makes its partner free, so knowing it leaves a book worth opening.
bool no_room_for_spells() {
    if (player_spell_levels_left() > 0 || player_knows_spell(spell_delayed_fireball))
        return false;
    mpr("You can't memorise any more spells yet.");
    return true;
}

void announce_levels_left() {
    const int levels = player_spell_levels_left();
    mpr_fmt("You can memorise %d more level%s of spells.", levels, levels > 1 ? "s" : "");
}

// The first refusal of the spell, with its message; false when it may be tried.
bool spell_refused(int spell) {
    // The order of the tests decides which message is shown when several apply: a player with 21
    // spells who picks one already known is told their head is too full. The pointer stays null
    // only when every test passes.
    const char* refusal = nullptr;
    if (you.spell_no >= most_spells_before_amnesia && spell != spell_selective_amnesia)
        refusal = "Your head is already too full of spells!";
    else if (you.undead_state != 0 && spell_has_school(spell, SCHOOL_HOLY))
        refusal = "You cannot use this type of magic!";
    else if (spell_unusable_by_undead(spell, you.undead_state))
        refusal = "You cannot use this spell.";
    else if (player_knows_spell(spell))
        refusal = "You already know that spell!";
    else if (spell_levels_needed(spell) > player_spell_levels_left())
        refusal = "You can't memorise that many levels of magic yet!";
    else if (you.experience_level < spell_level(spell))
        refusal = "You're too inexperienced to learn that spell!";
    if (refusal)
        mpr(refusal);
    return refusal != nullptr;
}

// Takes the failure figure, where higher is worse, and tests from the top down: 80 is "very", 60
// "quite", 45 "rather", 30 "somewhat", and 29 or less "not that".
const char* difficulty_degree(int failure) {
    if (failure > 79)
        return "very";
    if (failure > 59)
        return "quite";
    if (failure > 44)
        return "rather";
    if (failure > 29)
        return "somewhat";
    return "not that";
}

// Draws the noun, then the verb.
void announce_difficulty(int failure) {
    static constexpr const char* nouns[] = {"difficult", "tricky", "challenging"};
    static constexpr const char* verbs[] = {"memorise", "commit to memory", "learn", "absorb"};
    // The two draws are separate statements to fix their order; as arguments of a single call, C++
    // would leave it unspecified which came first.
    const char* noun = nouns[random2(3)];
    const char* verb = verbs[random2(4)];
    mpr_fmt("This spell is %s %s to %s.", difficulty_degree(failure), noun, verb);
}

// Declining prints the canned reply and ends the command without using the turn.
bool player_agrees(int spell) {
    char prompt[message_format_buffer];
    std::snprintf(prompt, sizeof prompt, "Memorise %s?", spell_title(spell));
    if (ask_yes_no(prompt, true, 'n', true, true))
        return true;
    print_canned_message(MSG_OK);
    return false;
}

bool vision_blurs() {
    const int level = you.mutation[MUT_BLURRY_VISION];
    // The chance is the mutation level in four: level 1 blurs only on a roll of 0, level 3 on 0, 1
    // or 2. Without the mutation no roll is made.
    if (level <= 0 || random2(4) >= level)
        return false;
    mpr("The writing blurs into unreadable gibberish.");
    return true;
}

// The three dangerous books punish a failed attempt with a miscast of their school.
void dangerous_book_lashes_out(int kind) {
    // The severity is left to be computed from the level and a random margin, so the same book can
    // do anything from nothing to its worst. Other books fall to the default and add no penalty.
    switch (kind) {
    case BOOK_NECRONOMICON:
        mpr("The pages of the Necronomicon glow with a dark malevolence...");
        miscast_effect(SCHOOL_NECROMANCY, 8, random2avg(88, 3), MISCAST_SEVERITY_COMPUTED,
                       "reading the Necronomicon");
        break;
    case BOOK_DEMONOLOGY:
        mpr("This book does not appreciate being disturbed by one of your ineptitude!");
        miscast_effect(SCHOOL_SUMMONING, 7, random2avg(88, 3), MISCAST_SEVERITY_COMPUTED,
                       "reading the book of Demonology");
        break;
    case BOOK_ANNIHILATIONS:
        mpr("This book does not appreciate being disturbed by one of your ineptitude!");
        miscast_effect(SCHOOL_CONJURATION, 8, random2avg(88, 3), MISCAST_SEVERITY_COMPUTED,
                       "reading the book of Annihilations");
        break;
    default: break;
    }
}

// Success does not add the spell here; it requests the memorising activity, with the spell's level
// and number as its arguments.
bool attempt_to_memorise(int spell, int book_kind, int failure) {
    // Set before the roll, so success and failure both use the turn.
    you.turn_is_over = true;
    // Three rolls of 0 to 39 sum to 0 to 117, bunched around the middle. A failure of 0 therefore
    // always succeeds, while 118 or more never could.
    if (random2(40) + random2(40) + random2(40) >= failure) {
        request_activity(ACT_MEMORISE, spell_level(spell), spell, 0);
        // The god hears of the spellcasting only on success, with a weight of 2 to 6.
        god_conduct(conduct_spellcasting, 2 + random2(5));
        return true;
    }
    mpr("You fail to memorise the spell.");
    dangerous_book_lashes_out(book_kind);
    return false;
}

}  // namespace

// The outputs are meaningful only when this returns true: pack_slot may already hold a refused
// choice or a negative value, and key is set last.
bool choose_book_to_memorise(int& pack_slot, int& key) {
    if (no_room_for_spells())
        return false;
    if (count_pack_items() < 1) {
        print_canned_message(MSG_NOTHING_CARRIED);
        return false;
    }
    announce_levels_left();
    pack_slot = prompt_for_item_to_use("Memorise from which spellbook?", ICLASS_BOOK, 'M');
    if (pack_slot < 0)
        return false;
    item_record& book = you.inventory[pack_slot];
    if (book.item_class != ICLASS_BOOK || book.kind == BOOK_MANUAL) {
        mpr("That isn't a spellbook!");
        return false;
    }
    // This book is read instead of listed, and false then keeps memorise_command from going on to
    // pick a spell.
    if (book.kind == BOOK_DESTRUCTION) {
        read_book(pack_slot);
        return false;
    }
    // The key pressed at the spell list is passed back raw; the caller checks it. The screen is
    // cleared here, so the caller has to redraw it.
    key = read_book_spell_list(book, BOOK_LIST_MEMORISE);
    console_clear();
    return true;
}

bool memorise_command() {
    if (memorising_refused())
        return false;
    int slot = 0;
    int key = 0;
    if (!choose_book_to_memorise(slot, key))
        return false;
    mesclr(true);
    redraw_everything();
    const item_record& book = you.inventory[slot];
    // Only the letters of the eight slots name a spell; capitals index from 26 on.
    const bool letter = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
    // Anything but a letter becomes -1 and is caught below. A 'c' gives 2, a valid slot, while 'A'
    // gives 26 and fails the range test.
    const int index = letter ? letter_to_index(key) : -1;
    // The range is checked first, so the book is never asked about a slot beyond the eight.
    if (index < 0 || index > last_slot || !book_slot_has_spell(item_spellbook_index(book), index)) {
        print_canned_message(MSG_HUH);
        return false;
    }
    const int spell = spell_in_book(item_spellbook_index(book), index);
    if (spell_refused(spell))
        return false;
    // Computed once and used for both the description and the roll, so what the player was told is
    // what is rolled against.
    const int failure = spell_failure_chance(spell);
    announce_difficulty(failure);
    if (!player_agrees(spell))
        return false;
    // Blurred vision uses the turn but skips the attempt, so a dangerous book does not lash out.
    if (vision_blurs()) {
        you.turn_is_over = true;
        return false;
    }
    return attempt_to_memorise(spell, book.kind, failure);
}
