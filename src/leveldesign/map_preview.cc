/*
 * Turns a prepared map into text: a legend of its glyphs, then pictures of it on the hexagonal
 * screen grid. prepare_map_copy comes first, since the other functions expect a map whose Lua and
 * transforms have run. map_drawings pairs each entry of allowed_turns with six hex rotations, lets
 * draw_on_grid lay out the cells and keeps the pictures that are new. map_glyph_legend walks the
 * map's rows and asks glyph_meaning about a glyph when it first turns up. map_preview_text joins
 * the two results under a heading.
 */
#include "leveldesign/map_preview.h"

#include <algorithm>
#include <climits>
#include <cctype>
#include <map>
#include <sstream>

#include "levelgen/map_glyph_features.h"
#include "monsters/monster_type_name.h"
#include "names/feature_names.h"

namespace {

// A map's column k and line l lie k steps east and l steps north-east of its anchor.
constexpr hex_vec preview_east = hex_dir_east;
// screen_offset turns this step into one column right and one row up: x - z = 0 + 1 = 1 and -y =
// -1.
constexpr hex_vec preview_north_east{0, 1, -1};

// Neighbours on a screen row stand two columns apart; the row above is shifted by one.
coord_def screen_offset(const hex_vec& v) { return coord_def(v.x - v.z, -v.y); }

// Cells are rotated about the anchor first and measured afterwards, since a turn can send them to
// negative rows or columns. Subtracting the low corner brings them back to zero, and also makes
// pictures that differ just in position equal, as the comparison in map_drawings needs.
std::vector<std::string> draw_on_grid(const map_def& map, int sixths) {
    struct placed {
        coord_def at;
        char glyph;
    };
    std::vector<placed> cells;
    // The limits start inverted, so the first cell sets both corners.
    coord_def low(INT_MAX, INT_MAX), high(INT_MIN, INT_MIN);
    for (int line = 0; line < map.map.height(); ++line)
        for (int column = 0; column < map.map.width(); ++column) {
            const char glyph = map.map.glyph_at(column, line);
            if (glyph == ' ')
                continue;
            const coord_def at = screen_offset((preview_east * column + preview_north_east * line).rotated(sixths));
            cells.push_back({at, glyph});
            low = coord_def(std::min(low.x, at.x), std::min(low.y, at.y));
            high = coord_def(std::max(high.x, at.x), std::max(high.y, at.y));
        }
    // Without a cell the corners still hold their starting limits, and the size computed below
    // would overflow.
    if (cells.empty())
        return {};
    // Both corners are inclusive, hence the + 1: columns -2 to 3 need 6 characters.
    std::vector<std::string> rows(high.y - low.y + 1, std::string(high.x - low.x + 1, ' '));
    for (const placed& cell : cells)
        rows[cell.at.y - low.y][cell.at.x - low.x] = cell.glyph;
    // For a row without cells find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // row is erased to an empty string.
    for (std::string& row : rows)
        row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

// The mirrors and quarter turns a placement may apply, as the fitting's coin flips can.
struct rectangle_turn {
    bool hmirror;
    bool vmirror;
    int quarter;  // 0 none, 1 clockwise, -1 anticlockwise
};

// Written through a stream: g++ 12, inlining string appends here across the link, wrongly
// sees them overflow.
std::string describe(const rectangle_turn& turn, int sixths) {
    std::ostringstream how;
    if (turn.hmirror)
        how << "mirrored left to right, ";
    if (turn.vmirror)
        how << "mirrored top to bottom, ";
    if (turn.quarter == 1)
        how << "rows turned a quarter clockwise, ";
    else if (turn.quarter == -1)
        how << "rows turned a quarter anticlockwise, ";
    how << "turned " << sixths << "/6";
    return how.str();
}

// The unturned map comes first, because false and 0 lead their lists; map_drawings names a picture
// by the first turn that reaches it. With no tag in the way and both sides within map_level_size
// there are 2 x 2 x 3 = 12 entries; no_rotate or a longer side removes the quarter turns and
// leaves 4.
std::vector<rectangle_turn> allowed_turns(const map_def& map) {
    const bool may_rotate = !map.map_has_tag("no_rotate") && map.map.width() <= map_level_size &&
                            map.map.height() <= map_level_size;
    std::vector<rectangle_turn> turns;
    for (bool h : {false, true})
        for (bool v : {false, true})
            for (int quarter : {0, 1, -1}) {
                if ((h && map.map_has_tag("no_hmirror")) || (v && map.map_has_tag("no_vmirror")) ||
                    (quarter != 0 && !may_rotate))
                    continue;
                turns.push_back({h, v, quarter});
            }
    return turns;
}

// Mirrors go before the quarter turn, the order in which describe names them. A single mirror and
// a quarter turn do not commute, so swapping them would give a picture that its text does not
// match.
map_def turned_copy(const map_def& prepared, const rectangle_turn& turn) {
    map_def copy = prepared;
    if (turn.hmirror)
        copy.hmirror();
    if (turn.vmirror)
        copy.vmirror();
    if (turn.quarter != 0)
        copy.rotate(turn.quarter == 1);
    return copy;
}

std::string slot_monsters(const monster_slot& slot) {
    std::string text;
    for (const monster_choice& choice : slot.choices) {
        if (!text.empty())
            text += " / ";
        // The two named values are tested before the sign, so that neither can be taken for a
        // demon class.
        if (choice.type == spec_random_monster)
            text += "a random monster";
        else if (choice.type == spec_no_monster)
            text += "nothing";
        else if (choice.type < 0)
            text += "a random demon";
        else
            text += monster_type_name(choice.type, MONS_NAME_PLAIN);
    }
    return text;
}

// What the item glyphs and the other glyphs with a meaning beyond terrain place.
const std::map<char, const char*>& glyph_extras() {
    static const std::map<char, const char*> extras{
        {'$', "gold"},
        {'%', "an item of the level"},
        {'*', "a better item"},
        {'|', "a good item"},
        {'O', "the branch's rune (else a good item)"},
        {'P', "a rune one time in three (else a good item)"},
        {'Z', "the Orb"},
        {'R', "honeycomb or royal jelly"},
        {'^', "a trap"},
        {'~', "a trap of the level"},
        {'@', "an exit"},
        {'S', "a silver statue"},
        {'H', "an orange crystal statue"},
        {'0', "a random monster"},
        {'8', "a random monster from deeper"},
        {'9', "a random monster from deeper still"},
        {'B', "one altar of each god in turn"},
        {'C', "a random altar"},
    };
    return extras;
}

std::string glyph_meaning(map_def& map, char glyph) {
    // A glyph keyed by the map itself returns from here, so the standard meanings and the slot
    // numbers below do not apply to it.
    if (glyph_spec* spec = map.glyph_spec_for(glyph)) {
        std::string text = "keyed: ";
        const int feature = glyph_to_feature(&map, coord_def(), glyph);
        text += feature_name_of(feature);
        for (const monster_slot& slot : spec->mons.slot_list())
            text += ", monster " + slot_monsters(slot);
        if (!spec->items.empty())
            text += ", items of its own";
        return text;
    }
    std::string text = glyph == 'C' ? "altar" : feature_name_of(plain_glyph_feature(glyph));
    const auto extra = glyph_extras().find(glyph);
    if (extra != glyph_extras().end())
        text += std::string(", ") + extra->second;
    // Digits 1 to 7 index the monster slots from 0: '3' reads index 2 and needs at least three
    // slots.
    if (glyph >= '1' && glyph <= '7') {
        const int slot = glyph - '1';
        text += slot < map.mons.size() ? ", monster " + slot_monsters(map.mons.slot_list()[slot])
                                       : ", no monster slot (a random monster)";
    }
    // Letters d to k are item slots 1 to 8. With four slots, 'g' has index 3 and prints item slot
    // 4, while 'h' has index 4 and finds none.
    if (glyph >= 'd' && glyph <= 'k')
        text += glyph - 'd' < map.items.size() ? ", item slot " + std::to_string(glyph - 'd' + 1)
                                               : ", no item slot";
    return text;
}

}  // namespace

// Each step runs only if those before it gave no error, so the first error is the one returned.
// The registered map stays as it was; after a failure the copy is left half prepared and is not
// fit for drawing.
std::string prepare_map_copy(const map_def& registered, map_def& copy) {
    copy = registered;
    copy.reset_contents();
    std::string error = copy.run_map_lua(true);
    if (error.empty()) {
        copy.pad_rows();
        error = copy.run_transforms();
    }
    // The size is checked after padding and transforms, so the limits apply to the final grid.
    if (error.empty())
        error = copy.size_limits_error();
    if (error.empty() && !copy.passes_validate_chunk(false))
        error = "the validate chunk refused it";
    return error;
}

std::vector<map_drawing> map_drawings(const map_def& prepared) {
    std::vector<map_drawing> drawings;
    for (const rectangle_turn& turn : allowed_turns(prepared)) {
        const map_def copy = turned_copy(prepared, turn);
        for (int sixths = 0; sixths < 6; ++sixths) {
            map_drawing drawing{describe(turn, sixths), draw_on_grid(copy, sixths)};
            // Only the rows are compared, not the description. A map with a single glyph gives the
            // same picture for all 72 combinations of 12 turns and 6 rotations, and is listed
            // once, as "turned 0/6".
            const bool seen = std::any_of(drawings.begin(), drawings.end(),
                                          [&](const map_drawing& d) { return d.rows == drawing.rows; });
            if (!seen)
                drawings.push_back(std::move(drawing));
        }
    }
    return drawings;
}

std::vector<std::string> map_glyph_legend(map_def& prepared) {
    std::vector<std::string> legend;
    std::string seen;
    for (const std::string& row : prepared.map.rows())
        for (char glyph : row) {
            if (glyph == ' ' || seen.find(glyph) != std::string::npos)
                continue;
            seen += glyph;
            legend.push_back(std::string(1, glyph) + "  " + glyph_meaning(prepared, glyph));
        }
    return legend;
}

std::string map_preview_text(map_def& prepared) {
    std::ostringstream out;
    out << "== " << prepared.name << " (" << prepared.map.width() << " x " << prepared.map.height() << ")\n";
    for (const std::string& line : map_glyph_legend(prepared))
        out << "   " << line << "\n";
    // The turns work on copies, so the heading and the legend describe the map as prepared, before
    // any mirror or rotation.
    const std::vector<map_drawing> drawings = map_drawings(prepared);
    for (const map_drawing& drawing : drawings) {
        out << "-- " << drawing.how << "\n";
        for (const std::string& row : drawing.rows)
            out << row << "\n";
    }
    return out.str();
}
