// The files a game reads but never writes, and the text databases it builds, with something
// else at their names: a FIFO, a directory, a link to nowhere or a link to a device. Each case
// plays the start of a game in a child, as a run of the program makes it, and has its one end:
// the game plays (having passed the odd file by for a real one later in its search, or gone
// without it), or the program ends with its message. None waits, and the save directory is left
// as it was, but for a database built again in its place.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/game_start.h"
#include "game/input_cycle.h"
#include "game/startup_results.h"
#include "game/welcome_messages.h"
#include "lua/lua_state_manager.h"
#include "options/command_line.h"
#include "options/options_file.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "../support/build_paths.h"
#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/odd_files.h"
#include "../support/temp_directory.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> options_files = {"mine.rc", "data/init.txt", "init.txt", ".quarnrc", "_quarnrc"};

// What a game that started shows: the options file it read, whether the Lua file that file names
// ran (or the error the game gave instead), how many macros it read and the first line of the
// manual's place in the help.
struct game_report {
    std::string options = "mine.rc";
    std::string lua = "ran";
    int macros = 1;
    std::string manual = "Quarn manual";

    std::string text() const {
        return "played; options: " + options + "; lua: " + lua + "; macros: " + std::to_string(macros) +
               "; at *: " + manual + "\n";
    }
};

// The end a case expects: 99 (the child's own code) with the report of the game it played, or
// the program's code and a message holding the text.
struct expected_end {
    int exit_code;
    std::string text;
};

expected_end plays(const game_report& report) { return {99, report.text()}; }
expected_end ends(const std::string& message) { return {1, message}; }

std::string cannot_find(const std::string& name) {
    return "Cannot find data file '" + name + "' anywhere, aborting\n";
}

struct odd_file_row {
    const char* what;
    // The names put out of reach, relative to the working directory, in this order.
    std::vector<std::string> names;
    expected_end end;
    // When a directory stands at the names the end is another.
    std::optional<expected_end> directory_end = std::nullopt;
    // Whether the game builds the odd name again as a regular file, as it was before.
    bool rebuilt = false;
};

// The first line of the help's page (below the scroller's empty title row), without its
// trailing blanks.
std::string first_help_line(const headless_host& host) {
    std::string row = host.row_text(1);
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

// The first "Lua error" message of the game, or empty.
std::string lua_error_message() {
    const std::string messages = message_history_text(100);
    const std::size_t at = messages.find("Lua error");
    return at == std::string::npos ? "" : messages.substr(at, messages.find('\n', at) - at);
}

// The start of a game in the working directory dir, with the command line "-dir data/ -rc
// mine.rc -macro macros/", up to the first map screen of the fixture character; then the help,
// at the manual.
void play_the_start(const std::string& dir) {
    if (chdir(dir.c_str()) != 0)
        _exit(98);
    headless_console console(80, 24, headless_console::game_later);
    reset_all_globals();
    std::vector<std::string> args = {"quarn", "-dir", "data/", "-rc", "mine.rc", "-macro", "macros/"};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    const int argc = static_cast<int>(argv.size());
    parse_command_line(argc, argv.data(), true);
    options_file_error = find_and_read_options_file(false);
    parse_command_line(argc, argv.data(), false);
    prepare_game_session();
    load_game_data();
    seed_rng(game_session::default_seed);
    make_fixture_character();
    finish_game_session(true);
    greet_player(true);

    game_report report;
    report.options = options_file_error;
    report.lua = user_lua.call_lua_predicate(false, "mine_lua_ran", "") ? "ran" : lua_error_message();
    report.macros = static_cast<int>(macro_map.size());
    for (const macromap& map : key_maps)
        report.macros += static_cast<int>(map.size());
    console.host.push_text("?*");
    try {
        while (console.host.pending_input() > 0)
            run_one_cycle();
    } catch (const headless_input_exhausted&) {
        // The help waits for the key that leaves it.
    }
    report.manual = first_help_line(console.host);
    std::fputs(report.text().c_str(), stderr);
}

// A working directory of the test's own: copies of the game's data and help, the options files
// of every candidate of the search, each naming the Lua file mine.lua, and a macro file; the
// save directory is its saves/, filled by one start of a game with nothing odd.
class odd_read_files : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path.empty());
        for (const char* tree : {"dat", "docs"})
            fs::copy(std::string(quarn_source_dir) + "/" + tree, dir.path + tree, fs::copy_options::recursive);
        fs::create_directories(dir.path + "data");
        fs::create_directories(dir.path + "macros");
        for (const std::string& name : options_files)
            std::ofstream(dir.path + name) << "# " << name << "\nlua_file = mine.lua\n";
        std::ofstream(dir.path + "dat/mine.lua") << "function mine_lua_ran() return true end\n";
        std::ofstream(dir.path + "macros/macro.txt") << "M:\\{400}\nA:V\n";
        expect_end(plays({}));
        saves = directory_fingerprint(dir.path + "saves");
    }

    // The child's end and all it wrote.
    void expect_end(const expected_end& end) const {
        const std::string game_dir = dir.path;
        ending_child child([&] { play_the_start(game_dir); }, false);
        const int code = child.exit_code();
        const std::string said = child.all_written();
        EXPECT_EQ(code, end.exit_code) << said;
        if (end.exit_code == 99)
            EXPECT_EQ(said, end.text);
        else
            EXPECT_NE(said.find(end.text), std::string::npos) << said;
    }

    void run_rows(const std::vector<odd_file_row>& rows) {
        for (const odd_file_row& row : rows)
            for (const stand_in_file& stand_in : stand_in_files)
                run_case(row, stand_in);
    }

    void run_case(const odd_file_row& row, const stand_in_file& stand_in) {
        SCOPED_TRACE(std::string(row.what) + ", " + stand_in.what);
        std::map<std::string, std::vector<unsigned char>> kept;
        std::map<std::string, fs::file_time_type> times;
        for (const std::string& name : row.names) {
            const std::string path = dir.path + name;
            if (fs::is_regular_file(path)) {
                kept[name] = file_bytes(path);
                times[name] = fs::last_write_time(path);
                fs::remove(path);
            }
            fs::create_directories(fs::path(path).parent_path());
            ASSERT_EQ(stand_in.make(path), 0);
        }
        const auto before = directory_fingerprint(dir.path + "saves");
        const bool directory = std::string(stand_in.what) == "a directory";
        expect_end(directory && row.directory_end ? *row.directory_end : row.end);
        EXPECT_EQ(directory_fingerprint(dir.path + "saves"), row.rebuilt && !directory ? saves : before)
            << "the save directory changed";
        // The next case starts from the whole directory again, times and all.
        for (const std::string& name : row.names) {
            std::error_code ignored;
            fs::remove_all(dir.path + name, ignored);
            if (kept.contains(name)) {
                write_file_bytes(dir.path + name, kept[name]);
                fs::last_write_time(dir.path + name, times[name]);
            }
        }
    }

    temp_directory dir;
    // The save directory as the start of a game leaves it.
    std::map<std::string, std::string> saves;
};

