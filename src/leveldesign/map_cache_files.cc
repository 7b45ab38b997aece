#include "leveldesign/map_cache_files.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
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

// Found or made once per run; a directory made here is the owner's alone.
void make_map_cache_dir() {
    if (map_cache_dir_ready)
        return;
    std::string dir = get_savedir_path("des");
    const bool existed = dir_exists(dir);
    if (!check_dir("Data file cache", dir, true))
        end_program(1, true, "Can't create data file cache: %s", dir.c_str());
    if (!existed && chmod(dir.c_str(), S_IRWXU) != 0)
        end_program(1, true, "Can't create data file cache: %s", dir.c_str());
    map_cache_dir_ready = true;
}

// What identifies a source's contents beside its time: its size and a hash of its bytes.
struct source_stamp {
    int size = -1;
    int hash = 0;
    int time = 0;
};

// FNV-1a over the file; size -1 when it cannot be read.
source_stamp stamp_of(const std::string& source) {
    source_stamp stamp;
    std::FILE* file = std::fopen(source.c_str(), "rb");
    if (!file)
        return stamp;
    std::uint32_t hash = 2166136261u;
    long long size = 0;
    for (int c; (c = std::fgetc(file)) != EOF; ++size)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    std::fclose(file);
    struct stat info {};
    if (size > INT32_MAX || stat(source.c_str(), &info) != 0)
        return stamp;
    stamp.size = static_cast<int>(size);
    stamp.hash = static_cast<int>(hash);
    stamp.time = static_cast<int>(info.st_mtime);
    return stamp;
}

// The stamp written with the cache equals the source's own now.
// The byte count, -1 when the file cannot be examined or is too large for the stamp.
int size_of(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || info.st_size > INT32_MAX)
        return -1;
    return static_cast<int>(info.st_size);
}

bool stamp_matches(const std::string& source, const std::string& base) {
    const std::string path = base + ".src";
    const source_stamp now = stamp_of(source);
    if (now.size < 0)
        return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bool matches = false;
    try {
        bool same = file_read_long(file) == cache_version && file_read_long(file) == now.size &&
                    file_read_long(file) == now.hash && file_read_long(file) == now.time;
        // The index and descriptions as they were written: a cut file is a damaged cache.
        for (const char* extension : {".idx", ".dsc"})
            same = same && file_read_long(file) == size_of(base + extension);
        matches = same && std::fgetc(file) == EOF;
    } catch (const save_format_error&) {
    }
    std::fclose(file);
    return matches;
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
    const file_lock scope(base + ".lk", "rb", false);
    if (file_is_newer(source, base + ".idx") || file_is_newer(source, base + ".dsc"))
        return false;
    if (!has_cache_version(base + ".idx") || !has_cache_version(base + ".dsc"))
        return false;
    // A time can stay while the text changes (a copy, a clock set back): the size and hash too.
    if (!stamp_matches(source, base))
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
    const file_lock scope(base + ".lk", "wb", true);
    // Written last, so a cache left half written is never taken for a fresh one.
    std::remove((base + ".src").c_str());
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
    const source_stamp stamp = stamp_of(source);
    if (stamp.size >= 0)
        write_cache_file(base + ".src", [&](std::FILE* f) {
            for (int value : {cache_version, stamp.size, stamp.hash, stamp.time,
                              size_of(base + ".idx"), size_of(base + ".dsc")})
                file_write_long(f, value);
        });
}

void map_cache_out_of_sync(const std::string& file_name) {
    save_game(false);
    end_program(1, false, "Level file cache for %s is out-of-sync! Please reload your game.", file_name.c_str());
}
