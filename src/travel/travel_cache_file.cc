/*
 * Saves and loads the travel cache as a binary stream: two version bytes, the number of ordinary
 * levels, a block for each, then the waypoints. Reader and writer must agree field by field, as
 * nothing in the stream marks where a field starts. Bad counts, cells and levels in the records
 * raise save_format_error, while a bad exclusion or waypoint is merely dropped. Each level is
 * stored once its block is complete, so levels read before an error remain.
 */
#include "travel/travel_cache_file.h"

#include <string>

#include "save/file_marshall.h"
#include "travel/travel_cache.h"

namespace {

// Counts are saved as signed shorts, so 32767 is the largest that can be read back; a bigger one
// stops the save.
int short_count(std::size_t count) {
    if (count > 32767)
        throw save_format_error("tc file count too large: " + std::to_string(count));
    return static_cast<int>(count);
}

void write_stair(const stair_info& stair, std::FILE* file) {
    file_write_coord(file, stair.position);
    file_write_short(file, stair.feature);
    write_level_pos(stair.destination, file);
    file_write_byte(file, stair.guessed ? 1 : 0);
    file_write_byte(file, stair.kind);
}

void write_level_block(const level_travel_info& record, std::FILE* file) {
    write_level_id(record.id, file);
    const std::size_t n = record.stairs.size();
    file_write_short(file, short_count(n));
    for (const stair_info& stair : record.stairs)
        write_stair(stair, file);
    // The reader works out the number of distances from the stair count, so exactly n * n must be
    // written: 9 for 3 stairs. Entries the matrix lacks go out as -1, no route.
    for (std::size_t i = 0; i < n * n; ++i)
        file_write_short(file, i < record.stair_distances.size() ? record.stair_distances[i] : -1);
    file_write_short(file, short_count(record.exclusions.size()));
    for (const travel_exclusion& e : record.exclusions) {
        file_write_coord(file, e.position);
        file_write_short(file, e.radius);
    }
}

// A count the reader accepts, else the reading stops.
int read_count(std::FILE* file, int bound, const char* what) {
    const int count = file_read_short(file);
    // The short can come back negative, which must be refused before it is used as a size. Zero is
    // accepted.
    if (count < 0 || count > bound)
        throw save_format_error(std::string("tc file bad ") + what + " count");
    return count;
}

bool cell_in_array(const coord_def& c) {
    return c.x >= 0 && c.x < hex_array_size && c.y >= 0 && c.y < hex_array_size;
}

// A stair's cell and destination cell may be (-1, -1) for none.
coord_def read_cell(std::FILE* file) {
    coord_def c;
    file_read_coord(file, c);
    if (!cell_in_array(c) && c != coord_def(-1, -1))
        throw save_format_error("tc file cell outside the level");
    return c;
}

void read_checked_level_pos(level_pos& pos, std::FILE* file) {
    read_level_id(pos.id, file);
    if (!level_in_table(pos.id))
        throw save_format_error("tc file level outside the branch table");
    pos.pos = read_cell(file);
}

stair_info read_stair(std::FILE* file) {
    stair_info stair;
    stair.position = read_cell(file);
    stair.feature = file_read_short(file);
    read_checked_level_pos(stair.destination, file);
    stair.guessed = file_read_byte(file) != 0;
    // Any byte other than the placeholder's value is taken as a real staircase, so kind holds one
    // of the two known values.
    stair.kind = file_read_byte(file) == stair_info::placeholder ? stair_info::placeholder : stair_info::real_stair;
    return stair;
}

void read_exclusions(level_travel_info& record, std::FILE* file) {
    const int count = read_count(file, travel_cache_max_exclusions, "exclusion");
    for (int i = 0; i < count; ++i) {
        travel_exclusion e;
        // Both fields are read before either is judged, so a dropped exclusion still leaves the
        // file at the start of the next. Of three exclusions whose second has radius 0, the first
        // and third are kept.
        file_read_coord(file, e.position);
        e.radius = file_read_short(file);
        if (e.radius >= 1 && e.radius <= max_exclusion_radius && cell_in_array(e.position))
            record.exclusions.push_back(e);
    }
}

// The record's id must already be set, because the Hell entry test below depends on its branch.
// The bound on the stair count also limits the n * n distances allocated.
void read_level_block(level_travel_info& record, std::FILE* file) {
    const int n = read_count(file, travel_cache_max_stairs, "stair");
    record.stairs.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        record.stairs.push_back(read_stair(file));
        const stair_info& stair = record.stairs.back();
        // The first valid Hell entry met is remembered, and later ones do not replace it.
        // fix_hell_entries then gives it to Dungeon stairs that lack one.
        if (record.id.branch == BRANCH_DUNGEON && stair.destination.id.branch == BRANCH_VESTIBULE_OF_HELL &&
            stair.destination.is_valid() && !remembered_hell_entry.is_valid())
            remembered_hell_entry = stair.destination;
    }
    const std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    record.stair_distances.resize(cells);
    for (std::size_t i = 0; i < cells; ++i)
        record.stair_distances[i] = static_cast<short>(file_read_short(file));
    read_exclusions(record, file);
}

