// The markers that only hold data: a remembered feature, a corruption seed, a property table.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "names/dungeon_feature.h"
#include "world/map_markers.h"

// The feature a cell had, or is to regain.
class map_feature_marker : public map_marker {
public:
    map_feature_marker(const coord_def& pos_ = coord_def(), dungeon_feature_type feature_ = {})
        : map_marker(MAT_FEATURE, pos_), feature(feature_) {}

    map_marker* clone() const override { return new map_feature_marker(*this); }
    void write(tag_cursor& cursor) const override;
    // A feature outside 0 to 210 fails with save_format_error.
    void read(tag_cursor& cursor) override;
    // "feature (<name>)"
    std::string describe() const override;

    // The "feat:" text form; nullptr with an empty error for another text.
    static std::unique_ptr<map_marker> parse(const std::string& text, std::string& error);

    dungeon_feature_type feature;
};

// The seed of a god's corruption spreading over the level.
class map_corruption_marker : public map_marker {
public:
    map_corruption_marker(const coord_def& pos_ = coord_def(), int strength_ = 0)
        : map_marker(MAT_CORRUPTION_NEXUS, pos_), strength(strength_) {}

    map_marker* clone() const override { return new map_corruption_marker(*this); }
    void write(tag_cursor& cursor) const override;
    void read(tag_cursor& cursor) override;
    // "Lugonu corrupt (<strength>)"
    std::string describe() const override;

    // The power still to come; the marker is spent at 0 or less.
    int strength;
    // Kept, saved and copied; nothing reads it.
    int extra = 0;
};

// Named text properties; made only by the save reader.
class map_wiz_props_marker : public map_marker {
public:
    explicit map_wiz_props_marker(const coord_def& pos_ = coord_def())
        : map_marker(MAT_WIZ_PROPS, pos_) {}

    map_marker* clone() const override { return new map_wiz_props_marker(*this); }
    // Properties in key order, each key and value a short length and its bytes.
    void write(tag_cursor& cursor) const override;
    // Each string keeps at most 999 bytes; a count below 1 means none.
    void read(tag_cursor& cursor) override;
    // "wizard props: " and the "desc" property.
    std::string describe() const override;
    std::string feature_description() const override;
    std::string property(const std::string& key) const override;

    // The value stored before (empty when the key was absent).
    std::string set_property(const std::string& key, const std::string& value);
    // There is no text form: always fails with its error text and makes nothing.
    static std::unique_ptr<map_marker> parse(const std::string& text, std::string& error);

    std::map<std::string, std::string> properties;
};
