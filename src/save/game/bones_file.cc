// Bones files: a dead character left behind as a ghost for a later game.
#include "save/game/bones_file.h"

#include <cstdio>
#include "world/level_state.h"
#include "monsters/monster_ghost.h"
#include "monsters/monster_slot.h"
#include "world/player.h"
#include "save/file_writer.h"
#include "save/game/ghost_records.h"
#include "save/level_files.h"
#include "platform/regular_file.h"
#include "save/owned_file.h"
#include "save/save_paths.h"
#include "save/game/tagged_file.h"
#include "ui/message.h"

namespace {

// The last slots stay free of ghosts.
constexpr int ghost_slots = 190;

void place_level_ghosts() {
    for (int slot = 0; slot < ghost_slots && !level_ghosts.empty(); ++slot) {
        monsters& mon = current_level.mons[slot];
        if (mon.type != -1)
            continue;
        monster_set_ghost(mon, level_ghosts.front());
        setup_loaded_ghost(mon);
        level_ghosts.erase(level_ghosts.begin());
    }
}

// The file's ghosts in level_ghosts, or false with the verdict on the file in remove_file.
bool read_bones(std::FILE* file, bool& remove_file) {
    int major = -1;
    int minor = -1;
    remove_file = false;
    if (!read_bones_version_header(file, major, minor))
        return false;
    if (major != TAG_MAJOR_VERSION || minor != TAG_MINOR_VERSION) {
        remove_file = true;
        return false;
    }
    level_ghosts.clear();
    if (!restore_ghost_tags(file, major, minor) || std::fgetc(file) != EOF) {
        level_ghosts.clear();
        return false;
    }
    remove_file = true;
    return true;
}

}  // namespace

std::string bones_file_name() { return make_level_filename("bones", you.depth, you.branch, you.level_type); }

void save_ghost(bool force) {
    if (!force && (you.depth < 2 || you.undead_state != 0))
        return;
    const std::string path = bones_file_name();
    // Whatever has the name, even what cannot be read, is never written over.
    if (name_is_taken(path))
        return;
    level_ghosts = make_bones_ghost_list();
    const bool written = write_file_with(path, [](std::FILE* file) {
        write_tagged_file(file, TAG_MAJOR_VERSION, TAG_MINOR_VERSION, TAGTYPE_GHOST);
    });
    if (!written) {
        mpr_fmt("Error creating ghost file: %s", path.c_str());
        more_prompt();
    }
}

bool load_ghost() {
    const std::string path = bones_file_name();
    bool remove_file = false;
    bool read = false;
    {
        const owned_file file(open_regular_stream(path));
        if (!file)
            return false;
        read = read_bones(file.get(), remove_file);
    }
    if (remove_file)
        std::remove(path.c_str());
    if (read)
        place_level_ghosts();
    return read;
}
