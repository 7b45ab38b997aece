#include "leveldesign/map_cache_files.h"

#include "core/end_program.h"
#include "leveldesign/map_registry.h"
#include "save/marshall_primitives.h"
#include "save/safe_file_writer.h"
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
    if (!writer.file())
        end_program(1, true, "Unable to open %s for writing", path.c_str());
    try {
        body(writer.file());
    } catch (const save_format_error&) {
        end_program(1, true, "Unable to open %s for writing", path.c_str());
    }
    if (!writer.commit())
        end_program(1, true, "Unable to open %s for writing", path.c_str());
}

}  // namespace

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
