// The level's store of map markers, and the making of markers from saves and texts.
#include "world/map_markers.h"

#include <array>
#include <utility>

#include "core/string_util.h"
#include "leveldesign/map_lua_marker.h"
#include "leveldesign/plain_map_markers.h"
#include "save/tag_marshall.h"

namespace {

// Builds markers from save data or from text and keeps them in a multimap of owning raw pointers
// keyed by cell. Function tables pick the class: read_marker takes the type from the stream and
// hands over to read_new, which default-constructs the marker and lets it read the remainder,
// while parse_marker tries the text parsers in turn. A stored marker's pos must stay equal to its
// key, since remove looks the marker up through pos.
template <typename Marker>
std::unique_ptr<map_marker> read_new(tag_cursor& cursor) {
    auto marker = std::make_unique<Marker>();
    marker->read(cursor);
    return marker;
}

using marker_reader = std::unique_ptr<map_marker> (*)(tag_cursor&);
using marker_parser = std::unique_ptr<map_marker> (*)(const std::string&, std::string&);

// Indexed by marker type.
constexpr std::array<marker_reader, NUM_MAP_MARKER_TYPES> marker_readers{
    read_new<map_feature_marker>, read_new<map_lua_marker>, read_new<map_corruption_marker>,
    read_new<map_wiz_props_marker>};
// The null entries are types that cannot be made from text; parse_marker skips them. Table order
// is also the order in which the parsers are tried.
constexpr std::array<marker_parser, NUM_MAP_MARKER_TYPES> marker_parsers{
    map_feature_marker::parse, map_lua_marker::parse, nullptr, nullptr};

bool type_matches(const map_marker* marker, int type) {
    return type == MAT_ANY || marker->type() == type;
}

}  // namespace

// Writes one short more than read takes back, because read_marker consumes the type before it can
// choose the class.
void map_marker::write(tag_cursor& cursor) const {
    marshall_short(cursor, type_);
    marshall_coord(cursor, pos);
}

void map_marker::read(tag_cursor& cursor) { pos = unmarshall_coord(cursor); }

std::unique_ptr<map_marker> map_marker::read_marker(tag_cursor& cursor) {
    const int type = unmarshall_short(cursor);
    // The range test comes first because the type is read from the save data and indexes the
    // table: 4 or -1 ends here, 2 goes on to read_new<map_corruption_marker>.
    if (type < 0 || type >= NUM_MAP_MARKER_TYPES || !marker_readers[type])
        return nullptr;
    return marker_readers[type](cursor);
}

