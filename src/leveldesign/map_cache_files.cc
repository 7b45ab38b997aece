#include "leveldesign/map_cache_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "core/end_program.h"
#include "leveldesign/map_registry.h"
#include "platform/regular_file.h"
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

constexpr std::uint32_t fnv_basis = 2166136261u;

std::uint32_t fnv1a(std::uint32_t hash, const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

// The whole file; false when it cannot be read or is too large for the record. The expected
// size only sizes the first read: the file is read to its end whatever its size.
bool read_whole_file(const std::string& path, std::vector<unsigned char>& bytes, int expected_size = 0) {
    const int fd = open_regular_file(path, O_RDONLY);
    if (fd < 0)
        return false;
    std::size_t block = expected_size > 0 ? static_cast<std::size_t>(expected_size) + 1 : 16384;
    bool failed = false;
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + block);
        const ssize_t got = ::read(fd, bytes.data() + used, block);
        if (got < 0 && errno == EINTR) {
            bytes.resize(used);
            continue;
        }
        bytes.resize(used + static_cast<std::size_t>(got > 0 ? got : 0));
        // A regular file reads short only at its end, so a short read saves the last call.
        if (got <= 0 || static_cast<std::size_t>(got) < block) {
            failed = got < 0;
            break;
        }
        block = 16384;
    }
    ::close(fd);
    return !failed && bytes.size() <= INT32_MAX;
}

content_stamp content_of(const std::vector<unsigned char>& bytes) {
    return content_stamp{static_cast<int>(bytes.size()), static_cast<int>(fnv1a(fnv_basis, bytes.data(), bytes.size()))};
}

content_stamp content_of(const std::string& path) {
    std::vector<unsigned char> bytes;
    return read_whole_file(path, bytes) ? content_of(bytes) : content_stamp{};
}

// What tells, without reading it, that a file was not written since: its size, its
// modification and change times (the change time cannot be set back) and its inode.
struct file_identity {
    int size = -1;
    int values[5] = {};
    bool operator==(const file_identity&) const = default;
};

// The identity, and the modification second the staleness test compares (0 for a file
// that cannot be examined).
struct file_status {
    file_identity identity;
    std::time_t modified = 0;
};

file_status status_of(const std::string& path) {
    file_status status;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return status;
    status.modified = info.st_mtime;
    if (info.st_size > INT32_MAX)
        return status;
    status.identity.size = static_cast<int>(info.st_size);
    const long long values[] = {info.st_mtim.tv_sec, info.st_mtim.tv_nsec, info.st_ctim.tv_sec, info.st_ctim.tv_nsec,
                                static_cast<long long>(info.st_ino)};
    for (std::size_t i = 0; i < std::size(values); ++i)
        status.identity.values[i] = static_cast<int>(values[i]);
    return status;
}

file_identity identity_of(const std::string& path) { return status_of(path).identity; }

void write_identity(std::FILE* file, const file_identity& identity) {
    file_write_long(file, identity.size);
    for (int value : identity.values)
        file_write_long(file, value);
}

file_identity read_identity(std::FILE* file) {
    file_identity identity;
    identity.size = file_read_long(file);
    for (int& value : identity.values)
        value = file_read_long(file);
    return identity;
}

// The cache files the record covers, each by size and hash (-1 for one that is absent).
constexpr const char* cache_extensions[] = {".idx", ".dsc", ".lux"};
constexpr std::size_t cache_file_count = std::size(cache_extensions);

// The record (".src", written last): the version, the source's identity and hash, then
// each cache file's stamp and identity.
void write_stamp_record(std::FILE* file, const file_identity& source, const content_stamp& source_content,
                        const std::string& base) {
    file_write_long(file, cache_version);
    write_identity(file, source);
    file_write_long(file, source_content.hash);
    for (const char* extension : cache_extensions) {
        const content_stamp stamp = content_of(base + extension);
        file_write_long(file, stamp.size);
        file_write_long(file, stamp.hash);
        write_identity(file, identity_of(base + extension));
    }
}

// Its bytes: the version, then the source's and each cache file's longs.
constexpr int stamp_record_size = 4 * (1 + 6 + 1 + 8 * static_cast<int>(cache_file_count));

struct stamp_record {
    int version = 0;
    file_identity source;
    int source_hash = 0;
    content_stamp files[cache_file_count];
    file_identity identities[cache_file_count];
};

