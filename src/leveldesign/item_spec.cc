/*
 * Parses item text into slots of weighted alternatives and draws one alternative when an item is
 * wanted. A specification is lowercased, split at "/", and each piece has its tags removed one by
 * one until only a name, class or symbol is left. Parsers signal failure through the error member,
 * so the public setters empty it first and store the slot only if it is still empty.
 */
#include "leveldesign/item_spec.h"

#include "core/random.h"
#include "core/string_util.h"
#include "core/tag_words.h"
#include "items/inventory_lists.h"
#include "items/item_from_name.h"

// The short tag is looked for only when the long one is absent. Callers pass TAG_UNFOUND as the
// fallback when they need to tell a missing weight from a given one.
int spec_weight(std::string& text, int fallback) {
    int weight = strip_number_tag(text, "weight:");
    if (weight == TAG_UNFOUND)
        weight = strip_number_tag(text, "w:");
    return weight == TAG_UNFOUND ? fallback : weight;
}

namespace {

// As strip_number_tag, but only a prefix that starts a word counts: "q:" inside "uniq:"
// would otherwise take the uniques value as the quantity.
int strip_word_number_tag(std::string& text, const std::string& prefix) {
    // In "uniq:3 q:2" the first hit is at position 3, after an "i", so the search goes on to
    // position 7, which follows a space.
    std::size_t at = text.find(prefix);
    while (at != std::string::npos && at > 0 && text[at - 1] != ' ' && text[at - 1] != '\t')
        at = text.find(prefix, at + 1);
    if (at == std::string::npos)
        return TAG_UNFOUND;
    // Cutting the text here makes the accepted prefix the first one strip_number_tag can meet; the
    // untouched head is joined on again afterwards.
    std::string tail = text.substr(at);
    const int value = strip_number_tag(tail, prefix);
    text = trimmed_string(text.substr(0, at) + tail);
    return value;
}

}  // namespace

std::string map_item_list::add_item(const std::string& spec, bool fix) {
    error.clear();
    item_slot slot = parse_item_spec(spec);
    if (error.empty()) {
        // Only ever switches fixing on, since the text may already have asked for it with
        // "fix_slot".
        if (fix)
            slot.fix = true;
        slots.push_back(slot);
    }
    return error;
}

std::string map_item_list::set_item(int index, const std::string& spec) {
    error.clear();
    if (index < 0) {
        error = format_to_string("Index %d out of range", index);
        return error;
    }
    item_slot slot = parse_item_spec(spec);
    if (error.empty()) {
        // Growing the list fills the gap with empty slots: setting index 3 in a list of one gives
        // size 4, and slots 1 and 2 yield the default choice until they are set.
        if (index >= size())
            slots.resize(static_cast<std::size_t>(index) + 1);
        slots[static_cast<std::size_t>(index)] = slot;
    }
    return error;
}

item_choice map_item_list::get_item(int index) {
    if (index < 0 || index >= size())
        return item_choice{};
    return pick_item(slots[static_cast<std::size_t>(index)]);
}

item_choice map_item_list::pick_item(item_slot& slot) {
    item_choice result;
    // Each alternative is weighed against the running total. With weights 10 and 20, the first
    // passes random2(10) < 10 and the second then replaces it when random2(30) < 20, two times in
    // three.
    int total = 0;
    for (const item_choice& choice : slot.choices) {
        total += choice.weight;
        if (random2(total) < choice.weight)
            result = choice;
    }
    // Once the list is cut down to the result the flag is no longer needed: a single alternative
    // wins every later draw, though each pick still makes that draw.
    if (slot.fix) {
        slot.choices = {result};
        slot.fix = false;
    }
    return result;
}

item_slot map_item_list::parse_item_spec(std::string text) {
    lowercase_in_place(text);
    item_slot slot;
    // Taken from the whole text before the split, so the tag fixes the slot whichever alternative
    // it is written in.
    slot.fix = strip_tag(text, "fix_slot");
    for (const std::string& alternative : split_string("/", text)) {
        slot.choices.push_back(parse_single_spec(alternative));
        if (!error.empty())
            break;
    }
    return slot;
}

item_choice map_item_list::parse_single_spec(std::string text) {
    item_choice choice;
    // Tags are removed in turn because whatever remains at the end is compared as a whole with the
    // symbols and names.
    const int weight = spec_weight(text, TAG_UNFOUND);
    if (weight != TAG_UNFOUND) {
        choice.weight = weight;
        if (weight <= 0) {
            error = format_to_string("Bad item generation weight: '%d'", weight);
            return choice;
        }
    }
    // Runs while "uniq:" may still be in the text, hence the search that accepts only the start of
    // a word.
    const int quantity = strip_word_number_tag(text, "q:");
    if (quantity != TAG_UNFOUND)
        choice.quantity = quantity;

    if (strip_tag(text, "good_item")) {
        choice.level = 351;
    } else {
        const int level = strip_number_tag(text, "level:");
        if (level != TAG_UNFOUND) {
            // Records the error but parses on; a later failure in the same piece replaces the
            // message.
            if (level <= 0)
                error = format_to_string("Bad item level: %d", level);
            choice.level = level;
        }
    }
    if (strip_tag(text, "no_uniq"))
        choice.uniques = 0;
    // Checked after "no_uniq", so this tag or "uniq:" overrides it when both are given.
    if (strip_tag(text, "allow_uniq")) {
        choice.uniques = 1;
    } else {
        const int uniques = strip_number_tag(text, "uniq:");
        if (uniques != TAG_UNFOUND) {
            if (uniques <= 0)
                error = format_to_string("Bad uniq level: %d", uniques);
            choice.uniques = uniques;
        }
    }

    strip_whitespace(text);
    // Returns with class and kind still 255, which leaves both open while keeping the weight,
    // level and quantity read above.
    if (text == "random" || text == "any" || text == "%")
        return choice;
    if (text == "*") {
        choice.level = -2;
    } else if (text == "|") {
        choice.level = -3;
    } else if (text == "$" || text == "gold") {
        choice.item_class = 15;
        choice.kind = 255;
    } else if (text == "nothing") {
        choice.item_class = 100;
    } else if (text.starts_with("any ")) {
        parse_by_class(text.substr(4), choice);
    } else if (text.starts_with("random ")) {
        parse_by_class(text.substr(7), choice);
    } else {
        parse_by_name(text, choice);
    }
    return choice;
}

// Tries classes 0 to 16 and takes the first whose title equals the word. An empty word and "?" are
// refused without comparing.
void map_item_list::parse_by_class(std::string word, item_choice& choice) {
    strip_whitespace(word);
    if (word != "?" && !word.empty()) {
        for (int item_class = 0; item_class <= 16; ++item_class) {
            if (word == item_class_title(item_class, true)) {
                choice.item_class = item_class;
                return;
            }
        }
    }
    error = format_to_string("Bad item class: '%s'", word.c_str());
}

void map_item_list::parse_by_name(std::string name, item_choice& choice) {
    strip_whitespace(name);
    if (!name.empty()) {
        // A kind of 255 in the returned record counts as not found. Empty and unknown names both
        // end in the error below.
        const item_record found = item_from_name(100, name);
        if (found.kind != 255) {
            choice.item_class = found.item_class;
            choice.kind = found.kind;
            return;
        }
    }
    error = format_to_string("Bad item name: '%s'", name.c_str());
}
