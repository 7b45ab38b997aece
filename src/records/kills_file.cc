/*
 * Stores the kill records in a binary file and reads them back. Two version bytes come first, then
 * one list per category, with the kinds before the ghosts. The writing and reading functions
 * mirror each other field by field, so a change to one side must be made on the other. Counts and
 * keys are range-checked on reading, and the caller's records are replaced only after all lists
 * have been read.
 */
#include "records/kills_file.h"

#include <string>

#include "world/monster_species.h"
#include "save/file_marshall.h"
#include "save/tag_marshall.h"

namespace {

// The largest count that read_tally and read_list accept from a short field, so the writer refuses
// more rather than produce a file that cannot be loaded.
constexpr int short_max = 32767;
// Each type with each modifier at most once.
constexpr int max_kind_count = NUM_MONSTERS * (km_shapeshifter + 1);

// A count for a short field.
int short_count(std::size_t count, const char* what) {
    if (count > static_cast<std::size_t>(short_max))
        throw save_format_error(std::string("kil file too many ") + what + ": " + std::to_string(count));
    return static_cast<int>(count);
}

void write_tally(std::FILE* file, const monster_kind_key& key, const kind_kill_tally& tally) {
    file_write_short(file, key.type);
    file_write_short(file, key.modifier);
    file_write_short(file, tally.kills);
    file_write_short(file, tally.exp & 0xFFFF);
    file_write_short(file, short_count(tally.places.size(), "places"));
    for (const unsigned short place : tally.places)
        file_write_short(file, place);
}

void write_list(std::FILE* file, const kill_category_list& list) {
    // The kind count takes a long field, unlike the place and ghost counts, and must be read back
    // as one.
    file_write_long(file, static_cast<int>(list.kinds.size()));
    for (const auto& [key, tally] : list.kinds)
        write_tally(file, key, tally);
    file_write_short(file, short_count(list.ghosts.size(), "ghosts"));
    for (const ghost_kill& ghost : list.ghosts) {
        file_write_string(file, ghost.name, kills_file_max_ghost_name);
        file_write_short(file, ghost.exp & 0xFFFF);
        file_write_short(file, ghost.place);
    }
}

// The mask undoes sign extension: 40000 read as the signed short -25536 becomes 40000 again. Kill
// counts and places need this because they use the full unsigned range.
unsigned short read_unsigned_short(std::FILE* file) {
    return static_cast<unsigned short>(file_read_short(file) & 0xFFFF);
}

void read_tally(std::FILE* file, kill_category_list& list) {
    monster_kind_key key;
    key.type = checked_index(file_read_short(file), 0, NUM_MONSTERS - 1, "kil file monster type");
    key.modifier = checked_index(file_read_short(file), km_none, km_shapeshifter, "kil file kind modifier");
    kind_kill_tally tally;
    tally.kills = read_unsigned_short(file);
    tally.exp = file_read_short(file);
    const int places = checked_index(file_read_short(file), 0, short_max, "kil file place count");
    for (int i = 0; i < places; ++i)
        tally.places.push_back(read_unsigned_short(file));
    // Assigns rather than merges, so if a key occurs twice the later tally wins.
    list.kinds[key] = std::move(tally);
}

void read_list(std::FILE* file, kill_category_list& list) {
    // The list arrives holding a copy of the current records, so old kinds would mix with the
    // loaded ones if they were not cleared.
    list.kinds.clear();
    const int kinds = checked_index(file_read_long(file), 0, max_kind_count, "kil file kind count");
    for (int i = 0; i < kinds; ++i)
        read_tally(file, list);
    list.ghosts.clear();
    const int ghosts = checked_index(file_read_short(file), 0, short_max, "kil file ghost count");
    for (int i = 0; i < ghosts; ++i) {
        ghost_kill ghost;
        ghost.name = file_read_string(file, kills_file_max_ghost_name);
        ghost.exp = file_read_short(file);
        ghost.place = read_unsigned_short(file);
        list.ghosts.push_back(std::move(ghost));
    }
}

}  // namespace

void kills_save(const kill_records& records, std::FILE* file) {
    file_write_byte(file, kills_file_major_version);
    file_write_byte(file, kills_file_minor_version);
    for (const kill_category_list& list : records.categories)
        write_list(file, list);
}

void kills_load(kill_records& records, std::FILE* file) {
    const int major = file_read_byte(file);
    const int minor = file_read_byte(file);
    // Any other version is left unread without an error, and the records stay as they were.
    if (major != kills_file_major_version || (minor != 1 && minor != 0))
        return;
    // Read into a copy so that a damaged file leaves the records whole.
    kill_records read = records;
    // Minor version 0 holds a single list, which goes into category 0; the other two categories
    // keep what the records already held.
    const int lists = minor == 0 ? 1 : num_kill_categories;
    for (int c = 0; c < lists; ++c)
        read_list(file, read.categories[c]);
    records = std::move(read);
}
