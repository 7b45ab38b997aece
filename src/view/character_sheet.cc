/*
 * Builds the sheet by filling three columns of one layout and then asking the layout for the
 * joined lines. One overload works purely from the records it is given; the other collects the
 * worn items, properties and title of the current player and passes them to the first. Rows are
 * placed by the order in which they are added, so a row that does not apply is mostly replaced by
 * another of the same height instead of being dropped.
 */
#include "view/character_sheet.h"

#include <cstdio>

#include "core/text_helpers.h"
#include "items/item_name.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "player/player_species.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "names/species.h"
#include "ui/column_layout.h"
#include "ui/tagged_wrap.h"
#include "view/character_marks.h"
#include "view/character_properties.h"

namespace {

constexpr int blade_hands_form = 2;
// The limit handed to equipped_item_row for the item's name.
constexpr int item_name_cut = 38;

// A stat that differs from its maximum, in either direction, is yellow with the maximum behind it:
// 8 of 12 gives a yellow 8 and then (12). Equal values give the bare number.
std::string stat_row(const char* label, int current, int maximum) {
    if (current == maximum)
        return format_block("%s: %3d", label, current);
    return format_block("%s: <yellow>%3d</yellow> (%d)", label, current, maximum);
}

void add_left_column(column_layout& layout, const player& p, const character_properties& props,
                     const std::string& title, long points) {
    // A score of 0 is still shown; only a negative number leaves this text empty.
    const std::string points_text = points >= 0 ? format_block(" (%ld points)", points) : "";
    const worship_text worship = god_worship_text(p.religion, p.piety, p.penance[p.religion] != 0, true);
    // The text is parsed for colour tags, so the player's name and class name are escaped;
    // otherwise a "<" in them could be read as the start of a tag.
    layout.add_formatted(0, format_block("<yellow>%s the %s</yellow>%s\n\nRace       : %s\nClass      : %s\n"
                                  "Worship    : %s%s\nLevel      : %7d\nExp        : %7lu\n",
                                  escape_tags(p.player_name).c_str(), title.c_str(), points_text.c_str(),
                                  species_name(p.species, p.experience_level).c_str(),
                                  escape_tags(p.class_name_text).c_str(), worship.prefix.c_str(),
                                  worship.text.c_str(), p.experience_level,
                                  static_cast<unsigned long>(p.experience)),
                         false);
    // Level 26 is the last that shows a target. The target is one point above what
    // experience_for_level returns for the level plus two: if that were 999 and the player had 900
    // points, the rows would show 1000 and 100.
    if (p.experience_level <= 26) {
        const long next = experience_for_level(p.experience_level + 2) + 1;
        layout.add_formatted(0, format_block("Next Level : %7lu\nExp Needed : %7d\n", static_cast<unsigned long>(next),
                                      static_cast<int>(next - p.experience)),
                             false);
    } else {
        // Two empty rows stand in for the two experience rows, so that the rows below keep their
        // height on the sheet.
        layout.add_formatted(0, "\n\n", false);
    }
    layout.add_formatted(0, format_block("Spls.Left  : %7d\nGold       : %7d\n", props.spell_levels_left, p.gold), false);

    std::string hp;
    // Rot is tested first because it needs the longest form, even at full hit points. With 20 of
    // 40 hit points and 5 rotted the row ends in 20/40 (45), the bracket being the maximum without
    // the rot. Without rot, the maximum appears only when the player is hurt.
    if (props.rotted_hit_points != 0)
        hp = format_block("HP         : %3d/%d (%d)", p.hp, p.hp_max, p.hp_max + props.rotted_hit_points);
    else if (p.hp < p.hp_max)
        hp = format_block("HP         : %3d/%d", p.hp, p.hp_max);
    else
        hp = format_block("HP         : %3d", p.hp);
    layout.add_formatted(0, hp, true);
    layout.add_formatted(0, p.magic_points < p.max_magic_points
                                ? format_block("MP         : %3d/%d", p.magic_points, p.max_magic_points)
                                : format_block("MP         : %3d", p.magic_points),
                         false);
    layout.add_formatted(0, stat_row("Str        ", p.strength, p.max_strength), false);
    layout.add_formatted(0, stat_row("Int        ", p.intel, p.max_intel), false);
    layout.add_formatted(0, stat_row("Dex        ", p.dex, p.max_dex), false);
    layout.add_formatted(0, format_block("AC         : %3d\nEvasion    : %3d\nShield     : %3d\n", props.armour_class,
                                  props.evasion, props.shield_class),
                         false);
    // Untracked play time leaves out the turn count as well. These are the last rows of the
    // column, so nothing below them moves.
    if (props.seconds_played != -1)
        layout.add_formatted(0, format_block("Play time  : %10s\nTurns      : %10ld\n",
                                      format_duration(props.seconds_played, false).c_str(),
                                      static_cast<long>(p.num_turns)),
                             true);
}

// The text for a weapon slot with nothing in it. The blade hands form is tested first and so hides
// the unarmed skill; with neither, the result is empty and the choice of wording is left to
// empty_slot_row.
std::string weapon_slot_text(const player& p) {
    if (p.attribute[ATTR_TRANSFORMATION] == blade_hands_form)
        return "Blade Hands";
    if (p.skills[SKILL_UNARMED_COMBAT] > 0)
        return "Unarmed";
    return "";
}

void add_middle_column(column_layout& layout, const player& p, const character_properties& props,
                       const sheet_equipment (&items)[10]) {
    // The two leading line breaks match the name line and the blank line at the top of the left
    // column, so the resistances start level with the Race row. The right column does the same.
    layout.add_formatted(1, "\n\n" + resist_level_row("Res.Fire  : ", props.fire) + "\n" +
                                resist_level_row("Res.Cold  : ", props.cold) + "\n" +
                                resist_level_row("Life Prot.: ", props.life) + "\n" +
                                resist_mark_row("Res.Poison: ", props.poison) + "\n" +
                                resist_mark_row("Res.Elec. : ", props.electricity) + "\n",
                         false);
    layout.add_formatted(1, resist_mark_row("Sust.Abil.: ", props.sustain) + "\n" +
                                resist_mark_row("Res.Mut.  : ", props.resist_mutation) + "\n" +
                                resist_mark_row("Res.Slow  : ", props.resist_slowing) + "\n" +
                                resist_mark_row("Clarity   : ", props.clarity) + "\n \n",
                         true);
    // The loop follows the display order, but items is indexed by the slot number itself, so the
    // two orders are independent.
    for (const int slot : equipment_display_order) {
        const std::string label = equipment_slot_label(slot, p.species);
        const sheet_equipment& item = items[slot];
        std::string row;
        if (item.worn)
            row = equipped_item_row(label, item.colour, item.name, item_name_cut);
        else
            row = empty_slot_row(label, slot == EQ_WEAPON ? weapon_slot_text(p) : "");
        layout.add_formatted(1, row, false);
    }
}

void add_right_column(column_layout& layout, const character_properties& props) {
    layout.add_formatted(2, "\n\n" + resist_mark_row("See Invis. : ", props.see_invisible) + "\n" +
                                resist_mark_row("Warding    : ", props.warding) + "\n" +
                                resist_mark_row("Conserve   : ", props.conservation) + "\n" +
                                resist_mark_row("Res.Corr.  : ", props.resist_corrosion) + "\n",
                         false);
    // Gourmand and saprovore share one row. Gourmand wins, and the species' saprovore level is
    // then not shown.
    if (props.gourmand)
        layout.add_formatted(2, resist_colour_tag(1) + "Gourmand   : " + resist_mark(1), false);
    else
        layout.add_formatted(2, resist_level_row("Saprovore  : ", props.saprovore), false);
    layout.add_formatted(2, " \n", false);
    // Prevented and random teleporting also share a row. Prevention wins and is drawn in the
    // colour of level -1 although its mark is a plus.
    if (props.prevent_teleport)
        layout.add_formatted(2, resist_colour_tag(-1) + "Prev.Telep.: " + "+  ", false);
    else
        layout.add_formatted(2, resist_mark_row("Rnd.Telep. : ", props.random_teleport ? 1 : 0), false);
    layout.add_formatted(2, resist_mark_row("Ctrl.Telep.: ", props.teleport_control) + "\n" +
                                resist_mark_row("Levitation : ", props.levitation) + "\n" +
                                resist_mark_row("Ctrl.Flight: ", props.controlled_flight) + "\n",
                         false);
}

}  // namespace

