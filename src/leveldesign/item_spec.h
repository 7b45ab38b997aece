// Item specifications of maps: the weighted alternatives of an item slot, their text
// syntax, and the spec-word rules that every spec parser of maps shares.
#pragma once

#include <string>
#include <vector>

// The weight tag "weight:" or else "w:", taken out of text; fallback when there is none.
int spec_weight(std::string& text, int fallback);

struct item_choice {
    int weight = 10;
    int item_class = 255;  // 255 any class, 15 gold, 100 no item
    int kind = 255;        // 255 any kind
    int uniques = 1;
    int level = -1;  // -1 the place's depth, 351 a good item, -2 "*", -3 "|"
    int race = 250;
    int quantity = 0;  // 0 leaves the item maker's stack size

    bool operator==(const item_choice&) const = default;
};

struct item_slot {
    std::vector<item_choice> choices;
    bool fix = false;
};

// Slot n belongs to the glyph 'd' + n.
class map_item_list {
public:
    // Each returns the error text, empty on success; nothing is stored on an error.
    std::string add_item(const std::string& spec, bool fix = false);
    std::string set_item(int index, const std::string& spec);
    void clear() { slots.clear(); }

    // The default choice, without drawing, outside the slots.
    item_choice get_item(int index);
    // Draws random2 once per alternative; a fixed slot keeps its first result.
    static item_choice pick_item(item_slot& slot);

    int size() const { return static_cast<int>(slots.size()); }
    bool empty() const { return slots.empty(); }
    const std::vector<item_slot>& slot_list() const { return slots; }
    const std::string& error_text() const { return error; }

private:
    item_slot parse_item_spec(std::string text);
    item_choice parse_single_spec(std::string text);
    void parse_by_class(std::string word, item_choice& choice);
    void parse_by_name(std::string name, item_choice& choice);

    std::vector<item_slot> slots;
    std::string error;
};
