/*
 * Holds a map's definition in memory and works out from it where the map can stand. Mirroring and
 * rotating change the rows and the orientation together, so that the orientation still names the
 * side the map fits. float_cell picks a top-left cell either from the sides that
 * aligned_float_cell finds eligible, through dock_cell, or at random. index_entry and
 * set_from_index carry a summary to and from the cache index; it holds just the prelude of the
 * four Lua chunks, so set_from_index sets lua_pending for load_chunks to fetch the rest.
 */
#include "leveldesign/map_def.h"

#include <utility>

#include "core/random.h"
#include "levelgen/map_glyph_features.h"
#include "save/save_paths.h"

namespace {

// Clockwise reads left to right, counter-clockwise right to left.
constexpr int rotation_pairs[][2] = {
    {MAP_NORTH, MAP_EAST},         {MAP_NORTHEAST, MAP_SOUTHEAST}, {MAP_EAST, MAP_SOUTH},
    {MAP_SOUTHEAST, MAP_SOUTHWEST}, {MAP_SOUTH, MAP_WEST},         {MAP_SOUTHWEST, MAP_NORTHWEST},
    {MAP_WEST, MAP_NORTH},         {MAP_NORTHWEST, MAP_NORTHEAST},
};

// Each pair is a quarter turn: north becomes east clockwise, and east becomes north the other way.
// An orientation outside the table, such as MAP_FLOAT, comes back unchanged.
int rotated_orientation(int orient, bool clockwise) {
    for (const auto& pair : rotation_pairs) {
        if (orient == pair[clockwise ? 0 : 1])
            return pair[clockwise ? 1 : 0];
    }
    return orient;
}

int swapped(int orient, int a, int b) { return orient == a ? b : orient == b ? a : orient; }

constexpr int dock_margin = 6;
constexpr int dock_limit = 74;
constexpr int float_margin = 17;

}  // namespace

map_def::map_def() { reset(); }

void map_def::reset() {
    orient = MAP_MINIVAULT;
    name.clear();
    tags.clear();
    place = level_id();
    depths.clear();
    prelude.clear();
    main.clear();
    validate.clear();
    veto.clear();
    defined_at = map_source_place();
    reset_contents();
}

void map_def::reset_contents() {
    items.clear();
    glyph_specs.clear();
    welcome_texts.clear();
    chance = 10;
    map.clear();
    mons.clear();
}

// The chunks get the whole path, but file_name keeps the base name, from which load_chunks builds
// the cache path.
void map_def::set_file(const std::string& path) {
    prelude.set_file(path);
    main.set_file(path);
    validate.set_file(path);
    veto.set_file(path);
    file_name = get_base_filename(path);
}

// The tag is searched with a blank on each side, so tags must itself begin and end with a blank,
// or its first and last tags would be missed. In " pan no_rotate " the tag "pan" is found, but
// "rotate" is not.
bool map_def::map_has_tag(const std::string& tag) const {
    return !tags.empty() && !tag.empty() && tags.find(" " + tag + " ") != std::string::npos;
}

bool map_def::map_has_tag_prefix(const std::string& prefix) const {
    return !tags.empty() && !prefix.empty() && tags.find(" " + prefix) != std::string::npos;
}

bool map_def::map_has_tag_suffix(const std::string& suffix) const {
    return !tags.empty() && !suffix.empty() && tags.find(suffix + " ") != std::string::npos;
}

void map_def::vmirror() {
    if (map_has_tag("no_vmirror"))
        return;
    map.vmirror();
    // The three swaps cover separate pairs, so at most one of them changes the value.
    orient = swapped(orient, MAP_NORTH, MAP_SOUTH);
    orient = swapped(orient, MAP_NORTHWEST, MAP_SOUTHWEST);
    orient = swapped(orient, MAP_NORTHEAST, MAP_SOUTHEAST);
}

void map_def::hmirror() {
    if (map_has_tag("no_hmirror"))
        return;
    map.hmirror();
    orient = swapped(orient, MAP_EAST, MAP_WEST);
    orient = swapped(orient, MAP_NORTHWEST, MAP_NORTHEAST);
    orient = swapped(orient, MAP_SOUTHWEST, MAP_SOUTHEAST);
}

void map_def::rotate(bool clockwise) {
    if (map_has_tag("no_rotate"))
        return;
    // Both sides are tested because a quarter turn exchanges width and height.
    if (map.width() > map_level_size || map.height() > map_level_size)
        return;
    map.rotate(clockwise);
    orient = rotated_orientation(orient, clockwise);
}

bool map_def::dock_size_ok(int orientation) const {
    if (orientation <= 0)
        return true;
    // The map must be long enough along the side it docks at: for north, 75 columns pass and 74 do
    // not. Corners have no minimum.
    if (orientation == MAP_NORTH || orientation == MAP_SOUTH)
        return map.width() > dock_limit;
    if (orientation == MAP_EAST || orientation == MAP_WEST)
        return map.height() > dock_limit;
    return true;
}

