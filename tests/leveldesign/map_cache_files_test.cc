#include "leveldesign/map_cache_files.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "des_test_support.h"

namespace {

namespace fs = std::filesystem;

class map_cache_files : public des_test {
protected:
    map_cache_files() : source(cache_dir + "cached.des") { write_source("NAME: alpha\nMAP\nx\nENDMAP\n"); }

    void write_source(const std::string& text) {
        std::ofstream(source, std::ios::binary) << text;
    }
    // As a fresh start of the program: no maps, no files read.
    static void restart() {
        reset_map_registry();
    }
    std::string cache(const char* extension) const { return cache_dir + "des/cached" + extension; }

    const std::string source;
};

TEST_F(map_cache_files, a_fresh_cache_loads_and_a_changed_source_is_parsed_again) {
    parse_map_file(source);
    ASSERT_EQ(map_count(), 1);
    restart();
    ASSERT_TRUE(load_map_cache(source));
    EXPECT_EQ(map_list[0].name, "alpha");
    EXPECT_TRUE(map_list[0].lua_pending);

    // Same size and same time, other text: the hash tells.
    const auto time = fs::last_write_time(source);
    write_source("NAME: omega\nMAP\nx\nENDMAP\n");
    fs::last_write_time(source, time);
    restart();
    EXPECT_FALSE(load_map_cache(source));
    EXPECT_EQ(map_count(), 0);
    parse_map_file(source);
    EXPECT_EQ(map_list[0].name, "omega");
    restart();
    ASSERT_TRUE(load_map_cache(source));
    EXPECT_EQ(map_list[0].name, "omega");
}

TEST_F(map_cache_files, a_damaged_cache_is_never_trusted) {
    parse_map_file(source);
    for (const char* extension : {".src", ".idx", ".dsc"}) {
        SCOPED_TRACE(extension);
        const std::string path = cache(extension);
        const auto size = fs::file_size(path);
        for (std::uintmax_t keep : {std::uintmax_t{0}, size / 2, size - 1}) {
            restart();
            parse_map_file(source);
            fs::resize_file(path, keep);
            restart();
            EXPECT_FALSE(load_map_cache(source)) << keep;
            EXPECT_EQ(map_count(), 0);
            EXPECT_TRUE(global_preludes.empty());
        }
    }
    // Damaged in place, the size and the modification time kept: the change time and the
    // hashes tell.
    for (const char* extension : {".idx", ".dsc"}) {
        SCOPED_TRACE(extension);
        restart();
        parse_map_file(source);
        const std::string path = cache(extension);
        const auto written = fs::last_write_time(path);
        {
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            file.seekg(-1, std::ios::end);
            const char last = static_cast<char>(file.get());
            file.seekp(-1, std::ios::end);
            file.put(static_cast<char>(last ^ 0x5a));
        }
        fs::last_write_time(path, written);
        restart();
        EXPECT_FALSE(load_map_cache(source));
        EXPECT_EQ(map_count(), 0);
    }
    // Without a stamp, as a cache of another writer would be.
    restart();
    parse_map_file(source);
    fs::remove(cache(".src"));
    restart();
    EXPECT_FALSE(load_map_cache(source));
}

// Opens of the watched file, seen through inotify.
class open_watch {
public:
    explicit open_watch(const std::string& path) : fd(inotify_init1(IN_NONBLOCK)) {
        watch = inotify_add_watch(fd, path.c_str(), IN_OPEN);
    }
    ~open_watch() { close(fd); }
    open_watch(const open_watch&) = delete;
    open_watch& operator=(const open_watch&) = delete;

    bool ready() const { return fd >= 0 && watch >= 0; }
    // Whether the file was opened since the last call.
    bool opened() {
        alignas(inotify_event) char events[4096];
        bool any = false;
        while (read(fd, events, sizeof events) > 0)
            any = true;
        return any;
    }

private:
    int fd;
    int watch = -1;
};

TEST_F(map_cache_files, an_unchanged_source_is_not_read_again) {
    parse_map_file(source);
    open_watch watch(source);
    ASSERT_TRUE(watch.ready());
    restart();
    ASSERT_TRUE(load_map_cache(source));
    EXPECT_FALSE(watch.opened());
    // Touched, the same bytes: read to hash them, and still fresh.
    fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(1));
    watch.opened();
    restart();
    EXPECT_TRUE(load_map_cache(source));
    EXPECT_TRUE(watch.opened());
}

TEST_F(map_cache_files, an_unchanged_description_file_is_not_read_at_the_start) {
    parse_map_file(source);
    open_watch watch(cache(".dsc"));
    ASSERT_TRUE(watch.ready());
    restart();
    ASSERT_TRUE(load_map_cache(source));
    EXPECT_FALSE(watch.opened());
    // Rewritten with the same bytes: read to hash them, and still fresh.
    const std::string bytes = [&] {
        std::ifstream in(cache(".dsc"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::ofstream(cache(".dsc"), std::ios::binary | std::ios::trunc) << bytes;
    watch.opened();
    restart();
    EXPECT_TRUE(load_map_cache(source));
    EXPECT_TRUE(watch.opened());
}

TEST_F(map_cache_files, the_cache_directory_is_the_owners_alone) {
    parse_map_file(source);
    struct stat info {};
    ASSERT_EQ(stat((cache_dir + "des").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(map_cache_files, preludes_run_on_past_a_failing_one) {
    dlua_chunk broken("global_prelude");
    broken.set_text("error('global broke')");
    global_preludes.push_back(broken);
    map_def map;
    map.name = "with_prelude";
    map.prelude.set_text("prelude_ran = (prelude_ran or 0) + 1");
    map_list.push_back(map);
    run_lua("prelude_ran = nil");
    run_map_preludes();
    EXPECT_EQ(lua("prelude_ran"), "1");
    run_lua("prelude_ran = nil");
}

TEST_F(map_cache_files, maps_are_found_by_index_name_and_part_of_a_name) {
    for (const char* name : {"vault_a", "Vault_b", "cellar"}) {
        map_def map;
        map.name = name;
        map_list.push_back(map);
    }
    EXPECT_EQ(map_by_index(-1), nullptr);
    EXPECT_EQ(map_by_index(map_count()), nullptr);
    EXPECT_EQ(map_by_index(2)->name, "cellar");
    EXPECT_EQ(find_map_by_name("vault_b"), -1);
    EXPECT_EQ(find_map_by_name("Vault_b"), 1);
    const std::vector<map_def*> found = find_maps_matching("ault_");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name, "vault_a");
    EXPECT_EQ(found[1]->name, "Vault_b");
}

// The shipped list: every file it names parses, and read again from the caches the same
// maps come back in the same order.
TEST_F(map_cache_files, the_shipped_files_load_alike_parsed_and_cached) {
    // Each file runs once per interpreter: a fresh one, as at each start of the program.
    const auto fresh_start = [] {
        restart();
        reset_level_design_lua();
        init_dungeon_lua();
    };
    fresh_start();
    load_all_level_maps();
    ASSERT_GT(map_count(), 0);
    std::vector<std::string> parsed;
    for (const map_def& map : map_list)
        parsed.push_back(map.name);
    EXPECT_TRUE(map_name_places.empty());
    fresh_start();
    load_all_level_maps();
    std::vector<std::string> cached;
    for (const map_def& map : map_list) {
        cached.push_back(map.name);
        EXPECT_TRUE(map.lua_pending) << map.name;
    }
    EXPECT_EQ(cached, parsed);
    fresh_start();
}

}  // namespace
