// The message that lists the items on the player's cell, and the "=k" mark that keeps items
// out of the lists.
#include "items/floor_listing.h"

#include <algorithm>

#include "ui/formatted_text.h"
#include "world/level_state.h"
#include "core/string_util.h"
#include "describe/tutorial_event.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_chains.h"
#include "items/item_name.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "options/option_values.h"
#include "world/player.h"
#include "ui/message.h"
#include "describe/feature_here.h"
#include "describe/glyphs.h"
#include "ui/view_geometry.h"

namespace {

constexpr int summary_item_limit = 50;
constexpr int many_items_for_tutorial = 5;

// Judges by the words of the displayed name, in lower case. "glowing" is enough by itself, while
// "runed " counts only without "heavily ": "runed dagger" is special, "heavily runed dagger" is
// not.
bool unidentified_looks_special(const item_record& item) {
    const std::string name = lowercase_copy(item_display_name(item, DESC_PLAIN, false, false, false));
    if (name.find("glowing") != std::string::npos)
        return true;
    return name.find("runed ") != std::string::npos && name.find("heavily ") == std::string::npos;
}

// Any class other than weapon or missile is read as armour, so callers must filter first, as
// item_interest does.
bool has_brand_or_ego(const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON: return weapon_brand(item) != 0;
    case ICLASS_MISSILE: return missile_brand(item) != 0;
    default: return armour_ego(item) != 0;
    }
}

const char* interest_tag(int interest) {
    switch (interest) {
    case 1: return "<white>";
    case 2: return "<yellow>";
    default: return "<darkgrey>";
    }
}

// Sorted glyph keys: same glyphs together, the more interesting first.
std::vector<unsigned> summary_keys(const std::vector<int>& items) {
    std::vector<unsigned> keys;
    for (int i : items) {
        // The limit applies before sorting: the first 50 items of the list are shown, not the 50
        // most interesting.
        if (keys.size() >= summary_item_limit)
            break;
        const item_record& item = current_level.items[i];
        unsigned glyph = 0;
        unsigned short colour = 0;
        get_item_glyph(item, glyph, colour);
        // Packs two sort criteria into one number. Glyph 41 with interest 2 gives 41 * 256 - 2 +
        // 10 = 10504, and with interest 0 gives 10506, so the artefact comes first among its like.
        // The 10 keeps the low byte from going below zero and borrowing from the glyph.
        keys.push_back(glyph * 256 - static_cast<unsigned>(item_interest(item)) + 10);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

std::string items_here_summary(const std::vector<int>& items) {
    const std::vector<unsigned> keys = summary_keys(items);
    std::string line = "Items here: ";
    // No real interest is -1, so the first glyph always gets a colour tag.
    int previous_interest = -1;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const unsigned glyph = keys[k] / 256;
        // Undoes the packing of summary_keys: 10504 % 256 is 8, and 10 - 8 gives interest 2. The
        // 10 and the 256 must stay the same in both places.
        const int interest = 10 - static_cast<int>(keys[k] % 256);
        if (interest != previous_interest)
            line += interest_tag(interest);
        previous_interest = interest;
        const std::string symbol = stringize_glyph(glyph);
        // A single "<" would be read as the start of a tag when the line goes through from_markup,
        // so it is doubled.
        line += symbol == "<" ? "<<" : symbol;
        // Only a change of glyph makes a gap: one "!" and two ")" come out as "! ))", apart from
        // the tags.
        if (k + 1 < keys.size() && keys[k + 1] / 256 != glyph)
            line += " ";
    }
    return line;
}

namespace {

void list_several(const std::vector<int>& items, bool verbose, const items_here_layout& layout) {
    const int count = static_cast<int>(items.size());
    const bool summary = count >= layout.summary_minimum;
    if (summary)
        mpr_formatted(formatted_text::from_markup(items_here_summary(items)), MSGCH_FLOOR_ITEMS, 0);
    // The extra 1 leaves a row for the line above the list. At a height of 7, five items are
    // listed (6 < 7) but six are not, unless verbose; those six get the summary alone or, below
    // the summary minimum, the "many items" line.
    if (verbose || count + 1 < layout.message_height) {
        if (!summary)
            mpr("Things that are here:", MSGCH_FLOOR_ITEMS);
        for (int i : items)
            mpr(item_display_name(current_level.items[i], DESC_NOCAP_A), MSGCH_FLOOR_ITEMS);
    } else if (!summary) {
        mpr("There are many items here.", MSGCH_FLOOR_ITEMS);
    }
    if (count > many_items_for_tutorial)
        tutorial_event(TUT_MULTI_PICKUP);
}

}  // namespace

bool item_inscribed_keep(const item_record& item) {
    return item.inscription.find("=k") != std::string::npos;
}

int count_unkept_items(int head) {
    int count = 0;
    for_each_chain_item(head, [&](int i) {
        if (!item_inscribed_keep(current_level.items[i]))
            ++count;
    });
    return count;
}

void collect_listed_items(std::vector<int>& list, int head, bool hide_kept) {
    // The whole chain must be counted before anything is collected. Of three items with one marked
    // "=k", two are listed either way; if all three are marked, hide_kept decides between none and
    // three.
    const bool leave_out_kept = hide_kept || count_unkept_items(head) > 0;
    for_each_chain_item(head, [&](int i) {
        if (!(leave_out_kept && item_inscribed_keep(current_level.items[i])))
            list.push_back(i);
    });
}

int item_interest(const item_record& item) {
    // Jewellery is rated before any test of identification, so it is at least 1 even when its kind
    // is unknown.
    if (item.item_class == ICLASS_JEWELLERY)
        return item_is_artefact(item) ? 2 : 1;
    if (item.item_class != ICLASS_WEAPON && item.item_class != ICLASS_MISSILE
        && item.item_class != ICLASS_ARMOUR)
        return 0;
    if (item_kind_known(item)) {
        if (item_is_artefact(item))
            return 2;
        return has_brand_or_ego(item) ? 1 : 0;
    }
    if (item.item_class == ICLASS_MISSILE)
        return 0;
    // Reached by weapons and armour of unknown kind. The look is tested before the artefact
    // status, so one that glows is rated 1.
    if (unidentified_looks_special(item))
        return 1;
    return item_is_artefact(item) ? 2 : 0;
}

void describe_items_here(bool verbose, const items_here_layout& layout) {
    describe_feature_here();
    const coord_def cell = you.grid_pos;
    origin_set_at(cell.x, cell.y);
    std::vector<int> items;
    // Kept items are hidden here without exception, so a cell holding nothing but "=k" items is
    // reported as having none.
    collect_listed_items(items, current_level.item_grid[cell.x][cell.y], true);
    if (items.empty()) {
        if (verbose)
            mpr("There are no items here.", MSGCH_FLOOR_ITEMS);
        return;
    }
    if (items.size() == 1) {
        mpr("You see here " + item_display_name(current_level.items[items[0]], DESC_NOCAP_A) + ".",
            MSGCH_FLOOR_ITEMS);
        return;
    }
    list_several(items, verbose, layout);
}

void describe_items_here(bool verbose) {
    items_here_layout layout;
    layout.summary_minimum = current_options.item_stack_summary_minimum;
    layout.message_height = view_geometry.message_size.y;
    describe_items_here(verbose, layout);
}
