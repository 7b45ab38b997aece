/*
 * Keeps a list of item classes and kinds, filled one entry at a time from text, and tests items
 * against it. Entries add up: an item is excluded as soon as one of them matches, so order and
 * duplicates do not change the answer.
 */
#include "travel/stash_filter.h"

#include "core/global_resets.h"
#include "core/string_util.h"

std::vector<item_record> stash_filter_list;

void reset_stash_filter_list() { stash_filter_list.clear(); }

static const global_reset_registration reset_stash_filter_list_registration(
    310, reset_stash_filter_list, {"stash_filter_list"});

void stash_filter_parse(const std::string& text) {
    std::string entry = text;
    const std::string blanks = " \n\t";
    const std::string::size_type first = entry.find_first_not_of(blanks);
    if (first == std::string::npos)
        entry.clear();
    else
        entry = entry.substr(first, entry.find_last_not_of(blanks) - first + 1);

    int kind = STASH_FILTER_ANY_KIND;
    const std::string::size_type colon = entry.find(':');
    if (colon != std::string::npos) {
        // Read before erase cuts the text at the colon. The mask keeps one byte, so 7 stays 7, 256
        // becomes 0, and 255 matches every kind.
        kind = leading_int(entry.c_str() + colon + 1) & 0xFF;
        entry.erase(colon);
    }

    item_record filter;
    filter.item_class = static_cast<item_class_type>(leading_int(entry.c_str()));
    filter.kind = static_cast<unsigned char>(kind);
    stash_filter_list.push_back(filter);
}

bool stash_filter_excludes(const item_record& item) {
    for (const item_record& filter : stash_filter_list)
        if (filter.item_class == item.item_class
            && (filter.kind == STASH_FILTER_ANY_KIND || filter.kind == item.kind))
            return true;
    return false;
}