std::unique_ptr<map_marker> map_marker::parse_marker(const std::string& text,
                                                     std::string& error) {
    error.clear();
    for (const marker_parser parser : marker_parsers) {
        if (!parser)
            continue;
        auto marker = parser(text, error);
        // An error text also ends the search, so a later parser does not get a text that an
        // earlier one claimed but could not turn into a marker.
        if (marker || !error.empty())
            return marker;
    }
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

// The key is a copy of pos taken now. Changing pos afterwards does not refile the entry; move does
// both.
void map_markers::add(map_marker* marker) { markers_.emplace(marker->pos, marker); }

// Searches only the cell given by marker->pos and compares addresses; a marker not filed there is
// neither erased nor deleted.
void map_markers::remove(map_marker* marker) {
    const auto [first, last] = markers_.equal_range(marker->pos);
    for (auto it = first; it != last; ++it)
        if (it->second == marker) {
            markers_.erase(it);
            delete marker;
            return;
        }
}

void map_markers::remove_markers_at(const coord_def& pos, int type) {
    // last stays valid throughout, since erasing from a multimap invalidates only the erased
    // iterator; the result of erase continues the walk.
    auto [it, last] = markers_.equal_range(pos);
    while (it != last) {
        if (type_matches(it->second, type)) {
            delete it->second;
            it = markers_.erase(it);
        } else {
            ++it;
        }
    }
}

map_marker* map_markers::find(const coord_def& pos, int type) const {
    const auto [first, last] = markers_.equal_range(pos);
    for (auto it = first; it != last; ++it)
        if (type_matches(it->second, type))
            return it->second;
    return nullptr;
}

map_marker* map_markers::find_first(int type) const {
    for (const auto& entry : markers_)
        if (type_matches(entry.second, type))
            return entry.second;
    return nullptr;
}

std::vector<map_marker*> map_markers::get_markers_at(const coord_def& pos) const {
    std::vector<map_marker*> found;
    const auto [first, last] = markers_.equal_range(pos);
    for (auto it = first; it != last; ++it)
        found.push_back(it->second);
    return found;
}

std::vector<map_marker*> map_markers::get_all(int type) const {
    std::vector<map_marker*> found;
    for (const auto& entry : markers_)
        if (type_matches(entry.second, type))
            found.push_back(entry.second);
    return found;
}

std::string map_markers::property_at(const coord_def& pos, const std::string& key) const {
    for (const map_marker* marker : get_markers_at(pos)) {
        std::string value = marker->property(key);
        if (!value.empty())
            return value;
    }
    return "";
}

void map_markers::move(const coord_def& from, const coord_def& to) {
    const std::vector<map_marker*> moving = get_markers_at(from);
    // Drops the entries without deleting the markers, whose pointers are still in moving. It has
    // to come before add: when from equals to, the same markers are then refiled once, in
    // unchanged order.
    markers_.erase(from);
    for (map_marker* marker : moving) {
        marker->pos = to;
        add(marker);
    }
}

void map_markers::activate_all(bool verbose) {
    // Lua run by an activation may add or delete markers: walk a list taken first, and
    // touch a listed marker only while the store still holds it (found by pointer, never
    // read through a pointer that may be dead).
    std::vector<std::pair<coord_def, map_marker*>> listed(markers_.begin(), markers_.end());
    for (const auto& [pos, marker] : listed)
        if (holds(pos, marker))
            marker->activate(verbose);
}

bool map_markers::holds(const coord_def& pos, const map_marker* marker) const {
    const auto [first, last] = markers_.equal_range(pos);
    for (auto it = first; it != last; ++it)
        if (it->second == marker)
            return true;
    return false;
}

void map_markers::clear() {
    for (auto& entry : markers_)
        delete entry.second;
    markers_.clear();
}

void map_markers::write(tag_cursor& cursor) const {
    // Checked before anything is written, so a refused store leaves no partial section; 32767
    // markers still fit, 32768 do not.
    if (size() > max_markers)
        throw save_format_error(
            format_to_string("too many map markers to save: %d", size()));
    marshall_short(cursor, size());
    for (const auto& entry : markers_)
        entry.second->write(cursor);
}

void map_markers::read(tag_cursor& cursor) {
    clear();
    // Markers are collected in a local store, so an exception midway deletes those already read
    // through its destructor while markers_ stays empty.
    map_markers loaded;
    const int count = unmarshall_short(cursor);
    for (int i = 0; i < count; ++i) {
        const int record_start = cursor.position;
        std::unique_ptr<map_marker> marker = map_marker::read_marker(cursor);
        // Without a reader the length of the record is unknown, and so is the rest.
        if (!marker) {
            // Goes back over the type so that the message below can read it again for its last
            // argument.
            cursor.position = record_start;
            throw save_format_error(format_to_string(
                "map marker %d of %d has a type that cannot be read (%d)", i + 1, count,
                unmarshall_short(cursor)));
        }
        loaded.add(marker.release());
    }
    // markers_ is empty here, so loaded takes over an empty map and its destructor deletes
    // nothing.
    std::swap(markers_, loaded.markers_);
}

void map_markers::add_clones_of(const map_markers& other) {
    // Walking the source in order and appending keeps every cell's order of adding.
    for (const auto& entry : other.markers_) {
        // The unique_ptr owns the clone until the insertion has succeeded; releasing it earlier
        // would leak the clone if emplace_hint threw.
        std::unique_ptr<map_marker> copy(entry.second->clone());
        markers_.emplace_hint(markers_.end(), copy->pos, copy.get());
        copy.release();
    }
}
