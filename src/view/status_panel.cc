/*
 * Draws the panel in two stages: draw_status_panel clears the screen and writes the fixed labels,
 * then update_status_panel fills in the values whose redraw flags are set. Rows and columns are
 * relative to the panel's origin, and the value columns are fixed numbers that must agree with the
 * label texts. Light grey is the resting colour: each helper may change it for its value and puts
 * it back afterwards. A stat at 0 ends an update early and leaves the remaining flags set for the
 * next call.
 */
#include "view/status_panel.h"

#include "items/identification.h"
#include "items/item_name.h"
#include "options/option_values.h"
#include "player/player_title_line.h"
#include "ui/console/console.h"
#include "ui/menu.h"
#include "view/status_effect_rows.h"
#include "ui/view_geometry.h"

namespace {

constexpr int red = 4, light_grey = 7, light_blue = 9, light_red = 12, yellow = 14, green = 2,
              light_green = 10, blue = 1, magenta = 5, white = 15;
constexpr int highest_stat = 72;
constexpr int weapon_name_width = 38;
constexpr int blade_hands = 2;

int panel_x() { return view_geometry.panel_origin.x; }

void put_at(int dx, int row) { console_goto(panel_x() + dx, row); }

// Leaves the cursor at the start of the emptied row, where the weapon, burden and effect words
// begin without positioning themselves.
void clear_row(int row) {
    put_at(0, row);
    console_clear_to_eol();
    put_at(0, row);
}

// A maximum of 0 counts as full, which also avoids dividing by zero; otherwise the result is cut
// to a whole number, so 7 of 9 gives 77.
int percent_of(int value, int maximum) { return maximum == 0 ? 100 : value * 100 / maximum; }

void draw_hit_points(const status_panel_values& v) {
    // The colour is judged against the maximum before rotting: 30 points with a maximum of 40 and
    // 20 rotted is 50 percent of 60, shown as "30/40 (60)".
    const int full = v.max_hit_points + v.rotted_hit_points;
    const int colour = threshold_colour(current_options.hp_colour, percent_of(v.hit_points, full));
    put_at(4, 3);
    // An empty colour list gives -1, and the value then stays light grey.
    if (colour >= 0)
        console_set_colour(colour);
    console_printf("%d", v.hit_points);
    console_set_colour(light_grey);
    console_printf("/%d", v.max_hit_points);
    if (v.max_hit_points != full)
        console_printf(" (%d)", full);
    // Erases what a longer earlier value left behind on the row.
    console_clear_to_eol();
}

void draw_magic_points(const status_panel_values& v) {
    const int colour = threshold_colour(current_options.mp_colour, percent_of(v.magic_points, v.max_magic_points));
    put_at(7, 4);
    if (colour >= 0)
        console_set_colour(colour);
    console_printf("%d", v.magic_points);
    console_set_colour(light_grey);
    console_printf("/%d", v.max_magic_points);
    console_clear_to_eol();
}

// Clamps the stat in place and draws it; true when it has reached 0.
bool draw_stat(status_stat& s, int row, bool might) {
    // The clamped numbers are written back to the caller's values, so a stat of -3 is stored and
    // drawn as 0 and then reported as a death.
    if (s.current < 0)
        s.current = 0;
    if (s.current > highest_stat)
        s.current = highest_stat;
    if (s.maximum > highest_stat)
        s.maximum = highest_stat;
    put_at(5, row);
    if (might)
        console_set_colour(light_blue);
    else if (s.current < s.maximum)
        console_set_colour(yellow);
    console_printf("%d", s.current);
    console_set_colour(light_grey);
    // Both branches write seven columns for a two-digit maximum, so the blanks wipe out an earlier
    // " (18)  " once the stat is restored.
    if (s.current != s.maximum)
        console_printf(" (%d)  ", s.maximum);
    else
        console_write_string("       ");
    return s.current <= 0;
}

void draw_armour_class(const status_panel_values& v) {
    put_at(4, 5);
    // Stone mail decides the colour before the other two effects: light blue above 6, blue from 6
    // down.
    const int stone_mail = v.durations[DURATION_STONE_MAIL];
    if (stone_mail)
        set_effect_colour(blue, stone_mail <= 6);
    else if (v.durations[DURATION_ICY_ARMOUR] || v.durations[DURATION_STONESKIN])
        console_set_colour(light_blue);
    console_printf("%d  ", v.armour_class);
    console_set_colour(light_grey);
    put_at(10, 5);
    if (v.durations[DURATION_ICY_SHIELD])
        console_set_colour(light_blue);
    console_printf("(%d) ", v.shield_class);
    console_set_colour(light_grey);
}

void draw_evasion(const status_panel_values& v) {
    put_at(4, 6);
    if (v.durations[DURATION_FOREWARNED])
        console_set_colour(light_blue);
    console_printf("%d  ", v.evasion);
    console_set_colour(light_grey);
}

void draw_weapon(const status_panel_values& v) {
    clear_row(13);
    if (v.weapon) {
        console_set_colour(v.weapon->colour);
        const std::string name = item_display_name(*v.weapon, 9, false);
        // The colour is looked up by the full name, so the terse option changes the text shown but
        // not which menu colour matches. Without a match the item's own colour stays.
        const int menu_colour = find_menu_colour(name, item_menu_colour_prefix(*v.weapon));
        if (menu_colour != -1)
            console_set_colour(menu_colour);
        console_write_string(item_display_name(*v.weapon, 9, current_options.terse_hand).substr(0, weapon_name_width));
    } else if (v.transformation == blade_hands) {
        console_set_colour(red);
        console_write_string("Blade Hands");
    } else {
        console_write_string("Nothing wielded");
    }
    console_set_colour(light_grey);
}

void draw_burden_and_hunger(const status_panel_values& v) {
    struct word {
        const char* text;
        int colour;
    };
    // Indexed by hunger_state; states 0 and 5 have no text and leave the space empty. The range
    // check below must come before the lookup.
    static constexpr word hunger_words[9] = {
        {nullptr, 0},          {"Starving", red},  {"Near Starving", yellow}, {"Very Hungry", yellow},
        {"Hungry", yellow},    {nullptr, 0},       {"Full", green},           {"Very Full", green},
        {"Engorged", light_green},
    };
    clear_row(14);
    if (v.burden_state == 2) {
        console_set_colour(light_red);
        console_write_string("Encumbered ");
    } else if (v.burden_state == 5) {
        console_set_colour(red);
        console_write_string("Overloaded ");
    }
    if (v.hunger_state >= 0 && v.hunger_state <= 8 && hunger_words[v.hunger_state].text) {
        console_set_colour(hunger_words[v.hunger_state].colour);
        console_write_string(hunger_words[v.hunger_state].text);
    }
    console_set_colour(light_grey);
}

// Draws the stats in order; the death of the first stat at 0 stops the update.
stat_death draw_stats(status_panel_values& v, status_redraw& r, status_update_result& result) {
    if (r.strength) {
        // Each flag is cleared before its stat is drawn, so a death does not raise the same flag
        // again, while the stats after it keep theirs.
        r.strength = false;
        if (draw_stat(v.strength, 7, v.durations[DURATION_MIGHT] != 0))
            return STAT_DEATH_WEAKNESS;
        // Reached only when strength is above 0, because the death return comes first.
        result.burden_recompute = true;
    }
    if (r.intelligence) {
        r.intelligence = false;
        if (draw_stat(v.intelligence, 8, false))
            return STAT_DEATH_STUPIDITY;
    }
    if (r.dexterity) {
        r.dexterity = false;
        if (draw_stat(v.dexterity, 9, false))
            return STAT_DEATH_CLUMSINESS;
    }
    return STAT_DEATH_NONE;
}

void draw_later_values(const status_panel_values& v, status_redraw& r) {
    if (r.armour_class) {
        draw_armour_class(v);
        r.armour_class = false;
    }
    if (r.evasion) {
        draw_evasion(v);
        r.evasion = false;
    }
    if (r.gold) {
        put_at(6, 10);
        // Padding to eight columns covers an earlier, longer amount and ends at column 13, short
        // of the "Turn:" label at 15.
        console_printf("%-8d", v.gold);
        r.gold = false;
    }
    if (r.experience) {
        put_at(12, 11);
        console_printf("%d/%lu  (%d)", v.experience_level, v.experience, v.experience_pool);
        console_clear_to_eol();
        r.experience = false;
    }
    if (r.weapon) {
        draw_weapon(v);
        r.weapon = false;
    }
    // Hunger and burden share row 14, so either bit redraws both. The bits are cleared together by
    // update_status_panel.
    if (r.status_bits & (STATUS_REDRAW_HUNGER | STATUS_REDRAW_BURDEN))
        draw_burden_and_hunger(v);
    if (r.status_bits & STATUS_REDRAW_FIRST_ROW) {
        clear_row(15);
        draw_first_status_row(v);
    }
    if (r.status_bits & STATUS_REDRAW_SECOND_ROW) {
        clear_row(16);
        draw_second_status_row(v);
    }
}

}  // namespace

