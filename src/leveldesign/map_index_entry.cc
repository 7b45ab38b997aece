/*
 * Stores a map's index entry as bare fields in a fixed order and reads it back. Nothing in the
 * data names a field, so write_index and read_index, and the helper pairs for ranges and level
 * ids, must change together. The entry carries the offset of the description record, so that
 * record has to be written first.
 */
#include "leveldesign/map_index_entry.h"

#include <algorithm>

#include "core/end_program.h"
#include "core/string_util.h"
#include "save/file_marshall.h"

namespace {

void write_ranges(std::FILE* file, const std::vector<level_range>& ranges) {
    file_write_short(file, static_cast<int>(ranges.size()));
    for (const level_range& range : ranges) {
        file_write_short(file, range.branch);
        file_write_short(file, range.shallowest);
        file_write_short(file, range.deepest);
        file_write_byte(file, range.deny ? 1 : 0);
    }
}

std::vector<level_range> read_ranges(std::FILE* file) {
    const int count = file_read_short(file);
    // A negative count must stop here: converted to an unsigned size, -1 would ask reserve for a
    // huge amount and raise a different exception from the save_format_error that load_chunks and
    // other readers of damaged data handle.
    if (count < 0)
        throw save_format_error(format_to_string("negative count of level ranges: %d", count));
    std::vector<level_range> ranges;
    // A damaged count cannot reserve much: every range takes seven bytes.
    ranges.reserve(static_cast<std::size_t>(std::min(count, 64)));
    for (int i = 0; i < count; ++i) {
        level_range range;
        range.branch = file_read_short(file);
        range.shallowest = file_read_short(file);
        range.deepest = file_read_short(file);
        range.deny = file_read_byte(file) != 0;
        ranges.push_back(range);
    }
    return ranges;
}

}  // namespace

void file_write_level_id(std::FILE* file, const level_id& id) {
    file_write_short(file, id.branch);
    file_write_short(file, id.depth);
    file_write_short(file, id.level_type);
}

level_id file_read_level_id(std::FILE* file) {
    level_id id;
    id.branch = file_read_short(file);
    id.depth = file_read_short(file);
    id.level_type = file_read_short(file);
    return id;
}

void map_index_entry::write_index(std::FILE* file) const {
    // An index entry without an offset would send load_chunks to the head of the description file
    // instead of the map's record.
    if (cache_position == 0)
        end_program(1, false, "Map %s: can't write index - cache offset not set!", name.c_str());
    file_write_string(file, name, max_index_text_length);
    file_write_string(file, defined_file, max_index_text_length);
    file_write_long(file, defined_line);
    file_write_short(file, orient);
    file_write_long(file, chance);
    file_write_long(file, cache_position);
    file_write_string(file, tags, max_index_text_length);
    file_write_level_id(file, place);
    write_ranges(file, depths);
    prelude.write_cache(file);
}

// An exception part way leaves the fields read so far in place, so the entry must not be used
// after a failure.
void map_index_entry::read_index(std::FILE* file) {
    name = file_read_string(file, max_index_text_length);
    defined_file = file_read_string(file, max_index_text_length);
    defined_line = file_read_long(file);
    orient = file_read_short(file);
    chance = file_read_long(file);
    cache_position = file_read_long(file);
    tags = file_read_string(file, max_index_text_length);
    place = file_read_level_id(file);
    depths = read_ranges(file);
    prelude.read_cache(file);
}
