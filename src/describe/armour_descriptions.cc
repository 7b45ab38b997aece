/*
 * Builds the long description of a piece of armour or jewellery by appending parts to one string
 * in a fixed order. Both public functions open with an unrandom artefact's own look when it has
 * one and otherwise consider a text for the kind; numbers follow, then artefact properties, and
 * the curse line comes last. Tests of what is known about the item hold back egos, plusses,
 * properties and curses until then. The helpers append to the caller's text and write their own
 * "$" marks, so moving a call also moves the breaks.
 */
#include "describe/armour_descriptions.h"

#include "describe/artefact_properties.h"
#include "describe/description_printer.h"
#include "describe/item_text_tables.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/item_tables.h"
#include "names/species.h"
#include "player/player_armour_weight.h"
#include "player/player_species.h"
#include "player/species_genus.h"
#include "world/player.h"

namespace {

constexpr int player_species = 100;
constexpr const char* curse_line = "$It has a curse placed upon it.";

// The look of an unrandom artefact; empty for any other item.
std::string unrandom_look(const item_record& item) {
    if (!item_is_unrandom_artefact(item))
        return "";
    // A null look is turned into the empty text, which both callers take as the sign to fall back
    // on the kind's text.
    const char* look = unrandom_artefact_text(1, item);
    return look == nullptr ? "" : look;
}

std::string helmet_text(const item_record& item) {
    // Styles 0 and 1 share the helmet row of the kind table, while caps and hats have their
    // wording here; a style not listed gives the empty text.
    switch (helmet_style(item)) {
    case 0:
    case 1: return armour_kind_texts[ARM_HELMET];
    case 2: return "A cloth or leather cap. ";
    case 3: return "A conical cloth hat. ";
    default: return "";
    }
}

bool large_shield_fits_player() {
    return player_is_ogre_or_troll() || species_in_genus(GENPC_DRACONIAN, player_species);
}

std::string armour_kind_text(const item_record& item) {
    switch (item.kind) {
    case ARM_HELMET: return helmet_text(item);
    case ARM_LARGE_SHIELD:
        // The table row is only the first sentence; the second depends on whether the player is of
        // a build that can carry the shield well. Wrapping the row in std::string makes + join
        // texts, which two plain pointers could not do.
        return std::string(armour_kind_texts[ARM_LARGE_SHIELD]) +
               (large_shield_fits_player()
                    ? "It looks like it would fit you well. "
                    : "It is very cumbersome to wear, and slows the rate at which you may attack. ");
    // Rebuilds the sentence of the table's own row with ", smelly" put in for a player who can
    // smell, so a change of wording there has to be made here as well.
    case ARM_SWAMP_DRAGON_HIDE:
        return std::string("The slimy") + (has_sense_of_smell() ? ", smelly" : "") +
               " skin of a swamp-dwelling dragon. I suppose you could wear it if you really wanted to. ";
    default: return text_row(armour_kind_texts, item.kind);
    }
}

// Helmets of style 2 or 3 show 0 and both bardings show 4 whatever their rows hold, so a change to
// ac in those rows does not reach the description.
int armour_rating(const item_record& item, const armour_property_row& row) {
    if (item.kind == ARM_HELMET && (helmet_style(item) == 2 || helmet_style(item) == 3))
        return 0;
    if (item.kind == ARM_CENTAUR_BARDING || item.kind == ARM_NAGA_BARDING)
        return 4;
    return row.ac;
}

// A kind no table knows has no ratings to show.
void append_ratings(std::string& text, const item_record& item) {
    // Shields leave before the lookup, so neither rating is shown for them.
    if (armour_is_shield(item))
        return;
    const armour_property_row* row = armour_property(item.kind);
    if (row == nullptr)
        return;
    text += "$Armour rating: ";
    append_value(text, armour_rating(item, *row), false);
    text += "$Evasion modifier: ";
    append_value(text, row->evasion, true);
    text += "$";
}

// Adds the remark for a dwarven, elven or orcish make; other race bits add nothing. Each remark
// starts with its own "$" and ends without one, leaving the next part to bring its break.
void append_armour_make(std::string& text, const item_record& item) {
    switch (item_race_bits(item)) {
    case ISFLAG_DWARVEN: text += "$It is well-crafted and very durable.$It fits dwarves well."; break;
    case ISFLAG_ELVEN:
        text += "$It is well-crafted and unobstructive";
        if (item.kind == ARM_CLOAK || item.kind == ARM_BOOTS)
            text += ", and helps its wearer avoid being noticed";
        text += ".$It fits elves well.";
        break;
    case ISFLAG_ORCISH: text += "$It fits orcs well."; break;
    default: break;
    }
}

// A random artefact never gets the remark on its make. It shows its properties once they are
// known, a hint that some may be hidden while only its kind is known, and nothing before that.
void append_armour_specials(std::string& text, const item_record& item) {
    if (!item_is_random_artefact(item)) {
        append_armour_make(text, item);
        return;
    }
    if (item_has_flags(item, IFLAG_PROPS_KNOWN))
        append_artefact_properties(text, item);
    else if (item_kind_known(item))
        text += "$This armour may have some hidden properties.$";
}

void append_curse(std::string& text, const item_record& item) {
    if (item_known_cursed(item))
        text += curse_line;
}

// Five ring kinds share the ending below and differ only in their opening. Kinds without a plus
// return from the default case, so opening is set whenever the shared ending is reached.
void append_jewellery_plusses(std::string& text, const item_record& item) {
    const bool artefact = item_is_random_artefact(item);
    const char* opening = nullptr;
    switch (item.kind) {
    case RING_PROTECTION: opening = "$It affects your AC ("; break;
    case RING_STRENGTH: opening = "$It affects your strength ("; break;
    case RING_EVASION: opening = "$It affects your evasion ("; break;
    case RING_DEXTERITY: opening = "$It affects your dexterity ("; break;
    case RING_INTELLIGENCE: opening = "$It affects your intelligence ("; break;
    // Slaying carries two numbers, so it writes its own lines and returns. An ordinary ring with
    // plus 3 and plus2 0 shows accuracy alone; an artefact shows both, zeros included.
    case RING_SLAYING:
        if (item.plus != 0 || artefact) {
            text += "$It affects your accuracy (";
            append_value(text, item.plus, true);
            text += ").";
        }
        if (item.plus2 != 0 || artefact) {
            text += "$It affects your damage-dealing abilities (";
            append_value(text, item.plus2, true);
            text += ").";
        }
        return;
    default: return;
    }
    text += opening;
    append_value(text, item.plus, true);
    text += ").";
}

// Plusses must be known, and an ordinary ring also needs verbose and something to show. A slaying
// ring with plus 0 and plus2 4 passes through the last test, which looks at plus2 for that kind
// alone.
bool shows_jewellery_plusses(const item_record& item, bool verbose) {
    const bool artefact = item_is_random_artefact(item);
    if (!(verbose || artefact) || !item_has_flags(item, IFLAG_PLUSES_KNOWN))
        return false;
    return artefact || item.plus != 0 || (item.kind == RING_SLAYING && item.plus2 != 0);
}

}  // namespace

