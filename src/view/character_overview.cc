/*
 * Builds the character overview as a list of formatted lines. overview_lines gathers the facts,
 * properties and equipment of the current player once, hands them to the header, vitals and
 * properties builders, and puts the status summary at the end. Those builders work from their
 * arguments, so the same input gives the same layout. The result is either flattened to plain text
 * or shown in a scroller, after which the game screen is drawn again.
 */
#include "view/character_overview.h"

#include <cstdio>

#include "core/text_helpers.h"
#include "player/form_slots.h"
#include "world/player.h"
#include "player/player_species.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "names/species.h"
#include "ui/column_layout.h"
#include "ui/console/console.h"
#include "ui/formatted_scroller.h"
#include "ui/menu.h"
#include "ui/redraw_everything.h"
#include "ui/tagged_wrap.h"
#include "view/character_marks.h"
#include "view/character_properties.h"
#include "view/character_sheet.h"
#include "view/status_summary.h"

namespace {

constexpr int piece_size = 50;
constexpr int blade_hands_form = 2;
constexpr int item_name_cut = 37;

// Cuts the result to 49 characters, since the buffer also holds the closing zero. The arguments go
// straight to snprintf, so strings must be passed as C strings and numbers in the type the format
// names.
template <typename... Args>
std::string piece(const char* format, Args... args) {
    char buffer[piece_size];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// A value that differs from its maximum, in either direction, is highlighted with the maximum
// behind it: 9 of 12 gives "Str <yellow> 9</yellow> (12)", and 12 of 12 just "Str 12".
std::string stat(const char* label, int current, int maximum) {
    if (current == maximum)
        return format_block("%s %2d", label, current);
    return format_block("%s <yellow>%2d</yellow> (%d)", label, current, maximum);
}

// The returned text may carry colour tags, which empty_slot_row passes on unescaped. For the
// weapon slot the form is looked at first, then the unarmed skill, and the slot state counts only
// when neither applies.
std::string empty_row_text(const player& p, int slot, slot_state state) {
    if (slot == EQ_WEAPON) {
        if (p.attribute[ATTR_TRANSFORMATION] == blade_hands_form)
            return "Blade Hands";
        if (p.skills[SKILL_UNARMED_COMBAT] > 0)
            return "Unarmed";
        return state == slot_state::currently_unavailable ? "<darkgray>(currently unavailable)</darkgray>" : "";
    }
    switch (state) {
    case slot_state::unavailable: return "<darkgray>(unavailable)</darkgray>";
    case slot_state::currently_unavailable: return "<darkgray>(currently unavailable)</darkgray>";
    case slot_state::restricted: return "<lightgray>(restricted)</lightgray>";
    default: return "";
    }
}

// The order decides which reason is shown. A slot ruled out by the first species test is
// unavailable whatever the form; one blocked by the form is reported as such even if the second
// species test would also fail, so "restricted" appears only when the form allows the slot. The
// weapon slot skips the species tests altogether.
slot_state current_slot_state(int slot) {
    if (slot == EQ_WEAPON)
        return form_allows_slot(slot, false) ? slot_state::open : slot_state::currently_unavailable;
    if (!species_can_wear_slot(slot, true))
        return slot_state::unavailable;
    if (!form_allows_slot(slot, true))
        return slot_state::currently_unavailable;
    if (!species_can_wear_slot(slot, false))
        return slot_state::restricted;
    return slot_state::open;
}

}  // namespace

// Makes one line that ends a column short of the width, with the time at the right. Points below 0
// and a time of -1 second are left out. The closing line feed becomes an empty line once
// add_markup_lines splits the text.
std::string character_overview_header(const player& p, const overview_facts& facts, long seconds_played) {
    const std::string name = p.player_name;
    std::string title = piece(" the %s ", facts.title.c_str());
    std::string origin = piece("(%s %s)", facts.species.c_str(), p.class_name_text);
    if (facts.points > -1)
        origin += piece(" (%ld points)", facts.points);
    const std::string time = seconds_played == -1
                                 ? ""
                                 : piece(" Turns: %ld, Time: %s", static_cast<long>(p.num_turns),
                                         format_duration(seconds_played, false).c_str());
    // Captures by reference, so each later call measures the pieces as already shortened. It
    // counts the text before escaping, which is what appears on screen.
    auto length = [&] { return static_cast<int>(name.size() + title.size() + origin.size() + time.size()); };
    // Shortening goes in two steps: first species and class shrink to their abbreviations, which
    // also drops the points, and only if that is not enough does the title go.
    if (length() >= facts.width)
        origin = piece("(%s%s)", facts.species_abbreviation.c_str(), facts.class_abbreviation.c_str());
    if (length() >= facts.width)
        title.clear();
    // With width 80 and 60 characters of text this gives 19 blanks, 79 columns in all. If the text
    // is still too long the count is negative and no blanks are added; the line itself is not cut.
    const int blanks = facts.width - 1 - length();
    return "<yellow>" + escape_tags(name + title + origin) + std::string(blanks > 0 ? blanks : 0, ' ') + time +
           "</yellow>\n";
}

std::vector<formatted_text> character_overview_vitals(const player& p, const character_properties& props) {
    column_layout layout(4, 18, 30, 40);
    // The bracketed number is the maximum with the rotted points added back: a maximum of 50 with
    // 4 rotted shows "(54)". It is left out when nothing is rotted.
    const std::string hp = props.rotted_hit_points != 0
                               ? format_block("HP %3d/%d (%d)", p.hp, p.hp_max, p.hp_max + props.rotted_hit_points)
                               : format_block("HP %3d/%d", p.hp, p.hp_max);
    layout.add_formatted(0, hp + "\n" + format_block("MP %3d/%d", p.magic_points, p.max_magic_points), false);
    layout.add_formatted(1, stat("Str", p.strength, p.max_strength) + "\n" + stat("Int", p.intel, p.max_intel) +
                                "\n" + stat("Dex", p.dex, p.max_dex),
                         false);
    layout.add_formatted(2, format_block("AC %2d\nEV %2d\nSh %2d\n", props.armour_class, props.evasion, props.shield_class),
                         false);
    // Shown up to level 26 and empty from 27 on. The lookup is made with the level plus 2; if it
    // returns 100 and the player has 60 experience, the row says 41.
    const std::string need =
        p.experience_level <= 26
            ? format_block(", need: %d", static_cast<int>(experience_for_level(p.experience_level + 2) - p.experience + 1))
            : "";
    // The false argument means Xom is shown without piety stars here.
    const worship_text worship = god_worship_text(p.religion, p.piety, p.penance[p.religion] != 0, false);
    const int free_levels = props.spell_levels_left;
    // The worship prefix leaves its colour open, so the <lightgrey> after the god's name is what
    // keeps the gold and spell rows from taking that colour.
    layout.add_formatted(3, format_block("Exp: %d/%lu (%d)%s\nGod: %s%s<lightgrey>      Gold: %d\n"
                                  "Spells: %2d memorised, %2d level%s left\n",
                                  p.experience_level, static_cast<unsigned long>(p.experience), p.exp_available,
                                  need.c_str(), worship.prefix.c_str(), worship.text.c_str(), p.gold,
                                  static_cast<int>(p.spell_no), free_levels, free_levels == 1 ? "" : "s"),
                         false);
    return layout.formatted_lines();
}

std::vector<formatted_text> character_overview_properties(const player& p, const character_properties& props,
                                                          const sheet_equipment (&items)[10],
                                                          const overview_facts& facts) {
    column_layout layout(3, 21, 38);
    // Gourmand takes the place of the saprovore row instead of adding one, so the column has the
    // same number of rows either way.
    const std::string food = props.gourmand ? resist_colour_tag(1) + "Gourmand  : " + resist_mark(1)
                                            : resist_level_row("Saprovore : ", props.saprovore);
    layout.add_formatted(0, resist_level_row("Res.Fire  : ", props.fire) + "\n" + resist_level_row("Res.Cold  : ", props.cold) +
                                "\n" + resist_level_row("Life Prot.: ", props.life) + "\n" +
                                resist_mark_row("Res.Poison: ", props.poison) + "\n" +
                                resist_mark_row("Res.Elec. : ", props.electricity) + "\n\n" +
                                resist_mark_row("Sust.Abil.: ", props.sustain) + "\n" +
                                resist_mark_row("Res.Mut.  : ", props.resist_mutation) + "\n" +
                                resist_mark_row("Res.Slow  : ", props.resist_slowing) + "\n" + food,
                         false);
    // Prevented teleport hides the random teleport row. It is put together by hand because it
    // needs a plus in the red of level -1, and resist_mark_row would print a dot for that level.
    const std::string teleport = props.prevent_teleport
                                     ? resist_colour_tag(-1) + "Prev.Telep.: " + "+  "
                                     : resist_mark_row("Rnd.Telep. : ", props.random_teleport ? 1 : 0);
    // Three blocks, one below the other, as on the character sheet.
    layout.add_formatted(1, resist_mark_row("See Invis. : ", props.see_invisible) + "\n" +
                                resist_mark_row("Warding    : ", props.warding) + "\n" +
                                resist_mark_row("Conserve   : ", props.conservation) + "\n" +
                                resist_mark_row("Res.Corr.  : ", props.resist_corrosion) + "\n" +
                                resist_mark_row("Clarity    : ", props.clarity) + "\n\n",
                         false);
    layout.add_formatted(1, "\n" + teleport, false);
    layout.add_formatted(1, resist_mark_row("Ctrl.Telep.: ", props.teleport_control) + "\n" +
                                resist_mark_row("Levitation : ", props.levitation) + "\n" +
                                resist_mark_row("Ctrl.Flight: ", props.controlled_flight) + "\n",
                         false);
    std::string equipment;
    // The display order holds slot numbers, and items and facts.slots are both indexed by slot,
    // not by row: the second row shows slot 6, the body armour. The slot state is used only for
    // slots with nothing worn.
    for (const int slot : equipment_display_order) {
        const std::string label = equipment_slot_label(slot, p.species);
        const sheet_equipment& item = items[slot];
        equipment += item.worn ? equipped_item_row(label, item.colour, item.name, item_name_cut)
                               : empty_slot_row(label, empty_row_text(p, slot, facts.slots[slot]));
        equipment += "\n";
    }
    layout.add_formatted(2, equipment, false);
    return layout.formatted_lines();
}

namespace {

// Markup split at each line feed, as the scroller's add_text splits it: a final feed gives
// an empty last line.
void add_markup_lines(std::vector<formatted_text>& lines, const std::string& markup) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t feed = markup.find('\n', start);
        lines.push_back(formatted_text::from_markup(markup.substr(start, feed == std::string::npos ? feed : feed - start)));
        if (feed == std::string::npos)
            return;
        start = feed + 1;
    }
}

