// The small pieces both character screens show: resistance marks and their colours, the
// worship text and the equipment rows.
#pragma once

#include <array>
#include <cstdio>
#include <string>

// One block of a character screen formatted into a 1000-character buffer: bounded, so no
// block can overrun it (a longer result is cut).
template <typename... Args>
std::string format_block(const char* format, Args... args) {
    char buffer[1000];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// "+  " above 0, else ".  ".
std::string resist_mark(int level);
// "+ + +" for 3 and more down to "x x x" for -3 and less.
std::string resist_level_marks(int level);
// "<green>" 1, "<lightgreen>" 2-3, "<red>" -1, "<lightred>" -2 to -3, else "<lightgrey>".
std::string resist_colour_tag(int level);

// The colour tag of the level, the label and the mark or the three marks.
std::string resist_mark_row(const char* label, int level);
std::string resist_level_row(const char* label, int level);

// "Ring" for 7, 8 and 101; "Barding" for the boots of a Centaur or Naga; "Weapon" .. "Amulet"
// for 0-9; else empty.
std::string equipment_slot_label(int slot, int species);
std::string equipment_slot_label(int slot);

// Weapon, body armour, shield, helmet, cloak, gloves, boots, amulet, right ring, left ring.
constexpr std::array<int, 10> equipment_display_order = {0, 6, 5, 2, 1, 3, 4, 9, 8, 7};

// The worship row's colour prefix and god text: "No God" without prefix; "<red>*" and the
// plain name under penance; else the god's colour tag and the name cut to make room for one
// asterisk per piety rank above the first (none for Xom when xom_stars is false).
struct worship_text {
    std::string prefix;
    std::string text;
};
worship_text god_worship_text(int god, int piety, bool under_penance, bool xom_stars);

// The row of an equipped item: "<label padded to 7>: <colour>name</colour>", the name cut to
// max_name characters; names from outside are escaped.
std::string equipped_item_row(const std::string& label, int colour, const std::string& name, int max_name);
// "<label padded to 7>:" followed by the text (nothing when empty, else a blank first).
std::string empty_slot_row(const std::string& label, const std::string& text);
