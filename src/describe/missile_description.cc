/*
 * Composes a missile's text in a fixed order: kind, handling notes, make, brand, and a closing
 * "$". The handling notes depend on the player's body size as well as on the item, so the same
 * missile can read differently for two characters.
 */
#include "describe/item_description_text.h"

#include "describe/missile_texts.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "player/player_body_size.h"

namespace {

void append_handling(std::string& text, const item_record& item) {
    const bool throwable = item_is_throwable(item, player_body_size(1, false));
    if (item.kind == MI_JAVELIN && !throwable)
        text += "Unfortunately, it is too long and awkward for you to use.";
    // Past this point the text concerns nets alone; other missiles have no wear to report.
    if (item.kind != MI_THROWING_NET)
        return;
    if (!throwable)
        text += "Unfortunately, it is too large and awkward for you to use. ";
    // A plus of 0 or 1 adds nothing, because net_condition_word returns null for it.
    if (item.plus >= 2)
        text += "The net looks brand-new!";
    else if (const char* wear = net_condition_word(item.plus))
        text += std::string("It looks ") + wear + ".";
}

void append_make(std::string& text, const item_record& item) {
    switch (item_race_bits(item)) {
    case ISFLAG_DWARVEN: text += "$It is more effective in conjunction with dwarven launchers."; break;
    case ISFLAG_ELVEN: text += "$It is more effective in conjunction with elven launchers."; break;
    case ISFLAG_ORCISH: text += "$It is more effective in conjunction with orcish launchers."; break;
    default: break;
    }
}

}  // namespace

std::string missile_description(const item_record& item) {
    std::string text;
    if (const char* kind = missile_kind_text(item.kind))
        text += kind;
    append_handling(text, item);
    append_make(text, item);
    // The brand stays hidden until the item's kind is known.
    if (item.special != 0 && item_kind_known(item)) {
        if (const char* brand = missile_brand_text(item.special))
            text += brand;
    }
    text += "$";
    return text;
}
