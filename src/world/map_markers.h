// Map markers pinned to cells of the current level, and the level's store that owns them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/hex_geometry.h"

struct tag_cursor;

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
class map_marker {
public:
    map_marker(int type, const coord_def& pos_) : pos(pos_), type_(type) {}
    virtual ~map_marker() = default;

    int type() const { return type_; }

    // A new marker of the same class and contents; the caller owns it.
    virtual map_marker* clone() const = 0;
    virtual void activate(bool verbose) { (void)verbose; }
    // The type as a short, then pos; each class then writes its own data.
    virtual void write(tag_cursor& cursor) const;
    // pos only: the type was read by read_marker, which chose the class.
    virtual void read(tag_cursor& cursor);
    virtual std::string describe() const = 0;
    // Replaces the normal description of the cell's feature; empty for none.
    virtual std::string feature_description() const { return ""; }
    // Empty when there is no such property.
    virtual std::string property(const std::string& key) const {
        (void)key;
        return "";
    }

    // The type (a short) and the marker of that class; nullptr for a type without a reader,
    // after which nothing more is read.
    static std::unique_ptr<map_marker> read_marker(tag_cursor& cursor);
    // The first marker that a text parser makes of the text ("feat:", then "lua:"), at (0, 0).
    // nullptr with an empty error when no parser knows the text; nullptr with the parser's
    // error text when one knows the prefix but cannot make a marker.
    static std::unique_ptr<map_marker> parse_marker(const std::string& text, std::string& error);

    coord_def pos;

protected:
    // Only a concrete class copies, inside its clone.
    map_marker(const map_marker&) = default;
    map_marker& operator=(const map_marker&) = default;

private:
    int type_;
};

// Owns every marker of the current level, ordered by cell (x, then y) and, within a cell,
// by the order of adding. Copies hold clones. A type argument of MAT_ANY matches every type.
class map_markers {
public:
    // The count of the save section is a signed short.
    static constexpr int max_markers = 32767;

    map_markers() = default;
    map_markers(const map_markers& other);
    map_markers& operator=(const map_markers& other);
    ~map_markers();

    // Files the marker under its pos, after those already there; the store takes ownership.
    void add(map_marker* marker);
    // Deletes a marker that the store holds; the pointer is dead afterwards.
    void remove(map_marker* marker);
    // Deletes the markers at pos of the type; the others there keep their order.
    void remove_markers_at(const coord_def& pos, int type);
    // The first marker at pos of the type, or nullptr; the store keeps ownership.
    map_marker* find(const coord_def& pos, int type) const;
    // The first marker of the type in store order, or nullptr.
    map_marker* find_first(int type) const;
    // Every marker at pos, in the order of adding; the store keeps ownership.
    std::vector<map_marker*> get_markers_at(const coord_def& pos) const;
    // Every marker of the type, in store order.
    std::vector<map_marker*> get_all(int type) const;
    // The first non-empty answer of the markers at pos; empty when none answers.
    std::string property_at(const coord_def& pos, const std::string& key) const;
    // Every marker at from goes to to, in its order, after the markers already there.
    void move(const coord_def& from, const coord_def& to);
    // Activates every marker in store order. Markers that an activation removes are skipped;
    // those it adds are not activated in this walk.
    void activate_all(bool verbose);
    // Deletes every marker.
    void clear();
    int size() const { return static_cast<int>(markers_.size()); }

    // The marker section of the level's save data: a short count, then each marker.
    // More than max_markers markers fail with save_format_error.
    void write(tag_cursor& cursor) const;
    // Replaces the content with the section read. A record of a type without a reader, or
    // data that ends early, fails with save_format_error and leaves the store empty.
    void read(tag_cursor& cursor);

private:
    void add_clones_of(const map_markers& other);
    bool holds(const coord_def& pos, const map_marker* marker) const;

    // A multimap keeps equal keys in the order of insertion.
    std::multimap<coord_def, map_marker*> markers_;
};
