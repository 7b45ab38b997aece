#include "save/game/save_game.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/end_program.h"
#include "core/saved_value_guard.h"
#include "core/game_state.h"
#include "describe/tutorial_file.h"
#include "lua/lua_file_library.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"
#include "platform/regular_file.h"
#include "world/player.h"
#include "records/kills_file.h"
#include "records/notes_file.h"
#include "save/game/character_file.h"
#include "save/character_lock.h"
#include "save/file_marshall.h"
#include "save/file_writer.h"
#include "save/owned_file.h"
#include "save/game/level_change.h"
#include "save/save_paths.h"
#include "travel/stash_file.h"
#include "travel/travel_cache_file.h"
#include "save/game/tagged_file.h"
#include "ui/console/console.h"

namespace {

// A side file handed to its owner; a null writer or reader is an owner not built yet. The
// user scripts' file goes through the Lua interpreter instead. The warning is given when the
// file is there but cannot be read whole; a reader that words its own takes the place of it
// when the file could be opened.
struct side_file {
    const char* extension;
    void (*write)(std::FILE*);
    void (*read)(std::FILE*);
    const char* damaged = nullptr;
    bool reader_words = false;
    bool user_lua = false;
};

void write_kills(std::FILE* file) { kills_save(*you.kills, file); }
void read_kills(std::FILE* file) { kills_load(*you.kills, file); }

// In the order they are written and read.
constexpr side_file side_files[] = {
    {"st", stash_tracker_save, stash_tracker_load,
     "Your stash records could not all be read; those read whole are kept."},
    {"lua", nullptr, nullptr, nullptr, false, true},
    {"kil", write_kills, read_kills, "Your kill records could not be read; they start afresh."},
    {"tc", travel_cache_save, travel_cache_load,
     "Your travel records could not all be read; those read whole are kept."},
    {"nts", save_notes, load_notes, "Your notes could not be read; they start afresh."},
    {"tut", tutorial_save, tutorial_load, "The tutorial's file cannot be read; the tutorial is off.", true},
};

std::string save_file_path(const char* extension) {
    return get_savedir_filename(you.player_name, "", extension);
}

void stage_side_file(file_set_writer& files, const side_file& side) {
    const std::string path = save_file_path(side.extension);
    if (side.user_lua) {
        std::string text;
        if (lua_save_text(user_lua, path, text))
            files.add(path, [&text](std::FILE* file) {
                file_write_bytes(file, text.data(), static_cast<int>(text.size()));
            });
        return;
    }
    if (side.write)
        files.add(path, side.write);
}

// The warning for the first screen when the file is there but cannot be read whole; empty
// otherwise. What its reader took whole stays with the owner. A string over its limit is
// damage like any other: these files only add to the game, so none may lock it out.
std::string read_side_file(const side_file& side) {
    const std::string path = save_file_path(side.extension);
    if (side.user_lua) {
        if (file_exists(path))
            lua_restore_persist(user_lua, path);
        return "";
    }
    if (!side.read)
        return "";
    const owned_file file(open_regular_stream(path));
    if (!file)
        // Something that is not a file to read, a FIFO or a dangling link, may have the name.
        return name_is_taken(path) ? side.damaged : "";
    try {
        side.read(file.get());
    } catch (const save_format_error& e) {
        return side.reader_words ? e.what() : side.damaged;
    }
    return "";
}

}  // namespace

namespace {

void stage_game_files(file_set_writer& files) {
    for (const side_file& side : side_files)
        stage_side_file(files, side);
    files.add(save_file_path("sav"), write_character_tags);
}

void commit_game_files(file_set_writer& files) {
    std::string error;
    if (!files.commit(&error))
        end_program_with_reason(-1, error, "Unable to open \"%s\" for writing!\n", save_file_path("sav").c_str());
}

}  // namespace

void save_game(bool leave_game, const char* farewell) {
    const saved_bool_guard saving(game_state.saving_game, true);
    // Every file goes to a temporary one first; they replace the old save together, so a
    // save that fails or is cut off part-way leaves the previous one whole.
    file_set_writer files(save_set_record_path(you.player_name));
    stage_game_files(files);
    // The level goes with the character file, so that a restore finds both of one moment.
    // A game saved while a level is being entered repeats the entry when restored.
    if (!you.entering_level)
        stage_level_save(files, you.depth, you.level_type, you.branch);
    commit_game_files(files);
    if (!leave_game)
        return;
    console_clear();
    if (farewell)
        end_program(0, false, "%s", farewell);
    end_program(0, false, "See you soon, %s!", you.player_name);
}

void save_game_after_level_change(file_set_writer& level_change) {
    const saved_bool_guard saving(game_state.saving_game, true);
    stage_game_files(level_change);
    commit_game_files(level_change);
}

std::vector<std::string> restore_game() {
    const std::string path = save_file_path("sav");
    std::FILE* file = open_regular_stream(path);
    if (!file)
        end_program(-1, true, "Unable to open %s for reading!\n", path.c_str());
    int major = 0;
    int minor = 0;
    if (!read_version_header(file, major, minor)) {
        std::fclose(file);
        std::perror("\nSavefile appears to be invalid.\n");
        end_program(-1, false);
    }
    restore_save_tags(file, major, minor);
    const bool at_end = std::fgetc(file) == EOF;
    std::fclose(file);
    if (!at_end)
        end_program(-1, false, "\nIncomplete read of \"%s\" - aborting.\n", path.c_str());
    // A tutorial chosen before the old game was taken up ends here; only a "tut" file brings one.
    current_options.tutorial = tutorial_state();
    std::vector<std::string> warnings;
    for (const side_file& side : side_files)
        if (std::string warning = read_side_file(side); !warning.empty())
            warnings.push_back(std::move(warning));
    return warnings;
}