// Expects percentages in falling order and takes the first entry whose successor lies below
// percent, else the last. With (100, 7), (50, 14), (25, 4), a value of 60 gives 7, exactly 50
// gives 14 and 10 gives 4. The first entry's percentage is never compared.
int threshold_colour(const std::vector<std::pair<int, int>>& list, int percent) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i + 1 == list.size() || list[i + 1].first < percent)
            return list[i].second;
    return -1;
}

void set_effect_colour(int colour, bool expiring) {
    if (expiring) {
        console_set_colour(colour);
        return;
    }
    switch (colour) {
    case blue: console_set_colour(light_blue); break;
    case green: console_set_colour(light_green); break;
    case magenta: console_set_colour(13); break;
    case light_grey: console_set_colour(white); break;
    default: break;
    }
}

int severity_colour(int value, int low, int high) {
    // Both limits are exclusive: a value equal to high is still light red, and one equal to low
    // still yellow.
    if (value > high)
        return red;
    return value > low ? light_red : yellow;
}

void draw_status_panel(const status_panel_values& v, bool show_turns) {
    static constexpr const char* labels[] = {"HP:", "Magic:", "AC:", "EV:", "Str:", "Int:", "Dex:", "Gold:"};
    console_clear();
    player_title_line(v.name, v.title);
    put_at(0, 2);
    console_printf("%s %s", v.species.c_str(), v.wizard ? "*WIZARD*" : "");
    // Labels fill rows 3 to 10 in array order, and the drawing helpers use those row numbers
    // directly, so reordering the array means changing them too.
    for (int i = 0; i < 8; ++i) {
        put_at(0, 3 + i);
        console_write_string(labels[i]);
    }
    if (show_turns) {
        put_at(15, 10);
        console_write_string("Turn:");
    }
    put_at(0, 11);
    console_write_string("Experience:");
    put_at(0, 12);
    console_write_string("Level");
}

status_update_result update_status_panel(status_panel_values& v, status_redraw& r) {
    status_update_result result;
    console_set_colour(light_grey);
    // A flagged dexterity also redraws evasion. It is set before the stats are drawn, so it
    // survives a death return.
    if (r.dexterity)
        r.evasion = true;
    if (r.hit_points) {
        draw_hit_points(v);
        r.hit_points = false;
    }
    if (r.magic_points) {
        draw_magic_points(v);
        r.magic_points = false;
    }
    result.death = draw_stats(v, r, result);
    // Returns before the later values, the reset of the status word and the flush, so those flags
    // still stand at the next update.
    if (result.death != STAT_DEATH_NONE)
        return result;
    draw_later_values(v, r);
    r.status_bits = 0;
    console_flush();
    return result;
}
