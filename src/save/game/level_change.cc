#include "save/game/level_change.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "world/cloud.h"
#include "core/end_program.h"
#include "world/level_state.h"
#include "core/number_helpers.h"
#include "core/random.h"
#include "core/saved_value_guard.h"
#include "save/game/level_catch_up.h"
#include "items/item_chains.h"
#include "leveldesign/dungeon_events.h"
#include "levelgen/level_builder.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_transit.h"
#include "player/movement_speed.h"
#include "world/player.h"
#include "names/species.h"
#include "player/square_move.h"
#include "platform/regular_file.h"
#include "save/game/bones_file.h"
#include "save/character_lock.h"
#include "save/file_writer.h"
#include "save/game/followers.h"
#include "save/level_files.h"
#include "save/owned_file.h"
#include "save/game/tagged_file.h"
#include "core/redraw_requests.h"
#include "ui/view_geometry.h"
#include "monsters/monster_turn.h"

namespace {

constexpr int status_light_mask = 0x7FFF03;
constexpr int event_enter_level = 16;
const coord_def abyss_storage_cell(45, 35);
constexpr int centaur_arrival_time = 15;

std::string level_file_of(int depth, int branch, int level_type) {
    return make_level_filename(you.name_text(), depth, branch, level_type);
}

bool* seen_flag(int depth, int branch) {
    if (depth < 0 || depth >= MAX_LEVEL_DEPTH || branch < 0 || branch >= NUM_LEVEL_BRANCHES)
        return nullptr;
    return &levels_seen[depth][branch];
}

// A file of this name from an earlier game of a character of the same name goes. A normal
// level is marked seen on every first entry, also from a special level, so that its own file
// is never taken for stale later.
// A change that fails leaves the level as unseen as it was, so that a later try builds it
// instead of looking for its file.
class seen_flag_rollback {
public:
    explicit seen_flag_rollback(bool* flag) : flag(flag), before(flag && *flag) {}
    ~seen_flag_rollback() {
        if (flag && !kept)
            *flag = before;
    }
    seen_flag_rollback(const seen_flag_rollback&) = delete;
    seen_flag_rollback& operator=(const seen_flag_rollback&) = delete;
    void keep() { kept = true; }

private:
    bool* flag;
    bool before;
    bool kept = false;
};

// The removal goes with the level change's files. The result: the level was seen before.
bool drop_stale_level_file(file_set_writer& files, const std::string& path, level_load_mode mode,
                           int old_level_type) {
    bool* seen = seen_flag(you.depth, you.branch);
    if (!seen)
        return false;
    const bool seen_before = *seen;
    const bool test_applies = (you.level_type == LEVEL_DUNGEON && old_level_type == LEVEL_DUNGEON) || mode == llm_new_game;
    if (test_applies && !*seen)
        files.remove(path);
    if (test_applies || you.level_type == LEVEL_DUNGEON)
        *seen = true;
    return seen_before;
}

// The file must be there: the level a restored game was saved on, or a normal level entered
// before in this game (whose file was written when it was left).
bool level_file_expected(level_load_mode mode, bool seen_before) {
    return mode == llm_restore || (mode == llm_level_change && you.level_type == LEVEL_DUNGEON && seen_before);
}

// A level change is refused and the player stays; a restore ends before anything is written.
[[noreturn]] void refuse_level(level_load_mode mode, const std::string& why) {
    if (mode == llm_level_change)
        throw level_change_failure(why);
    end_program_with_reason(-1, why);
}

// Every level file holds the game time it was written at. The level a game was saved on was
// written with the character file, at the same time; a level left earlier is older. A file
// newer than the game, or on a restore not of its time, belongs to another game.
bool level_file_of_this_game(level_load_mode mode) {
    const float level_time = static_cast<float>(current_level.last_visit_time);
    const float game_time = static_cast<float>(you.elapsed_time);
    return mode == llm_restore ? level_time == game_time : level_time <= game_time;
}

void mark_status_redraw() {
    you.redraw_hit_points = you.redraw_magic_points = you.redraw_strength = true;
    you.redraw_intelligence = you.redraw_dexterity = you.redraw_experience = true;
    you.redraw_armour_class = you.redraw_gold = you.redraw_evasion = true;
    you.redraw_status_flags = status_light_mask;
}

void reset_map_memory() { current_level.map_memory.init(map_memory_cell{}); }

void unlink_monster_items() {
    for (const monsters& mon : current_level.mons) {
        if (mon.type == -1)
            continue;
        for (short index : mon.inventory)
            if (is_level_item_index(index))
                current_level.items[index].link = NO_ITEM;
    }
}

void read_level_file(std::FILE* file, const std::string& path) {
    int major = -1;
    int minor = -1;
    if (!read_version_header(file, major, minor))
        end_program(-1, false, "\nLevel file appears to be invalid.\n");
    restore_level_tags(file, major, minor);
    if (std::fgetc(file) != EOF)
        end_program(-1, false, "\nIncomplete read of \"%s\" - aborting.\n", path.c_str());
}

std::string damaged_level_refusal(const std::string& path) {
    return "The way onward is blocked: its level file \"" + path + "\" is damaged";
}

// On a level change the player can stay where they are, so a damaged file is reported.
void read_level_file_for_change(std::FILE* file, const std::string& path) {
    const std::string refusal = damaged_level_refusal(path);
    int major = -1;
    int minor = -1;
    if (!read_version_header(file, major, minor) || major != TAG_MAJOR_VERSION)
        throw level_change_failure(refusal + ".");
    try {
        read_tagged_file(file, TAGTYPE_LEVEL, minor);
    } catch (const save_format_error& error) {
        throw level_change_failure(refusal + " (" + error.what() + ").");
    }
    if (std::fgetc(file) != EOF)
        throw level_change_failure(refusal + " (it runs on past its end).");
}

// Something that is not a level file to read (a FIFO, a directory, a dangling link) has the
// name: it is refused as a damaged file, never waited on nor built over.
[[noreturn]] void refuse_unreadable_level(level_load_mode mode, const std::string& path) {
    if (mode == llm_level_change)
        throw level_change_failure(damaged_level_refusal(path) + ".");
    end_program(-1, false, "\nLevel file appears to be invalid.\n");
}

// The built flag. A file the set removes is as good as gone.
bool read_or_build_level(const std::string& path, level_load_mode mode, bool expected, const file_set_writer& files) {
    const bool removed = files.removes(path);
    const owned_file file{removed ? nullptr : open_regular_stream(path)};
    if (!file && !removed && name_is_taken(path))
        refuse_unreadable_level(mode, path);
    if (file) {
        if (mode == llm_level_change)
            read_level_file_for_change(file.get(), path);
        else
            read_level_file(file.get(), path);
        if (expected && !level_file_of_this_game(mode))
            refuse_level(mode, mode == llm_restore ? "The saved level is from another game: " + path
                                                   : "The way onward is blocked: its level file \"" + path +
                                                         "\" belongs to another game.");
        rebuild_item_chains();
        mark_status_redraw();
        return false;
    }
    if (expected)
        refuse_level(mode, mode == llm_restore ? "The saved level is missing: " + path
                                               : "The way onward is blocked: its level file \"" + path +
                                                     "\" is missing.");
    builder(you.depth, you.level_type);
    if (!(you.depth < 2 && you.level_type == LEVEL_DUNGEON) && one_chance_in(3))
        load_ghost();
    current_level.turns_on_level = 0;
    return true;
}

void arrive(int old_branch, int stair, level_load_mode mode) {
    if (you.level_type == LEVEL_ABYSS) {
        player_set_square_xy(abyss_storage_cell.x, abyss_storage_cell.y);
        return;
    }
    try {
        place_player_on_arrival(old_branch, stair);
    } catch (const level_change_failure& failure) {
        if (mode == llm_level_change)
            throw;
        end_program_with_reason(-1, failure.what());
    }
}

void teleport_monster_under_player() {
    const coord_def at = you.position();
    if (!in_bounds(at))
        return;
    if (monsters* mon = monster_at(at))
        teleport_monster(*mon, true, true);
}

// A quiet arrival costs less time; a new level, not yet stirred, half the step.
int arrival_delay(bool built) {
    int delay = you.species == SPECIES_CENTAUR ? centaur_arrival_time : player_movement_time();
    if (built)
        delay /= 2;
    return delay - diminishing_value(player_stealth(), 50, 50, 150, 150) / 10;
}

void settle_after_level_change(bool built) {
    if (built)
        show_welcome_messages();
    current_level.markers.activate_all(true);
    if (!built)
        catch_up_level(you.elapsed_time - current_level.last_visit_time);
    if (const int delay = arrival_delay(built); delay >= 1) {
        you.time_taken = delay;
        request_view_redraw();
        run_monster_turns();
    }
}

void count_place_stats(level_load_mode mode, bool built, int old_level_type, int old_branch) {
    if (mode == llm_restore)
        return;
    place_stats stats;
    if (mode == llm_new_game ||
        (mode == llm_level_change && (you.branch != old_branch || you.level_type != old_level_type)))
        ++stats.arrivals;
    if (built)
        ++stats.new_levels;
    you.global_info += stats;
    you.current_place_stats() += stats;
}

}  // namespace

