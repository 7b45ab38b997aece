#include "leveldesign/map_cache_files.h"

#include <vector>

#include "core/end_program.h"
#include "leveldesign/map_registry.h"
#include "save/file_marshall.h"
#include "save/tag_marshall.h"
#include "save/file_writer.h"
#include "save/save_game.h"
#include "save/save_paths.h"

namespace {

constexpr int cache_version = 1007;

void make_map_cache_dir() {
    std::string dir = get_savedir_path("des");
    if (!check_dir("Data file cache", dir, true))
        end_program(1, true, "Can't create data file cache: %s", dir.c_str());
}

// Writes the file through body; a failure ends the program.
template <typename Body>
void write_cache_file(const std::string& path, Body body) {
    safe_file_writer writer(path);
    if (!writer.stream())
        end_program(1, true, "Unable to open %s for writing", path.c_str());
    try {
        body(writer.stream());
    } catch (const save_format_error&) {
        end_program(1, true, "Unable to open %s for writing", path.c_str());
    }
    if (!writer.commit())
        end_program(1, true, "Unable to open %s for writing", path.c_str());
}

// The version long at the start of the file; false when it cannot be read or differs.
bool has_cache_version(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bool matches = false;
    try {
        matches = file_read_long(file) == cache_version;
    } catch (const save_format_error&) {
    }
    std::fclose(file);
    return matches;
}

// The index entries of the file; false for a damaged index.
bool read_index_file(const std::string& path, std::vector<map_index_entry>& entries) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bool read = false;
    try {
        file_read_long(file);
        const int count = file_read_short(file);
        for (int i = 0; i < count; ++i) {
            entries.emplace_back();
            entries.back().read_index(file);
        }
        read = count >= 0;
    } catch (const save_format_error&) {
    }
    std::fclose(file);
    return read;
}

// The global prelude the cache holds, if any; false for a damaged one.
bool read_prelude_file(const std::string& path, dlua_chunk& prelude, bool& found) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    found = file != nullptr;
    if (!file)
        return true;
    bool read = true;
    try {
        prelude.read_cache(file);
    } catch (const save_format_error&) {
        read = false;
    }
    std::fclose(file);
    return read;
}

}  // namespace

bool load_map_cache(const std::string& source) {
    make_map_cache_dir();
    const std::string base = map_cache_path(source, "");
    if (file_is_newer(source, base + ".idx") || file_is_newer(source, base + ".dsc"))
        return false;
    if (!has_cache_version(base + ".idx") || !has_cache_version(base + ".dsc"))
        return false;
    // Everything is read before anything is added, so a damaged cache adds nothing and the
    // source is parsed instead.
    std::vector<map_index_entry> entries;
    dlua_chunk prelude("global_prelude");
    bool has_prelude = false;
    if (!read_index_file(base + ".idx", entries) || !read_prelude_file(base + ".lux", prelude, has_prelude))
        return false;
    if (has_prelude) {
        global_prelude = prelude;
        global_preludes.push_back(global_prelude);
    }
    for (const map_index_entry& entry : entries) {
        map_list.emplace_back();
        map_def& map = map_list.back();
        map.set_from_index(entry);
        map.set_file(base);
        map_name_places[map.name] = map.defined_at;
        map.defined_at = map_source_place();
    }
    return true;
}

std::string map_cache_path(const std::string& source, const std::string& extension) {
    return get_savedir_path("des/" + change_file_extension(get_base_filename(source), extension));
}

void write_map_cache(const std::string& source, int first, int end) {
    make_map_cache_dir();
    const std::string base = map_cache_path(source, "");
    if (global_prelude.empty())
        std::remove((base + ".lux").c_str());
    else
        write_cache_file(base + ".lux", [](std::FILE* f) { global_prelude.write_cache(f); });
    write_cache_file(base + ".dsc", [&](std::FILE* f) {
        file_write_long(f, cache_version);
        for (int i = first; i < end; ++i)
            map_list[static_cast<std::size_t>(i)].write_chunk_record(f);
    });
    write_cache_file(base + ".idx", [&](std::FILE* f) {
        file_write_long(f, cache_version);
        file_write_short(f, first < end ? end - first : 0);
        for (int i = first; i < end; ++i)
            map_list[static_cast<std::size_t>(i)].index_entry().write_index(f);
    });
}

void map_cache_out_of_sync(const std::string& file_name) {
    save_game(false);
    end_program(1, false, "Level file cache for %s is out-of-sync! Please reload your game.", file_name.c_str());
}
