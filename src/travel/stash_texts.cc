/*
 * Builds the text shown for remembered items, shop stock and squares. Names come from
 * stash_item_name and artefact details from stash_item_specials. Shop entries pass through
 * shop_item_as_listed first, which marks a copy as identified, so the stored record keeps its own
 * flags.
 */
#include "travel/stash_texts.h"

#include "core/string_util.h"
#include "describe/feature_descriptions.h"
#include "describe/item_description_text.h"
#include "items/artefact.h"
#include "items/item_name.h"
#include "items/shop_names.h"
#include "records/dump_items.h"

std::string stash_item_name(const item_record& item) { return item_display_name(item, 3); }

item_record shop_item_as_listed(const shop_info& shop, const item_record& item) {
    item_record listed = item;
    if (shop_identifies_stock(shop.shop_type))
        listed.flags |= IFLAG_FULLY_KNOWN;
    return listed;
}

std::string shop_item_line(const shop_info& shop, const shop_info_item& entry) {
    return format_to_string("%s (%u gold)", stash_item_name(shop_item_as_listed(shop, entry.item)).c_str(),
                            static_cast<unsigned>(entry.price));
}

std::string stash_record::summary() const {
    if (!enabled || items.empty())
        return "";
    std::string text = stash_item_name(items.front());
    // The number counts the items left unnamed: three items give the first one's name and "
    // (...2)".
    if (items.size() >= 2)
        text += format_to_string(" (...%ld)", static_cast<long>(items.size() - 1));
    return text;
}

std::string stash_item_specials(const item_record& item) {
    // An artefact whose properties are known is the only item with more to say.
    if (!item_has_known_specials(item))
        return "";
    // Trimming has to come before the indenting, or a newline at the end would leave a last line
    // holding only a space.
    return replace_all(trimmed_string(dump_item_description(item)), "\n", "\n ");
}

std::string stash_record::feature_text() const {
    return feature == 67 ? "" : feature_description(feature, trap, 2, true);
}

std::string shop_info::item_description(const shop_info_item& entry) const {
    return stash_item_specials(shop_item_as_listed(*this, entry.item));
}
