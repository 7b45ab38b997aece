/*
 * Writes the short effect words of two panel rows from wherever the cursor stands, so the caller
 * places and clears the row first, as update_status_panel does through clear_row. Each word moves
 * the cursor on for the next one, and the order of the tests is the order on screen. Colour tells
 * either how near an effect is to its end, through set_effect_colour, or how bad a condition is,
 * through severity_colour.
 */
#include "view/status_effect_rows.h"

#include "ui/console/console.h"
#include "view/status_panel.h"

namespace {

constexpr int blue = 1, red = 4, magenta = 5, light_grey = 7, light_blue = 9, yellow = 14, white = 15;
// A word at the screen's edge: written only while the cursor is left of this many columns
// from the right.
constexpr int edge_room = 4;

void word(const char* text, int colour) {
    console_set_colour(colour);
    console_write_string(text);
}

// A word of the blue family: light blue while the effect lasts, blue once it is expiring.
void effect_word(const char* text, int colour, bool expiring) {
    set_effect_colour(colour, expiring);
    console_write_string(text);
}

// On an 80-column console the cursor must be left of column 76, which keeps room for the four
// letters of BWpn or Brgn; otherwise the word is dropped.
bool room_at_edge() { return console_cursor_x() < console_columns() - edge_room; }

void flight_word(const status_panel_values& v) {
    if (!v.airborne)
        return;
    // A levitation duration of 10 or less counts as expiring, 0 included, so being airborne
    // without that duration shows the dim colour unless the flight is permanent.
    const bool expiring = v.durations[DURATION_LEVITATION] <= 10 && !v.permanent_flight;
    if (v.controlled_flight)
        effect_word("Fly ", v.kenku_fast_flight ? blue : magenta, expiring);
    else
        effect_word("Lev ", blue, expiring);
}

}  // namespace

void draw_first_status_row(const status_panel_values& v) {
    const auto& d = v.durations;
    if (d[DURATION_PRAYER])
        word("Pray ", white);
    if (d[DURATION_REPEL_UNDEAD])
        effect_word("Holy ", light_grey, d[DURATION_REPEL_UNDEAD] <= 4);
    // Deflection hides repulsion, so at most one of the two words takes up space.
    if (d[DURATION_DEFLECT_MISSILES])
        effect_word("DMsl ", magenta, d[DURATION_DEFLECT_MISSILES] <= 6);
    else if (d[DURATION_REPEL_MISSILES])
        effect_word("RMsl ", blue, d[DURATION_REPEL_MISSILES] <= 6);
    if (d[DURATION_REGENERATION])
        effect_word("Regen ", blue, d[DURATION_REGENERATION] <= 6);
    if (d[DURATION_INSULATION])
        effect_word("Ins ", blue, d[DURATION_INSULATION] <= 6);
    flight_word(v);
    if (d[DURATION_INVISIBLE])
        effect_word("Invis ", blue, d[DURATION_INVISIBLE] <= 6);
    if (d[DURATION_SILENCE])
        effect_word("Sil ", blue, d[DURATION_SILENCE] <= 5);
    if (d[DURATION_BREATH_WEAPON] && room_at_edge())
        word("BWpn", yellow);
    if (d[DURATION_BARGAIN] && room_at_edge())
        effect_word("Brgn", blue, d[DURATION_BARGAIN] <= 15);
    console_set_colour(light_grey);
}

void draw_second_status_row(const status_panel_values& v) {
    const auto& d = v.durations;
    if (d[DURATION_CONFUSED])
        word("Conf ", red);
    if (d[DURATION_LIQUID_FLAMES])
        word("Fire ", red);
    if (d[DURATION_POISONED])
        word("Pois ", severity_colour(d[DURATION_POISONED], 5, 10));
    if (v.disease > 0)
        word("Sick ", severity_colour(v.disease, 40, 120));
    if (v.rot_points != 0)
        word("Rot ", severity_colour(v.rot_points, 4, 8));
    if (v.held)
        word("Held ", red);
    // Outlining with contamination of 4 or less glows light blue; contamination 5 to 15 is yellow,
    // 16 to 25 light red, above that red.
    if (v.contamination > 4 || d[DURATION_OUTLINED])
        word("Glow ", v.contamination <= 4 ? light_blue : severity_colour(v.contamination, 15, 25));
    if (d[DURATION_SWIFTNESS])
        effect_word("Swift ", blue, d[DURATION_SWIFTNESS] <= 6);
    // Slow and haste together show neither word.
    if (d[DURATION_SLOW] && !d[DURATION_HASTE])
        word("Slow", red);
    else if (d[DURATION_HASTE] && !d[DURATION_SLOW])
        effect_word("Fast", blue, d[DURATION_HASTE] <= 6);
    console_set_colour(light_grey);
}
