#include "leveldesign/map_cache_files.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

#include "core/end_program.h"
#include "leveldesign/map_registry.h"
#include "save/file_marshall.h"
#include "save/tag_marshall.h"
#include "save/file_writer.h"
#include "save/game/save_game.h"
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

// The byte count and FNV-1a hash of a file; size -1 when it cannot be read or is too large
// for the record.
struct content_stamp {
    int size = -1;
    int hash = 0;
};

content_stamp content_of(const std::string& path) {
    content_stamp stamp;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return stamp;
    std::uint32_t hash = 2166136261u;
    long long size = 0;
    unsigned char block[16384];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0; size += static_cast<long long>(got))
        for (std::size_t i = 0; i < got; ++i)
            hash = (hash ^ block[i]) * 16777619u;
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || size > INT32_MAX)
        return stamp;
    stamp.size = static_cast<int>(size);
    stamp.hash = static_cast<int>(hash);
    return stamp;
}

// What tells, without reading it, that a file was not written since: its size, its
// modification and change times (the change time cannot be set back) and its inode.
struct file_identity {
    int size = -1;
    int values[5] = {};
};

file_identity identity_of(const std::string& path) {
    file_identity identity;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || info.st_size > INT32_MAX)
        return identity;
    identity.size = static_cast<int>(info.st_size);
    const long long values[] = {info.st_mtim.tv_sec, info.st_mtim.tv_nsec, info.st_ctim.tv_sec, info.st_ctim.tv_nsec,
                                static_cast<long long>(info.st_ino)};
    for (std::size_t i = 0; i < std::size(values); ++i)
        identity.values[i] = static_cast<int>(values[i]);
    return identity;
}

// The cache files the record covers, each by size and hash (-1 for one that is absent).
constexpr const char* cache_extensions[] = {".idx", ".dsc", ".lux"};

// The record (".src", written last): the version, the source's identity and hash, then
// each cache file's stamp.
void write_stamp_record(std::FILE* file, const file_identity& source, const content_stamp& source_content,
                        const std::string& base) {
    file_write_long(file, cache_version);
    file_write_long(file, source.size);
    for (int value : source.values)
        file_write_long(file, value);
    file_write_long(file, source_content.hash);
    for (const char* extension : cache_extensions) {
        const content_stamp stamp = content_of(base + extension);
        file_write_long(file, stamp.size);
        file_write_long(file, stamp.hash);
    }
}

// The record written with the cache still describes the source and every cache file. An
// unchanged source is not read; one touched since is hashed, and it is fresh when its
// bytes are the same. A cut or damaged cache file never is.
bool stamp_matches(const std::string& source, const std::string& base) {
    const file_identity now = identity_of(source);
    if (now.size < 0)
        return false;
    std::FILE* file = std::fopen((base + ".src").c_str(), "rb");
    if (!file)
        return false;
    bool matches = false;
    try {
        bool same = file_read_long(file) == cache_version && file_read_long(file) == now.size;
        bool untouched = true;
        for (int value : now.values)
            untouched = file_read_long(file) == value && untouched;
        const int source_hash = file_read_long(file);
        for (const char* extension : cache_extensions) {
            const int size = file_read_long(file);
            const int hash = file_read_long(file);
            if (!same)
                continue;
            const content_stamp stamp = content_of(base + extension);
            same = stamp.size == size && (size < 0 || stamp.hash == hash);
        }
        same = same && std::fgetc(file) == EOF;
        matches = same && (untouched || content_of(source).hash == source_hash);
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
    // A time can stay while the text changes (a copy, a clock set back): the record tells.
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
    const file_identity identity = identity_of(source);
    const content_stamp content = content_of(source);
    if (identity.size >= 0 && content.size == identity.size)
        write_cache_file(base + ".src", [&](std::FILE* f) { write_stamp_record(f, identity, content, base); });
}

void map_cache_out_of_sync(const std::string& file_name) {
    save_game(false);
    end_program(1, false, "Level file cache for %s is out-of-sync! Please reload your game.", file_name.c_str());
}
