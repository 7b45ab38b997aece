// The characters that have a saved game in the save directory, read for the name screen.
#include "save/game/saved_characters.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "options/option_values.h"
#include "platform/regular_file.h"
#include "world/player.h"
#include "save/owned_file.h"
#include "save/save_format_error.h"
#include "save/save_paths.h"
#include "save/game/tagged_file.h"

namespace {

// Puts the running game's player back whatever the reading of a file did to it.
class player_record_guard {
public:
    player_record_guard() : kept(you) {}
    ~player_record_guard() { you = kept; }
    player_record_guard(const player_record_guard&) = delete;
    player_record_guard& operator=(const player_record_guard&) = delete;

private:
    player kept;
};

}  // namespace

bool has_save_extension(const std::string& file_name, const std::string& extension) {
    const std::string::size_type at = file_name.find(extension);
    return at != std::string::npos && at != 0 && at + extension.size() == file_name.size();
}

bool is_saved_game_file(const std::string& file_name) { return has_save_extension(file_name, ".sav"); }

std::vector<std::string> get_dir_files(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

void character_summary_from_player(character_summary& summary, const player& character) {
    summary = make_player_save_info(character);
}

character_summary read_character_summary(const std::string& path) {
    character_summary summary;
    // Opened so that a FIFO or a device in the list's place is left out, never waited on.
    const owned_file file(open_regular_stream(path));
    if (!file)
        return summary;
    int major = 0;
    int minor = 0;
    if (read_version_header(file.get(), major, minor)) {
        player_record_guard guard;
        // A fresh record, so that a damaged chunk cannot lend the running character's name.
        you.reset();
        try {
            read_tagged_file(file.get(), TAGTYPE_PLAYER_NAME, minor);
            character_summary_from_player(summary, you);
        } catch (const save_format_error&) {
            summary = character_summary();
        }
    }
    return summary;
}

std::vector<character_summary> find_saved_characters() {
    const std::string directory = current_options.save_dir.empty() ? "." : current_options.save_dir;
    std::vector<character_summary> found;
    for (const std::string& name : get_dir_files(directory)) {
        if (!is_saved_game_file(name))
            continue;
        character_summary summary = read_character_summary(get_savedir_path(name));
        if (!summary.name.empty())
            found.push_back(summary);
    }
    std::sort(found.begin(), found.end());
    return found;
}