// A waypoint on no level of the table or off the level is dropped.
void read_waypoints(std::FILE* file) {
    for (level_pos& waypoint : travel_cache.waypoints) {
        level_pos read;
        // The unchecked read is used on purpose of the test below: a bad waypoint clears its own
        // slot and the remaining slots are still read.
        read_level_pos(read, file);
        const bool kept = level_in_table(read.id) && read.id.level_type == LEVEL_DUNGEON && read.is_valid() &&
                          cell_in_array(read.pos);
        waypoint = kept ? read : level_pos();
    }
}

void read_records(std::FILE* file) {
    const int levels = read_count(file, travel_cache_max_levels, "level");
    for (int i = 0; i < levels; ++i) {
        level_travel_info record;
        read_level_id(record.id, file);
        // level_in_table also accepts the special level types, so the level type needs its own
        // test here.
        if (record.id.level_type != LEVEL_DUNGEON || !level_in_table(record.id))
            throw save_format_error("tc file record of a special level");
        read_level_block(record, file);
        // Storing comes last, so an error inside a block leaves that level out and keeps the ones
        // before it.
        travel_cache.store(std::move(record));
    }
    read_waypoints(file);
}

}  // namespace

// Special levels pass on their type alone, whatever their branch and depth. An ordinary level
// needs a valid branch and a depth from -1 to 50, so 50 passes and 51 does not.
bool level_in_table(const level_id& id) {
    constexpr int max_saved_depth = 50;
    if (id.level_type > LEVEL_DUNGEON && id.level_type <= LEVEL_PORTAL_VAULT)
        return true;
    return id.level_type == LEVEL_DUNGEON && is_valid_branch(id.branch) && id.depth >= -1 &&
           id.depth <= max_saved_depth;
}

void write_level_id(const level_id& id, std::FILE* file) {
    file_write_short(file, id.branch);
    file_write_short(file, id.depth);
    file_write_short(file, id.level_type);
}

void read_level_id(level_id& id, std::FILE* file) {
    id.branch = file_read_short(file);
    id.depth = file_read_short(file);
    id.level_type = file_read_short(file);
}

void write_level_pos(const level_pos& pos, std::FILE* file) {
    write_level_id(pos.id, file);
    file_write_coord(file, pos.pos);
}

void read_level_pos(level_pos& pos, std::FILE* file) {
    read_level_id(pos.id, file);
    file_read_coord(file, pos.pos);
}

void travel_cache_save(std::FILE* file) {
    file_write_byte(file, travel_cache_major_version);
    file_write_byte(file, travel_cache_minor_version);
    int ordinary = 0;
    // The count stands before the blocks, so the levels are gone through twice, and both loops
    // must choose the same ones. With 5 records of which 2 are special, 3 is written and 3 blocks
    // follow.
    for (const auto& [id, record] : travel_cache.levels())
        ordinary += id.level_type == LEVEL_DUNGEON ? 1 : 0;
    file_write_short(file, short_count(static_cast<std::size_t>(ordinary)));
    for (const auto& [id, record] : travel_cache.levels())
        if (id.level_type == LEVEL_DUNGEON)
            write_level_block(record, file);
    for (const level_pos& waypoint : travel_cache.waypoints)
        write_level_pos(waypoint, file);
}

// The levels are cleared before the version is looked at, so a file of another version leaves no
// level records, while the waypoints stay as they were.
void travel_cache_load(std::FILE* file) {
    travel_cache.clear_levels();
    // The hell entries are fixed on the records read whole, also when the rest is damaged.
    struct fix_on_exit {
        // Being a destructor, this runs after a full read, after the early return and while an
        // error passes through, so the fix needs no call on each path.
        ~fix_on_exit() {
            for (const auto& entry : travel_cache.levels())
                fix_hell_entries(*travel_cache.find_level_info(entry.first));
        }
    } fix;
    const int major = file_read_byte(file);
    const int minor = file_read_byte(file);
    if (major != travel_cache_major_version || minor != travel_cache_minor_version)
        return;
    read_records(file);
}
