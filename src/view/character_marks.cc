/*
 * Turns levels, piety and equipment into short pieces of markup for the character screens. The row
 * builders put a colour tag, a label and marks together and leave that tag open, so the colour
 * holds until a later tag changes it. Item names are escaped here, while the text of an empty slot
 * is taken as markup.
 */
#include "view/character_marks.h"

#include <cstdio>

#include "options/colour_names.h"
#include "world/player.h"
#include "names/species.h"
#include "names/god_names.h"
#include "religion/piety_rank.h"
#include "ui/tagged_wrap.h"
#include "view/equipment_slot_names.h"

std::string resist_mark(int level) { return level > 0 ? "+  " : ".  "; }

std::string resist_level_marks(int level) {
    if (level >= 3) return "+ + +";
    if (level == 2) return "+ + .";
    if (level == 1) return "+ . .";
    if (level == 0) return ". . .";
    if (level == -1) return "x . .";
    if (level == -2) return "x x .";
    return "x x x";
}

std::string resist_colour_tag(int level) {
    switch (level) {
    case 1: return "<green>";
    case 2: case 3: return "<lightgreen>";
    case -1: return "<red>";
    case -2: case -3: return "<lightred>";
    default: return "<lightgrey>";
    }
}

std::string resist_mark_row(const char* label, int level) {
    return resist_colour_tag(level) + label + resist_mark(level);
}

std::string resist_level_row(const char* label, int level) {
    return resist_colour_tag(level) + label + resist_level_marks(level);
}

std::string equipment_slot_label(int slot, int species) {
    // The species changes the name of the boots slot only; body armour gets its label here, and
    // other slots take theirs from equipment_slot_name.
    if (slot == EQ_BOOTS && (species == SPECIES_CENTAUR || species == SPECIES_NAGA))
        return "Barding";
    if (slot == EQ_BODY_ARMOUR)
        return "Armour";
    return equipment_slot_name(slot);
}

std::string equipment_slot_label(int slot) { return equipment_slot_label(slot, you.species); }

worship_text god_worship_text(int god, int piety, bool under_penance, bool xom_stars) {
    if (god == GOD_NONE)
        return {"", god_name(GOD_NONE)};
    const std::string name = god_name(god);
    // Penance comes before piety: the asterisk sits in the prefix, so the name is neither cut nor
    // given stars.
    if (under_penance)
        return {"<red>*", name};
    int stars = piety_star_level(piety) - 1;
    if (stars < 0 || (god == GOD_XOM && !xom_stars))
        stars = 0;
    // Name and stars together take at most 17 characters. At star level 4 there are 3 stars, so up
    // to 14 characters of the name stay in front of "***".
    const int keep = 17 - stars;
    std::string text = name.substr(0, static_cast<std::size_t>(keep)) + std::string(static_cast<std::size_t>(stars), '*');
    return {std::string("<") + colour_to_str(god_colour(god)) + ">", text};
}

std::string equipped_item_row(const std::string& label, int colour, const std::string& name, int max_name) {
    const std::string colour_name = colour_to_str(colour);
    char buffer[200];
    // The name is cut before it is escaped, so max_name counts shown characters and the cut cannot
    // split a "<<". "a<b" cut to 2 gives "a<<", shown as "a<".
    std::snprintf(buffer, sizeof buffer, "%-7s: <%s>%s</%s>", label.c_str(), colour_name.c_str(),
                  escape_tags(name.substr(0, static_cast<std::size_t>(max_name))).c_str(), colour_name.c_str());
    return buffer;
}

// The text is not escaped, because callers pass colour tags in it.
std::string empty_slot_row(const std::string& label, const std::string& text) {
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, "%-7s:%s%s", label.c_str(), text.empty() ? "" : " ", text.c_str());
    return buffer;
}