// The overview's lines in screen order: the header, the vitals, the properties and the status.
std::vector<formatted_text> overview_lines(bool full_id, long points) {
    overview_facts facts;
    facts.title = player_title();
    facts.species = species_name(you.species, you.experience_level);
    facts.species_abbreviation = species_abbreviation(you.species);
    facts.class_abbreviation = class_abbreviation(you.char_class);
    facts.width = console_columns();
    facts.points = points;
    // Filled before the properties are built, since they look up the state of each empty slot.
    for (int slot = 0; slot < NUM_EQUIP; ++slot)
        facts.slots[slot] = current_slot_state(slot);
    const character_properties props = current_character_properties(full_id);
    sheet_equipment items[10];
    current_sheet_equipment(items);

    std::vector<formatted_text> lines;
    add_markup_lines(lines, character_overview_header(you, facts, props.seconds_played));
    for (const formatted_text& line : character_overview_vitals(you, props))
        lines.push_back(line);
    add_markup_lines(lines, " ");
    for (const formatted_text& line : character_overview_properties(you, props, items, facts))
        lines.push_back(line);
    add_markup_lines(lines, " ");
    add_markup_lines(lines, character_status_summary());
    return lines;
}

}  // namespace

// Colours are dropped and each line ends in a line feed, the last one too.
std::string character_overview_text(bool full_id, long points) {
    std::string text;
    for (const formatted_text& line : overview_lines(full_id, points))
        text += line.plain_text() + "\n";
    return text;
}

void show_character_overview() {
    formatted_scroller screen(MENU_ALWAYS_MORE | MENU_NO_WRAP, "");
    screen.set_more(formatted_text::from_markup("<cyan>[ + : Page down.   - : Page up.   Esc exits.]"));
    // The screen version passes false for full_id and -1 for the points, so it shows no score.
    for (const formatted_text& line : overview_lines(false, -1))
        screen.add_formatted_item(line);
    screen.show(false);
    // The scroller has drawn over the game screen, so everything is drawn again once it closes.
    redraw_everything();
}
