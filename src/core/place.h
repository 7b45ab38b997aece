// Level identity: level types, level ids and positions, packed places and the texts of places.
#pragma once

#include <cstdint>
#include <string>

#include "core/branch.h"
#include "core/hex_geometry.h"

enum level_type : int {
    LEVEL_DUNGEON = 0,
    LEVEL_LABYRINTH = 1,
    LEVEL_ABYSS = 2,
    LEVEL_PANDEMONIUM = 3,
    LEVEL_PORTAL_VAULT = 4,
};

// A place in 16 bits: branch in the high byte and depth in the low byte, or for a special
// level the level type in the high byte and 255 in the low byte.
using packed_place = std::uint16_t;

struct level_id {
    int branch = BRANCH_DUNGEON;  // NUM_BRANCHES (23) for no branch
    int depth = -1;               // depth in the branch; -1 none
    int level_type = LEVEL_DUNGEON;

    level_id() = default;
    // A special level type lies in no branch and has no depth.
    level_id(int branch_, int depth_, int type)
        : branch(type != LEVEL_DUNGEON ? NUM_BRANCHES : branch_),
          depth(type != LEVEL_DUNGEON ? -1 : depth_),
          level_type(type) {}
    // Keeps branch 0, unlike the three-value form.
    explicit level_id(int type) : level_type(type) {}

    // A special level, or an ordinary one with a branch and a depth.
    bool is_valid() const {
        return level_type != LEVEL_DUNGEON || (branch != NUM_BRANCHES && depth != -1);
    }

    // These two live with travel (travel/level_identity.cc).
    packed_place packed() const;
    // place_name of the packed place.
    std::string describe(bool long_name, bool with_number) const;
};

// Orders level ids as map keys: by level type, then an ordinary level by branch and depth;
// each special level type is one key, whatever branch and depth it carries.
struct level_id_order {
    bool operator()(const level_id& a, const level_id& b) const {
        if (a.level_type != b.level_type)
            return a.level_type < b.level_type;
        if (a.level_type != LEVEL_DUNGEON)
            return false;
        return a.branch != b.branch ? a.branch < b.branch : a.depth < b.depth;
    }
};

struct level_pos {
    level_id id;
    coord_def pos{-1, -1};  // (-1, -1) none

    level_pos() = default;
    explicit level_pos(const level_id& id_) : id(id_) {}
    level_pos(const level_id& id_, const coord_def& pos_) : id(id_), pos(pos_) {}

    // A depth of 0 or more and a cell.
    bool is_valid() const { return id.depth >= 0 && pos.x != -1 && pos.y != -1; }
    // No level (branch 0, depth -1) and no cell.
    void clear() { *this = level_pos(); }
};

constexpr bool is_labyrinth_or_portal_level(int type) {
    return type == LEVEL_LABYRINTH || type == LEVEL_PORTAL_VAULT;
}
constexpr bool is_abyss_or_pandemonium_level(int type) {
    return type == LEVEL_ABYSS || type == LEVEL_PANDEMONIUM;
}
constexpr bool is_dungeon_or_pandemonium_level(int type) {
    return type == LEVEL_DUNGEON || type == LEVEL_PANDEMONIUM;
}
constexpr bool level_type_allows_stashes(int type) {
    return type != LEVEL_ABYSS && type != LEVEL_LABYRINTH;
}

packed_place pack_place(int branch, int depth, int type);
// -1 for a special level.
int place_branch(packed_place place);
int place_depth(packed_place place);
// The player's place.
packed_place current_packed_place();
packed_place current_packed_place(const player_whereabouts& player);

// A place whose branch has no row or no name in the table reads as the unknown special level.
std::string place_name(packed_place place, bool long_form, bool with_number);
// The long form with number behind "on " or "in ": "on level 3 of the Orcish Mines".
std::string prep_place_name(packed_place place);
std::string current_prep_place_name();
std::string short_place_name(packed_place place);
std::string short_level_name(const level_id& id);