// Each column is filled from top to bottom by its own function, and the lines are read from the
// layout only after all three are done.
std::vector<formatted_text> character_sheet_lines(const player& p, const character_properties& props,
                                                  const std::string& title, const sheet_equipment (&items)[10],
                                                  long points) {
    column_layout layout(3, 33, 52);
    add_left_column(layout, p, props, title, points);
    add_middle_column(layout, p, props, items);
    add_right_column(layout, props);
    return layout.formatted_lines();
}

void current_sheet_equipment(sheet_equipment (&items)[10]) {
    // The array holds ten entries, so NUM_EQUIP must not grow beyond ten without changing the
    // array type here and in the callers.
    for (int slot = 0; slot < NUM_EQUIP; ++slot) {
        // Each entry is reset first, so an array used a second time does not keep the name or
        // colour of an item that has since been taken off.
        items[slot] = sheet_equipment{};
        if (const item_record* item = player_equipped_item(slot)) {
            items[slot].worn = true;
            items[slot].name = item_display_name(*item, DESC_PLAIN);
            items[slot].colour = item->colour;
        }
    }
}

std::vector<formatted_text> character_sheet_lines(bool count_unidentified, long points) {
    sheet_equipment items[10];
    current_sheet_equipment(items);
    return character_sheet_lines(you, current_character_properties(count_unidentified), player_title(), items,
                                 points);
}
