// Offerings: what vanishes from an altar, and the words it vanishes with.
#include <array>
#include <string>

#include "core/random.h"
#include "items/deck_cards.h"
#include "items/inscription_checks.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/item_value.h"
#include "items/level_item_removal.h"
#include "names/god_names.h"
#include "options/option_values.h"
#include "religion/altars.h"
#include "religion/god_queries.h"
#include "religion/god_reactions.h"
#include "religion/piety.h"
#include "travel/stash_updates.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int stash_tracking_explicit = 1;

// "%" takes an "s" for a single item, "&" is "is" or "are"; indexed by god, then variant.
constexpr std::array<std::array<const char*, 2>, NUM_GODS> offering_texts{{
    {" & eaten by a bored swarm of bugs.", " & eaten by a ravening swarm of bugs."},
    {" faintly glow% silver and disappear%.", " glow% silver and disappear%."},
    {" glow% a golden colour and disappear%.", " glow% a brilliant golden colour and disappear%."},
    {" slowly rot% away.", " rot% away in an instant."},
    {" slowly crumble% to dust.", " crumble% to dust."},
    {" & eaten by a bored bug.", " & eaten by a bug."},
    {" burn% into nothingness.", " explode% into nothingness."},
    {" & consumed by flame.", " & consumed in a burst of flame."},
    {" flare% red and disappear%.", " flare% blood-red and disappear%."},
    {" glow% very faintly for a moment, and & gone.", " glow% faintly for a moment, and & gone."},
    {" & consumed in a column of flame.", " & consumed in a roaring column of flame."},
    {" glow% slightly and disappear%.", " glow% with a rainbow of weird colours and disappear%."},
    {" slowly evaporate%.", " evaporate%."},
    // "& disappears" would read "is disappears"; the verb agrees with the number instead.
    {" disappear% into the void.", " & consumed by the void."},
    {" slowly crumble% into the ground.", " crumble% into the ground."},
}};

// These items can still be given up, but not without a question: both keeps_marked_item and
// confirm_nemelex_offering ask about them.
bool item_is_unsacrificable(const item_record& item) {
    return item.item_class == ICLASS_ORB || (item.item_class == ICLASS_MISC && item.kind == MISC_RUNE_OF_ZOT);
}

// Pricing works on a copy, so the item on the floor cannot be altered by it.
int value_as_identified(const item_record& item) {
    item_record copy = item;
    return item_gold_value(copy, true);
}

// True means the item stays on the altar. Unmarked ordinary items return false without a question;
// the orb, the runes and items inscribed "=p" stay unless the player agrees.
bool keeps_marked_item(const item_record& item) {
    if (!item_is_unsacrificable(item) && item.inscription.find("=p") == std::string::npos)
        return false;
    const std::string question = "Really sacrifice " + item_display_name(item, DESC_NOCAP_A) + "?";
    return !ask_yes_no(question.c_str(), true);
}

bool nemelex_piety_for(const item_record& item, int value) {
    // The value is tallied under the item's class whether or not the offering goes on to earn
    // piety.
    you.sacrifice_value[item.item_class] += value;
    // A dearer item is likelier to bring the next card gift closer: the chance is the value out of
    // 800, so 200 gives one in four. A counter at 0 is not lowered further.
    if (you.attribute[ATTR_CARD_GIFT_COUNTER] > 0 && random2(800) < value)
        --you.attribute[ATTR_CARD_GIFT_COUNTER];
    // Half of all corpses pass outright; the others still get the ordinary roll below.
    if (item.item_class == ICLASS_CORPSE && coinflip())
        return true;
    // Two draws are compared and a tie favours the player. An item worth 1 draws 0 and passes one
    // time in sixty, while dear items pass most of the time.
    return random2(value) >= random2(60);
}

// Gains the piety the offering earns; true when it earned any.
bool piety_for_offering(const item_record& item, int value) {
    switch (you.religion) {
    case GOD_ZIN: case GOD_OKAWARU: case GOD_MAKHLEB:
        // A value of 50 or less cannot reach 50 on the draw, and 100 does so half the time.
        // Corpses count whatever their value, and under penance every offering earns the point.
        if (item.item_class == ICLASS_CORPSE || random2(value) >= 50 || you.penance[you.religion] > 0) {
            gain_piety(1);
            return true;
        }
        return false;
    // No roll is needed: god_accepts_item lets nothing but corpses through to these two gods.
    case GOD_KIKUBAAQUDGHA: case GOD_TROG: gain_piety(1); return true;
    case GOD_SIF_MUNA:
        // Sif Muna ignores anything worth less than 150; from there on an offering earns 1 to 3
        // piety, whatever its exact value.
        if (value < 150)
            return false;
        gain_piety(random2(3) + 1);
        return true;
    case GOD_NEMELEX_XOBEH:
        if (!nemelex_piety_for(item, value))
            return false;
        gain_piety(1);
        return true;
    default: return false;
    }
}

}  // namespace

