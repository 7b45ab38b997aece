// Map markers pinned to cells of the current level, and the level's store that owns them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/hex_geometry.h"

enum map_marker_type : int {
    MAT_FEATURE = 0,
    MAT_LUA_MARKER = 1,
    MAT_CORRUPTION_NEXUS = 2,
    MAT_WIZ_PROPS = 3,
    NUM_MAP_MARKER_TYPES = 4,
    // In the store's lookups: any type.
    MAT_ANY = 5,
};

// The abstract marker; copied only through clone.
// TODO: write, read, read_marker and parse_marker (need the save cursor), and the concrete
// marker classes.
class map_marker {
public:
    map_marker(int type, const coord_def& pos_) : pos(pos_), type_(type) {}
    virtual ~map_marker() = default;

    int type() const { return type_; }

    // A new marker of the same class and contents; the caller owns it.
    virtual map_marker* clone() const = 0;
    virtual void activate(bool verbose) { (void)verbose; }
    virtual std::string describe() const = 0;
    // Replaces the normal description of the cell's feature; empty for none.
    virtual std::string feature_description() const { return ""; }
    // Empty when there is no such property.
    virtual std::string property(const std::string& key) const {
        (void)key;
        return "";
    }

    // A new marker from its text, by the first marker parser that accepts it; null when
    // none does. A parser may throw its error text as a std::string.
    static map_marker* parse_marker(const std::string& text, const std::string& context);

    coord_def pos;

protected:
    // Only a concrete class copies, inside its clone.
    map_marker(const map_marker&) = default;
    map_marker& operator=(const map_marker&) = default;

private:
    int type_;
};

// Owns every marker of the current level, ordered by cell (x, then y) and, within a cell,
// by the order of adding. Copies hold clones.
// TODO: remove, remove_markers_at, find, find_first, get_all, property_at, move,
// activate_all, write and read.
class map_markers {
public:
    map_markers() = default;
    map_markers(const map_markers& other);
    map_markers& operator=(const map_markers& other);
    ~map_markers();

    // Files the marker under its pos, after those already there; the store takes ownership.
    void add(map_marker* marker);
    // Every marker at pos, in the order of adding; the store keeps ownership.
    std::vector<map_marker*> get_markers_at(const coord_def& pos) const;
    // Deletes every marker.
    void clear();
    int size() const { return static_cast<int>(markers_.size()); }

private:
    void add_clones_of(const map_markers& other);

    // A multimap keeps equal keys in the order of insertion.
    std::multimap<coord_def, map_marker*> markers_;
};
