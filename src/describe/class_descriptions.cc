/*
 * Builds the long text for scrolls, potions, wands, staves, miscellaneous items, books, orbs,
 * corpses and gold. Where identification matters, an unknown kind gets a vague line and a known
 * one gets its row from a table indexed by item.kind. The functions read the item without changing
 * it and share no state. Line ends are "$" marks inside the text, which the description printer
 * turns into rows.
 */
#include "describe/class_descriptions.h"

#include "describe/item_text_tables.h"
#include "items/deck_cards.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"

namespace {

// Cards after the top one sit in the bytes of special, lowest first; a zero byte ends them.
void append_deck_cards(std::string& text, const item_record& item) {
    // The top card is kept in plus2 as its number plus one, so 0 means that there is none. With
    // plus2 5 and special 0x0302 the names are those of cards 4, 1 and 2.
    if (!item_is_deck(item) || item.plus2 == 0)
        return;
    text += "$Next card(s): ";
    text += card_name(item.plus2 - 1);
    // Unsigned, so that each shift brings in zero bits and the loop must end; a negative signed
    // value could keep its high bits set for ever.
    for (unsigned rest = static_cast<unsigned>(item.special); (rest & 0xffu) != 0; rest >>= 8) {
        text += ", ";
        text += card_name(static_cast<int>(rest & 0xffu) - 1);
    }
    text += "$";
}

}  // namespace

std::string scroll_description(const item_record& item) {
    const char* text = item_kind_known(item) ? text_row(scroll_kind_texts, item.kind)
                                             : "A scroll of paper covered in magical writing.";
    return std::string(text) + "$";
}

const char* potion_description(const item_record& item) {
    if (!item_kind_known(item))
        return "A small bottle of liquid.$";
    // Kinds inside the table return its row; the first kind past it and those beyond get two
    // different marker texts.
    if (item.kind < NUM_POTION_TEXTS)
        return potion_kind_texts[item.kind];
    return item.kind == NUM_POTION_TEXTS ? "A buggy potion." : "A very buggy potion.";
}

std::string wand_description(const item_record& item) {
    if (!item_kind_known(item))
        return "A stick. Maybe it's magical. ";
    std::string text;
    // A kind with an empty phrase gets no opening sentence, though the charges line can still
    // follow.
    const std::string phrase = text_row(wand_kind_texts, item.kind);
    if (!phrase.empty())
        text = "A magical device which " + phrase;
    // An empty wand is reported only once its pluses are known, so the text does not give away a
    // count the player has not learned.
    if (item_has_flags(item, IFLAG_PLUSES_KNOWN) && item.plus == 0)
        text += "Unfortunately, it has no charges left. ";
    return text;
}

std::string staff_description(const item_record& item) {
    if (!item_kind_known(item))
        return "A stick imbued with magical properties.$";
    const bool rod = staff_is_rod(item);
    std::string text = rod ? "This rod " : "This staff ";
    // Kinds past the table read as the rods of destruction.
    text += item.kind < NUM_STAFF_TEXTS ? staff_kind_texts[item.kind] : staff_kind_texts[STAFF_DESTRUCTION_I];
    if (rod)
        return text + "$$It uses its own mana reservoir for casting spells, and recharges automatically by "
                      "channeling mana from its wielder.";
    // These ratings are fixed text and are not worked out from the item.
    return text + "$$Damage rating: 7 $Accuracy rating: +6 $Attack delay: 120%$$It falls into the 'staves' category. ";
}

std::string misc_item_description(const item_record& item) {
    std::string text = item_kind_known(item) ? text_row(misc_kind_texts, item.kind)
                                             : text_row(misc_appearance_texts, item.kind);
    text += "$";
    // The deck text opens with its own "$", so together with the one just added it leaves an empty
    // line. It is added for unidentified decks too.
    append_deck_cards(text, item);
    return text;
}

// The class picks the text and verbose has no effect; a class without a case gives an empty
// string.
std::string book_orb_corpse_gold_description(const item_record& item, bool /*verbose*/) {
    switch (item.item_class) {
    case ICLASS_BOOK:
        if (item.kind == BOOK_DESTRUCTION)
            return "An extremely powerful but unpredictable book of magic. ";
        if (item.kind == BOOK_MANUAL)
            return "A valuable book of magic which allows one to practise a certain skill greatly. As it is "
                   "used, it gradually disintegrates and will eventually fall apart. ";
        return "A book of magic spells. Beware, for some of the more powerful grimoires are not to be toyed "
               "with. ";
    case ICLASS_ORB:
        return "Once you have escaped to the surface with this invaluable artefact, your quest is complete. ";
    case ICLASS_CORPSE: return item.kind == CORPSE_BODY ? "A corpse. " : "A decaying skeleton. ";
    case ICLASS_GOLD: return "A pile of glittering gold coins. ";
    default: return "";
    }
}