// Fills in the god's phrase to agree with the quantity. " glow% slightly and disappear%." becomes
// " glows slightly and disappears." for one item and " glow slightly and disappear." for three.
// Any variant other than 0 picks the second phrase.
std::string offering_text(int god, const item_record& item, int variant) {
    const bool single = item.quantity == 1;
    // A god number outside the table falls back to the GOD_NONE row instead of reading past the
    // array.
    const int row = god >= 0 && god < NUM_GODS ? god : GOD_NONE;
    std::string text;
    for (const char* c = offering_texts[row][variant != 0 ? 1 : 0]; *c != '\0'; ++c) {
        if (*c == '%')
            text += single ? "s" : "";
        else if (*c == '&')
            text += single ? "is" : "are";
        else
            text += *c;
    }
    return text;
}

// Judges the kind of item alone. Decks are barred for Nemelex, and gods not named here take
// everything, so whether a god wants offerings at all must be asked separately, as
// offer_items_on_altar does.
bool god_accepts_item(int god, const item_record& item) {
    if (god == GOD_KIKUBAAQUDGHA || god == GOD_TROG)
        return item.item_class == ICLASS_CORPSE;
    if (god == GOD_NEMELEX_XOBEH)
        return !item_is_deck(item);
    return true;
}

void offer_items_on_altar() {
    if (you.religion == GOD_NONE || !god_accepts_item_offerings(you.religion))
        return;
    int index = current_level.item_grid(you.grid_pos);
    while (index != NO_ITEM) {
        // The link is read now because the item may be destroyed below, and the walk could not go
        // on from a removed item.
        const int next = current_level.items[index].link;
        const item_record& item = current_level.items[index];
        const int value = value_as_identified(item);
        const bool holding_net = item.item_class == ICLASS_MISSILE && item.kind == MI_THROWING_NET &&
                                 net_is_stationary(item);
        // The marked-item test stands last because it may ask the player a question; it is put for
        // Nemelex alone, and for items that would otherwise be taken.
        if (!holding_net && god_accepts_item(you.religion, item) &&
            !(you.religion == GOD_NEMELEX_XOBEH && keeps_marked_item(item))) {
            // Piety is settled before the message, since the result picks the wording: the
            // stronger phrase shows that the offering earned something. The item is destroyed
            // either way, and last, because the message still reads it.
            const bool gained = piety_for_offering(item, value);
            mpr(item_display_name(item, DESC_CAP_THE) + offering_text(you.religion, item, gained ? 1 : 0), MSGCH_GOD);
            destroy_level_item(index, true);
        }
        index = next;
    }
}

// Nothing is destroyed here, so the caller can drop the whole offering on false.
bool confirm_nemelex_offering() {
    if (current_options.stash_tracking == stash_tracking_explicit && is_tracked_stash_at(you.grid_pos.x, you.grid_pos.y)) {
        mpr("You can't sacrifice explicitly marked stashes.");
        return false;
    }
    // Goes through the whole stack and asks about each item that is precious or whose inscription
    // warns against 'p'. One refusal ends the check for the entire stack, and an empty cell
    // passes.
    for (int index = current_level.item_grid(you.grid_pos); index != NO_ITEM; index = current_level.items[index].link) {
        const item_record& item = current_level.items[index];
        if (!item_is_unsacrificable(item) && !inscription_warns_for_command(item, 'p'))
            continue;
        const std::string question = "Really sacrifice stack with " + item_display_name(item, DESC_NOCAP_A) + " in it?";
        if (!ask_yes_no(question.c_str(), false, 'n'))
            return false;
    }
    return true;
}

// Uses the stronger phrase without a roll and leaves the god's response to god_conduct. The index
// must be that of a real item, as it is not checked.
void offer_corpse(int corpse_index) {
    const item_record& corpse = current_level.items[corpse_index];
    mpr(item_display_name(corpse, DESC_CAP_THE) + offering_text(you.religion, corpse, 1), MSGCH_GOD);
    god_conduct(conduct_corpse_offering, 10);
}
