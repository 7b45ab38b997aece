/*
 * Builds a weapon's description by appending pieces in a fixed order to one string, which the
 * helpers take by reference. The weapon's kind, artefact status and identification flags decide
 * which pieces appear, and the verbose flag adds the ratings, handling and skill category. The '$'
 * marks set the pieces apart. Some helpers close with one and others leave it to the next piece,
 * so moving a piece means checking the marks on both sides of it.
 */
#include "describe/item_description_text.h"

#include "combat/stat_weighting.h"
#include "describe/artefact_properties.h"
#include "describe/description_printer.h"
#include "describe/weapon_texts.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/skill_names.h"
#include "player/player_body_size.h"

namespace {

// Carries its own marks at both ends, so the places that append it add none.
constexpr const char* hidden_properties = "$This weapon may have some hidden properties.$";

bool properties_known(const item_record& item) { return item_has_flags(item, IFLAG_PROPS_KNOWN); }

// The artefact's text of that sort; empty where its row has none.
std::string artefact_text(int which, const item_record& item) {
    // The lookup can give null, and building a std::string from null is undefined, so null becomes
    // an empty string.
    const char* text = unrandom_artefact_text(which, item);
    return text != nullptr ? text : "";
}

// What the weapon looks like or what it is: the opening lines.
void append_opening(std::string& text, const item_record& item, bool verbose) {
    // A fixed artefact leaves here on every path, so the general text of its kind is not shown.
    // With neither its properties nor its kind known, nothing is added.
    if (item_is_fixed_artefact(item)) {
        const char* story = fixed_artefact_text(item.special);
        if (properties_known(item) && story != nullptr)
            text += std::string("$") + story + "$";
        else if (!properties_known(item) && item_kind_known(item))
            text += hidden_properties;
        return;
    }
    // A look of the artefact's own replaces the kind's text and shows even in the short form,
    // where the kind's text is left out.
    const std::string look = item_is_unrandom_artefact(item) ? artefact_text(1, item) : "";
    if (!look.empty()) {
        text += look + "$";
    } else if (verbose) {
        if (const char* kind = weapon_kind_text(item.kind))
            text += kind;
        text += "$";
    }
}

void append_ratings(std::string& text, const item_record& item) {
    text += "$Damage rating: ";
    append_value(text, item_table_property(item, 0), false);
    text += "   Accuracy rating: ";
    append_value(text, item_table_property(item, 1), true);
    text += "    Base attack delay: ";
    // The table's delay is scaled to a percentage: an entry of 13 is passed on as 130.
    append_value(text, item_table_property(item, 2) * 10, false);
    text += "%";
}

// The brand, and for a random artefact its properties; fixed artefacts tell theirs above.
void append_brand_and_properties(std::string& text, const item_record& item, bool verbose) {
    const bool random = item_is_random_artefact(item);
    // In the short form only a random artefact's brand is looked up; 0 leaves the brand sentence
    // empty.
    const int brand = random || verbose ? weapon_brand(item) : 0;
    std::string brand_text;
    if (brand != 0 && item_kind_known(item))
        brand_text = weapon_brand_text(brand, item_is_launcher(item), launcher_ammo_name(item));
    if (!brand_text.empty())
        text += "$" + brand_text;
    if (random) {
        if (properties_known(item)) {
            // The length before the call shows whether any property was written; if none was, the
            // closing mark has to be added here.
            const std::size_t length = text.size();
            append_artefact_properties(text, item);
            if (text.size() == length)
                text += "$";
        } else if (item_kind_known(item)) {
            text += hidden_properties;
        }
    } else if (!brand_text.empty()) {
        text += "$";
    }
}

// The outer limits are tested first, so a weight of 2 reads as best for the dexterous before the
// test against 4 can catch it. A weight of 7 reads as better for the strong, and 5 gets no
// sentence, only the closing mark.
void append_strength_weight(std::string& text, const item_record& item) {
    const int weight = weapon_kind_str_weight(item.item_class, item.kind);
    if (weight > 7)
        text += "$This weapon is best used by the strong.";
    else if (weight >= 6)
        text += "$This weapon is better for the strong.";
    else if (weight <= 2)
        text += "$This weapon is best used by the dexterous.";
    else if (weight <= 4)
        text += "$This weapon is better for the dexterous.";
    text += "$";
}

void append_hands(std::string& text, const item_record& item) {
    // The player's body size counts as well as the weapon, so one weapon can read differently for
    // different characters.
    switch (item_hands_needed(item, player_body_size(1, false))) {
    case HANDS_ONE_HANDED: text += "It is a one handed weapon."; break;
    case HANDS_HALF_HANDED:
        text += "It can be used with one hand, or more effectively with two (i.e. when not using a shield).";
        break;
    case HANDS_TWO_HANDED: text += "It is a two handed weapon."; break;
    default: text += "It is a buggy weapon."; break;
    }
}

void append_make(std::string& text, const item_record& item) {
    const bool launcher = item_is_launcher(item);
    switch (item_race_bits(item)) {
    case ISFLAG_DWARVEN:
        text += "$It is well-crafted and very durable.$Dwarves are more deadly with it.";
        if (launcher)
            text += "$It is most deadly when used with dwarven ammunition.";
        break;
    case ISFLAG_ELVEN:
        text += "$Elves are more accurate with it.";
        if (launcher)
            text += "$It is most deadly when used with elven ammunition.";
        break;
    case ISFLAG_ORCISH:
        text += "$Orcs are more deadly with it.";
        if (launcher)
            text += "$It is most deadly when used with orcish ammunition.";
        break;
    default: break;
    }
}

const char* category(const item_record& item) {
    // Launchers are settled by kind before the melee skill is asked for. Each answer starts with a
    // space because the caller's sentence stops at "into the".
    switch (item.kind) {
    case WPN_SLING: return " 'slings' category. ";
    case WPN_BOW:
    case WPN_LONGBOW: return " 'bows' category. ";
    case WPN_CROSSBOW:
    case WPN_HAND_CROSSBOW: return " 'crossbows' category. ";
    case WPN_BLOWGUN: return " 'darts' category. ";
    default: break;
    }
    switch (melee_skill_for_kind(item.item_class, item.kind)) {
    case SKILL_SHORT_BLADES: return " 'short blades' category. ";
    case SKILL_LONG_BLADES: return " 'long swords' category. ";
    case SKILL_AXES: return " 'axes' category. ";
    case SKILL_MACES_FLAILS: return " 'maces and flails' category. ";
    case SKILL_POLEARMS: return " 'polearms' category. ";
    case SKILL_STAVES: return " 'staves' category. ";
    default: return " 'bug' category. ";
    }
}

}  // namespace

std::string weapon_description(const item_record& item, bool verbose) {
    std::string text;
    append_opening(text, item, verbose);
    if (verbose)
        append_ratings(text, item);
    text += "$";
    if (!item_is_fixed_artefact(item))
        append_brand_and_properties(text, item, verbose);
    if (item_known_cursed(item))
        text += "$It has a curse placed upon it.";
    if (verbose && !item_is_launcher(item)) {
        append_strength_weight(text, item);
        append_hands(text, item);
        if (is_demon_weapon(item))
            text += "$Demonspawn are more deadly with it.";
    }
    if (!item_is_random_artefact(item))
        append_make(text, item);
    if (verbose)
        text += std::string("$It falls into the") + category(item);
    return text;
}
