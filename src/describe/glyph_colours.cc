/*
 * Works out the colour of a map cell or monster as a display colour, with the colour proper in the
 * low byte and brand bits in the high byte. remembered_cell_colour picks a colour by priority,
 * drawing on travel_colour and stair_emphasis, and passes it through finalise_colour, which turns
 * element colours and brands into a console attribute. travel_colour, stair_emphasis and
 * monster_glyph_colour return unfinalised values, so finalising is left to their callers.
 */
#include "describe/glyph_colours.h"

#include "world/element_colour.h"
#include "world/level_state.h"
#include "options/option_values.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "world/stair_features.h"
#include "travel/travel_cache_queries.h"
#include "world/travel_distance.h"
#include "names/feature_display.h"
#include "ui/highlight_attribute.h"

namespace {

constexpr unsigned dark_grey = 8;
constexpr unsigned red = 4;
constexpr unsigned light_green = 10;
constexpr int cmd_go_downstairs = 1030;

// The switch matches a brand byte with exactly one bit set; 0x1100, for example, falls to the
// default.
int brand_attribute(unsigned brands) {
    switch (brands) {
    case BRAND_FRIEND: return current_options.friend_brand;
    case BRAND_HEAP: return current_options.heap_brand;
    case BRAND_STAB: return current_options.stab_brand;
    case BRAND_MAY_STAB: return current_options.may_stab_brand;
    case BRAND_STAIR_ITEM: return current_options.stair_item_brand;
    case BRAND_TRAP_ITEM: return current_options.trap_item_brand;
    default: return 0;
    }
}

bool items_at(int x, int y) { return current_level.item_grid[x][y] != NO_ITEM; }

// The static blank record lets an index outside the table return a reference that stays valid
// after the call.
const feature_display& display_of(int index) {
    static const feature_display nothing;
    if (index < 0 || index >= NUM_FEATURE_DISPLAY)
        return nothing;
    return feature_display_table[index];
}

}  // namespace

unsigned short finalise_marked_colour(unsigned colour) {
    unsigned f = colour & 0xFF;
    // Bit 0x80 is left out of the range test: 0x87 counts as 7 and stays as it is, while 0x25 is
    // 37 and gets resolved as an element.
    if ((f & 0x7F) > 31)
        f = static_cast<unsigned>(resolve_element_colour(static_cast<int>(colour & 0xFF)));
    const unsigned brands = colour & 0xFF00;
    if (brands == 0)
        return static_cast<unsigned short>(f & 0xFF);
    return static_cast<unsigned short>(highlight_attribute(static_cast<int>(f), brand_attribute(brands)) & 0xFF);
}

unsigned stair_emphasis(int x, int y, int feature, unsigned plain, unsigned em) {
    if (!feature_is_stair(feature) || stair_destination_known(x, y))
        return plain;
    if (you.depth == 0 && feature_stair_direction(feature) != cmd_go_downstairs)
        return plain;
    if (player_in_branch(14))
        return plain;
    return em;
}

unsigned short travel_colour(int x, int y) {
    if (waypoint_at(x, y) != 0)
        return light_green;
    // The low 16 bits are read as a signed number, so 0xFFFF becomes -1 and lands among the
    // negative cases below.
    const short n = static_cast<short>(travel_point_distance[x][y] & 0xFFFF);
    if (n > 0)
        return static_cast<unsigned short>(current_options.tc_reachable);
    if (n == TRAVEL_EXCLUDED)
        return static_cast<unsigned short>(current_options.tc_excluded);
    if (n == TRAVEL_EXCLUSION_ZONE)
        return static_cast<unsigned short>(current_options.tc_exclude_circle);
    // Tested after the two named values, since it would take over any of them that is below zero.
    // What remains for the last return is a distance of 0.
    if (n < 0)
        return static_cast<unsigned short>(current_options.tc_dangerous);
    return static_cast<unsigned short>(current_options.tc_disconnected);
}

unsigned short remembered_cell_colour(int x, int y, bool item_colour, bool travel_colours) {
    const map_memory_cell& cell = current_level.map_memory[x][y];
    if ((cell.flags & 0xFF) == 0)
        return 0;
    const int f = current_level.feature_grid[x][y];
    const unsigned d = travel_colours ? travel_colour(x, y) : dark_grey;
    // From here the first match wins: detected item, detected monster, waypoint or exclusion,
    // remembered item, and last the terrain itself.
    if (cell.flags & MAP_DETECTED_ITEM)
        return finalise_colour(static_cast<unsigned>(current_options.detected_item_colour));
    if (cell.flags & MAP_DETECTED_MONSTER)
        return finalise_colour(static_cast<unsigned>(current_options.detected_monster_colour));
    // Without travel_colours d is dark grey, so waypoints and excluded cells are then drawn dark
    // grey too.
    if (waypoint_at(x, y) != 0 || travel_point_distance[x][y] == TRAVEL_EXCLUDED)
        return finalise_colour(d);
    if (item_colour && map_memory_is_item(cell))
        return cell.colour;
    const feature_display& fd = display_of(f);
    const bool seen = (cell.flags & MAP_SEEN) != 0;
    unsigned c = seen ? fd.seen_colour : fd.map_colour;
    if (seen && fd.seen_em_colour != 0 && fd.seen_em_colour != c)
        c = stair_emphasis(x, y, f, c, fd.seen_em_colour);
    // Only terrain that would be dark grey gives way to the travel colour; other features keep
    // their own colour on the travel map.
    if (c == dark_grey)
        c = d;
    // At most one brand is added, because brand_attribute knows single bits only.
    if (current_options.stair_item_brand && feature_changes_level(f) && items_at(x, y))
        c |= BRAND_STAIR_ITEM;
    else if (current_options.trap_item_brand && feature_is_trap(f) && items_at(x, y))
        c |= BRAND_TRAP_ITEM;
    return finalise_colour(c);
}

unsigned short monster_glyph_colour(const monster_colour_facts& m) {
    unsigned c = m.berserk ? red : m.colour;
    // The chain sets one brand at most, and friendship comes first: a helpless friend is marked as
    // a friend, not for stabbing.
    if (m.friendly)
        c |= BRAND_FRIEND;
    else if (current_options.stab_brand && m.helpless)
        c |= BRAND_STAB;
    else if (current_options.may_stab_brand && m.distracted)
        c |= BRAND_MAY_STAB;
    else if (current_options.heap_brand && m.immobile_on_items)
        c |= BRAND_HEAP;
    // Checked last so that it replaces the berserk red and drops a brand already added.
    if (!m.player_sees_invisible && m.invisible && m.backlit)
        return static_cast<unsigned short>(dark_grey);
    return static_cast<unsigned short>(c);
}