void stage_level_save(file_set_writer& files, int absolute_depth, int level_type, int branch) {
    you.previous_target = NO_MONSTER;
    set_item_positions_from_chains();
    files.add(level_file_of(absolute_depth, branch, level_type), [](std::FILE* file) {
        write_tagged_file(file, TAG_MAJOR_VERSION, TAG_MINOR_VERSION, TAGTYPE_LEVEL);
    });
}

namespace {

void commit_level_files(file_set_writer& files, const std::string& path) {
    std::string error;
    if (!files.commit(&error))
        end_program_with_reason(-1, error, "Unable to open \"%s\" for writing", path.c_str());
}

}  // namespace

void save_level(int absolute_depth, int level_type, int branch) {
    file_set_writer files;
    stage_level_save(files, absolute_depth, level_type, branch);
    commit_level_files(files, level_file_of(absolute_depth, branch, level_type));
}

bool load_level(int stair, level_load_mode mode, int old_level_type, signed char old_depth, int old_branch,
                file_set_writer* level_change, const std::function<void()>& arrived) {
    const saved_int_guard transit_stair(you.entry_feature, stair, 0);
    const saved_bool_guard entering(you.entering_level, true, false);
    file_set_writer own_files(save_set_record_path(you.name_text()));
    file_set_writer& files = level_change ? *level_change : own_files;
    const std::string path = level_file_of(you.depth, you.branch, you.level_type);
    seen_flag_rollback seen_unless_entered(seen_flag(you.depth, you.branch));
    const bool expected = level_file_expected(mode, drop_stale_level_file(files, path, mode, old_level_type));
    you.previous_target = NO_MONSTER;
    if (mode != llm_restore)
        clear_all_clouds();
    dungeon_events.clear();
    if (mode == llm_level_change && old_depth != -1) {
        collect_followers();
        if (old_level_type == LEVEL_DUNGEON)
            stage_level_save(files, old_depth, LEVEL_DUNGEON, old_branch);
    }

    bool built = read_or_build_level(path, mode, expected, files);
    if (mode == llm_new_game)
        built = true;
    seal_gates_for_ascent();
    if (built)
        reset_map_memory();
    if (mode != llm_restore) {
        clear_all_clouds();
        arrive(old_branch, stair, mode);
    } else {
        try {
            keep_player_on_standing_ground();
        } catch (const level_change_failure& failure) {
            end_program_with_reason(-1, failure.what());
        }
    }
    if (arrived)
        arrived();
    view_follow_player(view_geometry, hex_pos(you.position()), true);
    teleport_monster_under_player();
    if (mode == llm_level_change) {
        if (is_dungeon_or_pandemonium_level(you.level_type))
            place_arriving_followers();
        place_transit_monsters_at_random();
    }
    mark_status_redraw();
    unlink_monster_items();
    dungeon_events.fire_event(event_enter_level);
    if (mode == llm_level_change)
        settle_after_level_change(built);
    stage_level_save(files, you.depth, you.level_type, you.branch);
    if (!level_change)
        commit_level_files(files, path);
    collect_lava_water();
    count_place_stats(mode, built, old_level_type, old_branch);
    seen_unless_entered.keep();
    return built;
}

bool load_level_map(int branch, int absolute_depth) {
    const std::string path = level_file_of(absolute_depth, branch, LEVEL_DUNGEON);
    const owned_file file{open_regular_stream(path)};
    if (!file)
        return false;
    int major = -1;
    int minor = -1;
    if (!read_version_header(file.get(), major, minor))
        return false;
    try {
        return read_tag_chunk(file.get(), minor) == TAG_LEVEL_MAP;
    } catch (const save_format_error&) {
        return false;
    }
}