// False when the record cannot be read whole or runs on past its end.
bool read_stamp_record(const std::string& path, stamp_record& record) {
    std::vector<unsigned char> bytes;
    if (!read_whole_file(path, bytes, stamp_record_size) || bytes.empty())
        return false;
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!file)
        return false;
    bool read = false;
    try {
        record.version = file_read_long(file);
        record.source = read_identity(file);
        record.source_hash = file_read_long(file);
        for (std::size_t i = 0; i < cache_file_count; ++i) {
            record.files[i].size = file_read_long(file);
            record.files[i].hash = file_read_long(file);
            record.identities[i] = read_identity(file);
        }
        read = std::fgetc(file) == EOF;
    } catch (const save_format_error&) {
    }
    std::fclose(file);
    return read;
}

// The version long at the start of the bytes.
bool has_cache_version(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 4)
        return false;
    const std::uint32_t version = std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                                  std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
    return static_cast<int>(version) == cache_version;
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
    std::FILE* file = open_regular_stream(path);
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

// The index entries in the bytes of an index file; false for a damaged index.
bool read_index(std::vector<unsigned char>& bytes, std::vector<map_index_entry>& entries) {
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!file)
        return false;
    bool read = false;
    try {
        file_read_long(file);
        const int count = file_read_short(file);
        // Every entry takes more than one byte, so a damaged count cannot reserve much.
        entries.reserve(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(bytes.size()))));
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
    std::FILE* file = open_regular_stream(path);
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

// A cache file the record describes: one whose identity is the recorded one was not written
// since, and is not read; any other must carry the version and the recorded bytes.
bool matches_record(const std::string& path, const file_identity& now, const content_stamp& recorded,
                    const file_identity& recorded_identity) {
    if (recorded.size < 0 || now.size < 0)
        return recorded.size == now.size;
    if (now == recorded_identity)
        return true;
    const content_stamp stamp = content_of(path);
    return stamp.size == recorded.size && stamp.hash == recorded.hash && has_cache_version(path);
}

// The record written with the cache still describes the source and every cache file. An
// unchanged source is not read; one touched since is hashed, and it is fresh when its
// bytes are the same. A cut or damaged cache file never is. The index, read anyway, is
// checked by its bytes.
bool cache_matches(const std::string& source, const file_identity& source_now, const std::string& base,
                   const std::vector<unsigned char>& index, const file_identity (&now)[cache_file_count]) {
    stamp_record record;
    if (!read_stamp_record(base + ".src", record) || record.version != cache_version ||
        record.source.size != source_now.size || source_now.size < 0)
        return false;
    const content_stamp index_stamp = content_of(index);
    if (index_stamp.size != record.files[0].size || index_stamp.hash != record.files[0].hash)
        return false;
    for (std::size_t i = 1; i < cache_file_count; ++i)
        if (!matches_record(base + cache_extensions[i], now[i], record.files[i], record.identities[i]))
            return false;
    return source_now == record.source || content_of(source).hash == record.source_hash;
}

}  // namespace

bool load_map_cache(const std::string& source) {
    make_map_cache_dir();
    const std::string base = map_cache_path(source, "");
    const file_lock scope(base + ".lk", "rb", false);
    const file_status source_now = status_of(source);
    file_status now[cache_file_count];
    for (std::size_t i = 0; i < cache_file_count; ++i)
        now[i] = status_of(base + cache_extensions[i]);
    // A source newer than the index or the descriptions (by the second; a file that cannot
    // be examined counts as time 0) makes the cache stale.
    if (source_now.modified > now[0].modified || source_now.modified > now[1].modified)
        return false;
    std::vector<unsigned char> index;
    if (!read_whole_file(base + ".idx", index, now[0].identity.size) || !has_cache_version(index))
        return false;
    // A time can stay while the text changes (a copy, a clock set back): the record tells.
    const file_identity identities[cache_file_count] = {now[0].identity, now[1].identity, now[2].identity};
    if (!cache_matches(source, source_now.identity, base, index, identities))
        return false;
    // Everything is read before anything is added, so a damaged cache adds nothing and the
    // source is parsed instead.
    std::vector<map_index_entry> entries;
    dlua_chunk prelude("global_prelude");
    bool has_prelude = false;
    // A prelude the record found absent, and that is still absent, is not looked for again.
    if (!read_index(index, entries) ||
        (now[2].identity.size >= 0 && !read_prelude_file(base + ".lux", prelude, has_prelude)))
        return false;
    if (has_prelude) {
        global_prelude = prelude;
        global_preludes.push_back(global_prelude);
    }
    if (map_list.capacity() < map_list.size() + entries.size())
        map_list.reserve(std::max(map_list.size() + entries.size(), 2 * map_list.capacity()));
    for (map_index_entry& entry : entries) {
        map_def& map = map_list.emplace_back();
        map.set_from_index(std::move(entry));
        map.set_file(base);
        map_name_places[map.name] = std::move(map.defined_at);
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
