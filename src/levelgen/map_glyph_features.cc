/*
 * Turns one map glyph into a terrain feature number and changes nothing on the level. A glyph is
 * looked up among the map's keyed specs first, and one without a spec falls through to a fixed
 * table. A spec that names another glyph comes back in with no map, so keyed glyphs cannot lead to
 * each other in a loop. Blank cells leave early with no_glyph_feature.
 */
#include "levelgen/map_glyph_features.h"

#include <array>

#include "names/feature_names.h"
#include "leveldesign/map_def.h"
#include "levelgen/level_passes.h"

namespace {

struct glyph_feature {
    char glyph;
    dungeon_feature_type feature;
};

// The glyphs that stand for terrain; 'B' and 'C' are altars, chosen in code.
constexpr std::array<glyph_feature, 28> plain_glyphs{{
    {'x', feat::rock_wall},           {'X', feat::permarock_wall},
    {'c', feat::stone_wall},          {'v', feat::metal_wall},
    {'b', feat::green_crystal_wall},  {'a', feat::wax_wall},
    {'+', feat::closed_door},         {'=', feat::secret_door},
    {'w', feat::deep_water},          {'W', feat::shallow_water},
    {'l', feat::lava},                {'F', feat::silver_statue},
    {'G', feat::silver_statue},       {'T', feat::blue_fountain},
    {'U', feat::sparkling_fountain},  {'V', feat::permadry_fountain},
    {'{', feat::stone_stairs_up_i},   {'(', feat::stone_stairs_up_ii},
    {'[', feat::stone_stairs_up_iii}, {'}', feat::stone_stairs_down_i},
    {')', feat::stone_stairs_down_ii}, {']', feat::stone_stairs_down_iii},
    {'<', feat::rock_stairs_up},      {'>', feat::rock_stairs_down},
    {'A', feat::stone_arch},          {'I', feat::orcish_idol},
    {'\0', feat::rock_wall},          {'B', feat::altar_zin},
}};

int keyed_glyph_feature(const coord_def& cell, const feature_choice& choice) {
    if (choice.feature >= 0)
        return choice.feature;
    // The null map forces the plain meaning, even when the map keys the named glyph as well.
    if (choice.glyph >= 0)
        return glyph_to_feature(nullptr, cell, choice.glyph);
    if (choice.shop >= 0)
        return feat::enter_shop;
    if (choice.trap >= 0)
        return feat::undiscovered_trap;
    return feat::floor;
}

}  // namespace

int plain_glyph_feature(int glyph) {
    if (glyph == 'C')
        return random_altar_feature();
    for (const glyph_feature& row : plain_glyphs)
        if (row.glyph == glyph)
            return row.feature;
    return feat::floor;
}

int glyph_to_feature(map_def* map, const coord_def& cell, int glyph) {
    // With no map there is no cell to read, so -1 becomes a blank. The cast keeps a glyph byte
    // above 127 from turning negative.
    if (glyph == -1)
        glyph = map ? static_cast<unsigned char>(map->map.glyph_at(cell)) : ' ';
    if (glyph == ' ')
        return no_glyph_feature;
    if (map)
        if (glyph_spec* spec = map->glyph_spec_for(glyph))
            return keyed_glyph_feature(cell, spec->get_feat());
    return plain_glyph_feature(glyph);
}