// Each candidate of the options search in turn, with all before it out of reach too: the next
// one is read, and with none left the options keep their defaults. The Lua file they name is
// found past what stands before it, or the game says it cannot find it.
TEST_F(odd_read_files, the_options_search_and_its_lua_file_pass_by_what_is_no_file) {
    std::vector<odd_file_row> rows;
    for (std::size_t i = 0; i < options_files.size(); ++i) {
        game_report next;
        if (i + 1 < options_files.size()) {
            next.options = options_files[i + 1];
        } else {
            next.options = "not found (init.txt missing from current directory)";
            next.lua = "";
        }
        rows.push_back({options_files[i].c_str(),
                        std::vector<std::string>(options_files.begin(), options_files.begin() + static_cast<long>(i) + 1),
                        plays(next)});
    }
    rows.push_back({"the Lua file before the real one", {"data/dat/mine.lua"}, plays({})});
    rows.push_back({"the only Lua file", {"dat/mine.lua"}, plays({.lua = "Lua error: Can't find \"mine.lua\""})});
    run_rows(rows);
}

// The macro file is gone without; a help file, a level-design file, a game script and a
// description text are found past what stands before them, and without them the help says
// so or the program ends with the search's message.
TEST_F(odd_read_files, the_macro_file_help_maps_scripts_and_texts_pass_by_what_is_no_file) {
    run_rows({
        {"the macro file", {"macros/macro.txt"}, plays({.macros = 0})},
        {"a help file before the real one", {"data/dat/quarn_manual.txt"}, plays({})},
        {"the only help file", {"docs/quarn_manual.txt"},
         plays({.manual = "The help file quarn_manual.txt is missing or cannot be read."})},
        {"a level-design file before the real one", {"data/dat/des/entry.des"}, plays({})},
        {"the only level-design file", {"dat/des/entry.des"}, ends(cannot_find("des/entry.des"))},
        {"a game script before the real one", {"data/dat/clua/loadmaps.lua"}, plays({})},
        {"the only game script", {"dat/clua/loadmaps.lua"}, ends(cannot_find("clua/loadmaps.lua"))},
        {"a description text before the real one", {"data/dat/descript/features.txt"}, plays({})},
        {"the only description text", {"dat/descript/features.txt"}, ends(cannot_find("descript/features.txt"))},
        {"a speech text before the real one", {"data/dat/descript/speak.txt"}, plays({})},
        {"the only speech text", {"dat/descript/speak.txt"}, ends(cannot_find("descript/speak.txt"))},
    });
}

// A database whose name is taken by something else is built again in its place, whole; a
// directory there cannot be replaced, and the build says so.
TEST_F(odd_read_files, a_text_database_name_that_is_no_file_is_built_again_in_its_place) {
    run_rows({
        {"the description database", {"saves/descript.db"}, plays({}),
         ends("Unable to open DB: saves/descript: Is a directory"), true},
        {"the speech database", {"saves/speak.db"}, plays({}), ends("Unable to open DB: saves/speak: Is a directory"),
         true},
    });
}

}  // namespace
