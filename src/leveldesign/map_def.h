// One map of a level-design file: its name, tags, place, depths, orientation and weight,
// its glyph rows with their transforms, item, monster and keyed specs, and its Lua code.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/hex_geometry.h"
#include "core/place.h"
#include "leveldesign/dlua_chunk.h"
#include "leveldesign/glyph_spec.h"
#include "leveldesign/item_spec.h"
#include "leveldesign/level_range.h"
#include "leveldesign/map_index_entry.h"
#include "leveldesign/map_lines.h"
#include "leveldesign/monster_spec.h"

// Where a map's "NAME:" line stands.
struct map_source_place {
    std::string file;
    int line = 0;
};

// The kinds of keyed spec.
enum key_spec_kind : int { KEY_FEATURE, KEY_ITEM, KEY_MONSTER };

// Level arrays are this many cells each way.
inline constexpr int map_level_size = 112;

class map_def {
public:
    map_def();
    // Member by member; the rows are copied without transforms, markers or overlay.
    map_def(const map_def&) = default;
    map_def& operator=(const map_def&) = default;

    // Everything but lua_pending, cache_position, file_name and source_map.
    void reset();
    // The map's contents: specs, welcome texts, rows and transforms; chance back to 10.
    void reset_contents();
    void set_file(const std::string& path);
    void add_depth(const level_range& range) { depths.push_back(range); }
    template <typename It>
    void add_depths(It first, It last) {
        depths.insert(depths.end(), first, last);
    }

    bool map_has_tag(const std::string& tag) const;
    bool map_has_tag_prefix(const std::string& prefix) const;
    bool map_has_tag_suffix(const std::string& suffix) const;

    bool is_minivault() const { return orient == MAP_MINIVAULT; }
    bool has_depths() const { return !depths.empty(); }
    bool usable_in(const level_id& place) const { return level_ranges_allow(depths, place); }
    coord_def find_first_glyph(int glyph) const { return map.find_first_glyph(glyph); }
    void pad_rows() { map.pad_rows(); }
    void fixup() { pad_rows(); }

    void vmirror();
    void hmirror();
    // Refused silently for a map wider or taller than the level.
    void rotate(bool clockwise);

    bool dock_size_ok(int orientation) const;
    coord_def dock_cell(int orientation) const;
    // Draws one_chance_in per eligible side; (-1, -1) when no side is eligible.
    coord_def aligned_float_cell();
    // Draws y first, then x.
    coord_def random_float_cell() const;
    // A coinflip, then the aligned or the random cell.
    coord_def float_cell();

    // The keyed spec's error text, empty on success.
    std::string add_key_spec(const std::string& declaration_text, key_spec_kind kind);
    // Null when the glyph has no keyed spec.
    glyph_spec* glyph_spec_for(int glyph);

    // Runs the prelude and, with run_main, the main chunk; the error text, empty on success.
    std::string run_map_lua(bool run_main);
    bool run_bool_chunk(dlua_chunk& chunk, bool fallback, bool fatal);
    bool passes_validate_chunk(bool fatal);
    bool passes_veto_chunk();
    std::string run_transforms();
    std::string locate_chunk_errors(const std::string& text) const;
    // The empty text when the map is acceptable, else the reason.
    std::string validate_definition();
    // The size limits of its orientation and the need for rows: the reason, or empty. A map
    // whose Lua ran again for a placement is checked again before it is placed.
    std::string size_limits_error() const;

    // The description cache record; a record of another map ends the game (out of sync).
    void write_chunk_record(std::FILE* file);
    void read_chunk_record(std::FILE* file);
    // Reads the four chunks from the cache when lua_pending is set.
    void load_chunks();

    // The index entry's fields, and back.
    map_index_entry index_entry() const;
    void set_from_index(const map_index_entry& entry);
    void set_from_index(map_index_entry&& entry);

    // The feature that the map's glyph at a cell stands for, for the flood search over the
    // map; a keyed glyph may draw. A blank is not a feature (281).
    struct map_feature_finder {
        map_def& map;
        int operator()(const coord_def& c) const;
    };

    struct map_bounds_check {
        const map_def& map;
        bool operator()(const coord_def& c) const {
            return c.x >= 0 && c.x < map.map.width() && c.y >= 0 && c.y < map.map.height();
        }
    };

    std::string name;
    std::string tags;
    level_id place;
    std::vector<level_range> depths;
    int orient = MAP_MINIVAULT;
    int chance = 10;
    std::vector<std::string> welcome_texts;
    map_lines map;
    map_monster_list mons;
    map_item_list items;
    std::map<int, glyph_spec> glyph_specs;
    dlua_chunk prelude{"dlprelude"};
    dlua_chunk main{"dlmain"};
    dlua_chunk validate{"dlvalidate"};
    dlua_chunk veto{"dlveto"};
    map_source_place defined_at;
    const map_def* source_map = nullptr;
    bool lua_pending = false;
    int cache_position = 0;
    std::string file_name;
};

// The mark that heads a description record and the description file.
inline constexpr int description_record_mark = 1007;
