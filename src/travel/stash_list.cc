/*
 * Turns the stash store into a readable text, for display or for a file. The dump goes through the
 * levels, and each level writes its shops, then its stashes, all appending to one string. With
 * identify set, items are identified on copies, so the stored records keep what was recorded.
 */
#include "travel/stash_list.h"

#include "core/string_util.h"
#include "describe/item_description_text.h"
#include "items/identification.h"
#include "records/dump_items.h"
#include "save/file_writer.h"
#include "travel/lua_item_text_hook.h"
#include "travel/stash_search.h"
#include "travel/stash_store.h"
#include "travel/stash_texts.h"
#include "world/player.h"

namespace {

constexpr const char* dump_hook = "ch_stash_dump_annotate_item";
// Longer item names are cut.
constexpr std::size_t longest_item_name = 199;

}  // namespace

void stash_fully_identify(item_record& item) {
    if (!item_record_in_use(item))
        return;
    set_ident_bits(item, IFLAG_FULLY_KNOWN);
    // Weapons get the item's own bits only; for other classes the kind is marked as known too.
    if (item.item_class != ICLASS_WEAPON)
        set_kind_id_state(item.item_class, item.kind, ID_KNOWN, false);
}

void stash_record::write(std::string& out, int rx, int ry, const std::string& place, bool identify) const {
    // An empty record is left out only when verified; an unverified one still gets its position
    // and the "(unseen)" line.
    if (!enabled || (items.empty() && verified))
        return;
    out += format_to_string("(%d, %d", x - rx, y - ry);
    if (!place.empty())
        out += ", " + place;
    out += ")\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        item_record copy = items[i];
        if (identify)
            stash_fully_identify(copy);
        std::string line = "  " + stash_item_name(copy).substr(0, longest_item_name);
        const std::string annotation = trimmed_string(lua_item_text_hook(dump_hook, copy, false));
        if (!annotation.empty())
            line += " " + annotation;
        // With several items every line of an unverified stash carries the mark. A single item
        // gets none here and is followed by "(unseen)" instead.
        if (!verified && (items.size() > 1 || i != 0))
            line += " (still there?)";
        out += line + "\n";
        if (const std::string specials = stash_item_specials(copy); !specials.empty())
            out += "    " + specials + "\n";
    }
    if (!verified && items.size() < 2)
        out += "  (unseen)\n";
}

void shop_info::write(std::string& out, bool identify) const {
    out += "[Shop] " + name + "\n";
    if (items.empty()) {
        // Without stock, visited tells a shop seen to be empty from one whose goods were never
        // seen.
        out += visited ? "  (Shop is empty)\n" : "  (Shop contents are unknown)\n";
        return;
    }
    for (const shop_info_item& entry : items) {
        shop_info_item copy = entry;
        if (identify)
            stash_fully_identify(copy.item);
        out += "  " + shop_item_line(*this, copy) + "\n";
        const std::string description = item_description(copy);
        if (!description.empty())
            out += "    " + description + "\n";
    }
}

void level_stashes::write(std::string& out, bool identify) const {
    // A level with nothing visible gets no heading either.
    if (visible_count() == 0)
        return;
    out += long_name() + "\n";
    for (const shop_info& shop : shops)
        shop.write(out, identify);
    if (!stashes.empty()) {
        // The first record, ignored or not, is the cell the others are measured from.
        const stash_record& first = stashes.begin()->second;
        const std::string place = short_name();
        for (const auto& [key, record] : stashes)
            record.write(out, first.x, first.y, place, identify);
    }
    out += "\n";
}

void stash_store::dump(std::string& out, bool identify) const {
    out += you.name_text() + "\n\n";
    if (levels.empty()) {
        out += "  You have no stashes.\n";
        return;
    }
    for (const auto& [id, level] : levels)
        level.write(out, identify);
}

std::string stash_list_text(bool identify) {
    std::string text;
    stash_tracker.dump(text, identify);
    return text;
}

bool stash_dump_all(const std::string& path, bool identify) {
    // The whole text is built before the writer is called, and the writer's result is passed on as
    // success or failure.
    return write_file_atomically(path, stash_list_text(identify));
}
