// The feature, corruption and wizard-property markers.
#include "leveldesign/plain_map_markers.h"

#include "core/string_util.h"
#include "names/feature_names.h"
#include "save/tag_marshall.h"

namespace {

// Saves, restores and describes the data of three marker kinds, each after the common part that
// map_marker::write and map_marker::read handle. The stream carries bare values, so each read must
// take them in the order and width its write used; a change to one needs the same change to the
// other. Of the three, only the feature marker can be made from text. The property table is
// refilled through set_property and described by its "desc" entry.
constexpr char feature_prefix[] = "feat:";
// unmarshall_string keeps one byte less than its limit.
constexpr int property_read_limit = 1000;

}  // namespace

void map_feature_marker::write(tag_cursor& cursor) const {
    map_marker::write(cursor);
    marshall_short(cursor, feature);
}

void map_feature_marker::read(tag_cursor& cursor) {
    map_marker::read(cursor);
    const int f = unmarshall_short(cursor);
    // The check comes before the cast and the store, so an out-of-range number never reaches
    // feature.
    if (f < 0 || f >= NUM_FEATURES)
        throw save_format_error(format_to_string("feature marker with unknown feature %d", f));
    feature = dungeon_feature_type{f};
}

std::string map_feature_marker::describe() const {
    const char* name = feature_name_of(feature);
    return format_to_string("feature (%s)", name ? name : "");
}

std::unique_ptr<map_marker> map_feature_marker::parse(const std::string& text,
                                                      std::string& error) {
    // Other text leaves error untouched, which tells "not this kind of marker" from a bad feature
    // name.
    if (text.rfind(feature_prefix, 0) != 0)
        return nullptr;
    // sizeof counts the closing null, so 6 - 1 skips the five characters of the prefix: "feat:
    // floor" leaves " floor", trimmed to "floor".
    const std::string name = trimmed_string(text.substr(sizeof feature_prefix - 1));
    const int f = feature_number_of(name);
    // Number 0 means an unknown name here, so feature 0 cannot be asked for by text.
    if (f == 0) {
        error = format_to_string("Bad feature marker: %s (unknown feature '%s')", text.c_str(),
                                 name.c_str());
        return nullptr;
    }
    return std::make_unique<map_feature_marker>(coord_def(), dungeon_feature_type{f});
}

void map_corruption_marker::write(tag_cursor& cursor) const {
    map_marker::write(cursor);
    marshall_short(cursor, strength);
    marshall_short(cursor, extra);
}

void map_corruption_marker::read(tag_cursor& cursor) {
    map_marker::read(cursor);
    strength = unmarshall_short(cursor);
    extra = unmarshall_short(cursor);
}

std::string map_corruption_marker::describe() const {
    return format_to_string("Lugonu corrupt (%d)", strength);
}

void map_wiz_props_marker::write(tag_cursor& cursor) const {
    map_marker::write(cursor);
    marshall_short(cursor, static_cast<int>(properties.size()));
    for (const auto& [key, value] : properties) {
        marshall_string(cursor, key);
        marshall_string(cursor, value);
    }
}

void map_wiz_props_marker::read(tag_cursor& cursor) {
    map_marker::read(cursor);
    const int count = unmarshall_short(cursor);
    for (int i = 0; i < count; ++i) {
        // The key is read in a statement of its own because the evaluation order of call arguments
        // is not fixed. Should a key repeat, the later value stays.
        const std::string key = unmarshall_string(cursor, property_read_limit);
        set_property(key, unmarshall_string(cursor, property_read_limit));
    }
}

std::string map_wiz_props_marker::describe() const {
    return "wizard props: " + feature_description();
}

std::string map_wiz_props_marker::feature_description() const { return property("desc"); }

std::string map_wiz_props_marker::property(const std::string& key) const {
    const auto it = properties.find(key);
    return it == properties.end() ? "" : it->second;
}

std::string map_wiz_props_marker::set_property(const std::string& key, const std::string& value) {
    // Indexing adds an empty entry for a new key, so an empty result does not tell an absent key
    // from one stored empty.
    std::string& slot = properties[key];
    std::string old = std::move(slot);
    slot = value;
    return old;
}

std::unique_ptr<map_marker> map_wiz_props_marker::parse(const std::string& /*text*/,
                                                        std::string& error) {
    error = "map_wiz_props_marker::parse() not implemented";
    return nullptr;
}