std::string armour_description(const item_record& item, bool verbose) {
    std::string text;
    const std::string look = unrandom_look(item);
    // The look takes the place of the kind text, verbose or not, so the two never appear together.
    if (!look.empty())
        text += look + "$";
    else if (verbose)
        text += armour_kind_text(item) + "$";
    if (verbose)
        append_ratings(text, item);
    const int ego = armour_ego(item);
    const std::string ego_text = text_row(armour_ego_texts, ego);
    // The ego is told only once the item's kind is known, so that the description does not give it
    // away early.
    if (ego != 0 && !ego_text.empty() && item_kind_known(item) && verbose)
        text += "$" + ego_text + "$";
    append_armour_specials(text, item);
    // The remark on weight and trained skills is for body armour alone; armour worn in other slots
    // skips it.
    if (verbose && armour_slot(item) == EQ_BODY_ARMOUR)
        text += is_light_armour(item) ? "$This is a light armour. Wearing it will exercise Dodging and Stealth."
                                      : "$This is a heavy armour. Wearing it will exercise Armour.";
    append_curse(text, item);
    return text;
}

std::string jewellery_description(const item_record& item, bool verbose) {
    std::string text;
    const bool artefact = item_is_random_artefact(item);
    const std::string look = unrandom_look(item);
    if (!look.empty())
        text += look + "$";
    else if (!item_kind_known(item))
        text += "A piece of jewellery.";
    else if (verbose || artefact)
        text += std::string(text_row(jewellery_kind_texts, item.kind)) + "$";
    if (shows_jewellery_plusses(item, verbose))
        append_jewellery_plusses(text, item);
    if (artefact) {
        if (item_has_flags(item, IFLAG_PROPS_KNOWN))
            append_artefact_properties(text, item);
        else if (item_kind_known(item))
            text += item.kind < AMU_FIRST_AMULET ? "$This ring may have hidden properties.$"
                                                 : "$This amulet may have hidden properties.$";
    }
    append_curse(text, item);
    return text;
}