coord_def map_def::dock_cell(int orientation) const {
    const int w = map.width();
    const int h = map.height();
    // The far cells leave the same margin as the near ones: a map 20 rows high gets far_y = 112 -
    // 6 - 20 = 86, fills rows 86 to 105 and leaves 6 below.
    const int far_x = map_level_size - dock_margin - w;
    const int far_y = map_level_size - dock_margin - h;
    switch (orientation) {
    case MAP_NORTH: return coord_def((map_level_size - w) / 2, dock_margin);
    case MAP_SOUTH: return coord_def((map_level_size - w) / 2, far_y);
    case MAP_EAST: return coord_def(far_x, (map_level_size - h) / 2);
    case MAP_WEST: return coord_def(dock_margin, (map_level_size - h) / 2);
    case MAP_NORTHWEST: return coord_def(dock_margin, dock_margin);
    case MAP_NORTHEAST: return coord_def(far_x, dock_margin);
    case MAP_SOUTHWEST: return coord_def(dock_margin, far_y);
    case MAP_SOUTHEAST: return coord_def(far_x, far_y);
    default: return coord_def(-1, -1);
    }
}

coord_def map_def::aligned_float_cell() {
    constexpr int order[] = {MAP_NORTH,     MAP_SOUTH,     MAP_EAST,      MAP_WEST,
                             MAP_NORTHEAST, MAP_SOUTHEAST, MAP_NORTHWEST, MAP_SOUTHWEST};
    int eligible = 0;
    int choice = MAP_NONE;
    for (int orientation : order) {
        if (!map.edges_solid_for(orientation) || !dock_size_ok(orientation))
            continue;
        // The k-th eligible side replaces the choice with chance 1 in k, which makes them equally
        // likely: of three, the first survives with 1/2 * 2/3 = 1/3.
        if (one_chance_in(++eligible))
            choice = orientation;
    }
    return choice == MAP_NONE ? coord_def(-1, -1) : dock_cell(choice);
}

coord_def map_def::random_float_cell() const {
    const int w = map.width();
    const int h = map.height();
    const int widest = map_level_size - 2 * float_margin;
    // Above 78 cells (112 - 2 * 17) the fixed margin would leave an empty range, so the map is
    // nearly centred instead: w = 80 gives a margin of 15 and x from 15 to 17.
    const int margin_x = w > widest ? (map_level_size - w) / 2 - 1 : float_margin;
    const int margin_y = h > widest ? (map_level_size - h) / 2 - 1 : float_margin;
    // Separate statements fix the order of the draws; as constructor arguments they could be
    // evaluated in either order.
    const int y = random_range(margin_y, map_level_size - margin_y - h);
    const int x = random_range(margin_x, map_level_size - margin_x - w);
    return coord_def(x, y);
}

coord_def map_def::float_cell() {
    coord_def cell(-1, -1);
    if (coinflip())
        cell = aligned_float_cell();
    // Reached with -1 after a lost coinflip and also when no side was eligible.
    if (cell.x == -1)
        cell = random_float_cell();
    return cell;
}

std::string map_def::add_key_spec(const std::string& declaration_text, key_spec_kind kind) {
    declaration parts;
    const std::string error = split_declaration(declaration_text, parts);
    if (!error.empty())
        return error;
    const int glyph = static_cast<unsigned char>(parts.key[0]);
    // Made on first use, so feature, item and monster declarations for one glyph gather in one
    // spec. The entry stays even when the set call reports an error.
    glyph_spec& spec = glyph_specs[glyph];
    spec.key_glyph = glyph;
    const bool fix = parts.separator == ':';
    switch (kind) {
    case KEY_FEATURE: return spec.set_feat(parts.argument, fix);
    case KEY_ITEM: return spec.set_item(parts.argument, fix);
    case KEY_MONSTER: return spec.set_mons(parts.argument, fix);
    }
    return "";
}

// Looks up without creating an entry. The pointer stays good while other glyphs are added, but not
// past reset_contents.
glyph_spec* map_def::glyph_spec_for(int glyph) {
    const auto found = glyph_specs.find(glyph);
    return found == glyph_specs.end() ? nullptr : &found->second;
}

int map_def::map_feature_finder::operator()(const coord_def& c) const { return glyph_to_feature(&map, c, -1); }

map_index_entry map_def::index_entry() const {
    map_index_entry entry;
    entry.name = name;
    entry.defined_file = defined_at.file;
    entry.defined_line = defined_at.line;
    entry.orient = orient;
    entry.chance = chance;
    entry.cache_position = cache_position;
    entry.tags = tags;
    entry.place = place;
    entry.depths = depths;
    entry.prelude = prelude;
    return entry;
}

// file_name is not part of the entry and must be set separately before load_chunks needs it.
void map_def::set_from_index(const map_index_entry& entry) {
    name = entry.name;
    defined_at = {entry.defined_file, entry.defined_line};
    orient = entry.orient;
    chance = entry.chance;
    cache_position = entry.cache_position;
    tags = entry.tags;
    place = entry.place;
    depths = entry.depths;
    prelude = entry.prelude;
    lua_pending = true;
}

void map_def::set_from_index(map_index_entry&& entry) {
    name = std::move(entry.name);
    defined_at = {std::move(entry.defined_file), entry.defined_line};
    orient = entry.orient;
    chance = entry.chance;
    cache_position = entry.cache_position;
    tags = std::move(entry.tags);
    place = entry.place;
    depths = std::move(entry.depths);
    prelude = std::move(entry.prelude);
    lua_pending = true;
}
