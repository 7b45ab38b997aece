// The level's store of map markers.
#include "leveldesign/map_markers.h"

#include <memory>

map_marker* map_marker::parse_marker(const std::string& text, const std::string& context) {
    // TODO: the feature and Lua marker parsers; until they exist no text makes a marker.
    (void)text;
    (void)context;
    return nullptr;
}

map_markers::map_markers(const map_markers& other) { add_clones_of(other); }

map_markers& map_markers::operator=(const map_markers& other) {
    if (this != &other) {
        clear();
        add_clones_of(other);
    }
    return *this;
}

map_markers::~map_markers() { clear(); }

void map_markers::add(map_marker* marker) { markers_.emplace(marker->pos, marker); }

std::vector<map_marker*> map_markers::get_markers_at(const coord_def& pos) const {
    std::vector<map_marker*> found;
    const auto [first, last] = markers_.equal_range(pos);
    for (auto it = first; it != last; ++it)
        found.push_back(it->second);
    return found;
}

void map_markers::clear() {
    for (auto& entry : markers_)
        delete entry.second;
    markers_.clear();
}

void map_markers::add_clones_of(const map_markers& other) {
    // Walking the source in order and appending keeps every cell's order of adding.
    for (const auto& entry : other.markers_) {
        std::unique_ptr<map_marker> copy(entry.second->clone());
        markers_.emplace_hint(markers_.end(), copy->pos, copy.get());
        copy.release();
    }
}
