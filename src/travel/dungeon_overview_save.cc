// The dungeon overview's four maps in the game-wide chunk of the saved game.
#include "travel/dungeon_overview.h"

#include "core/branch.h"
#include "world/shop_record.h"
#include "save/tag_marshall.h"

namespace {

constexpr int last_god = 14;
constexpr int last_portal_kind = 4;
// The bytes one entry takes in the chunk: 10 for a branch number with its level, 18 for a position
// with its value. read_count divides by these, so they must change together with what is written.
constexpr int branch_entry_bytes = 4 + 6;
constexpr int position_entry_bytes = 14 + 4;

bool valid_level_id(const level_id& id) {
    return id.branch >= 0 && id.branch <= NUM_BRANCHES && id.level_type >= LEVEL_DUNGEON &&
           id.level_type <= LEVEL_PORTAL_VAULT;
}

bool valid_level_pos(const level_pos& p) {
    return valid_level_id(p.id) && inside_array_margin(p.pos.x, p.pos.y, 0);
}

// The count goes first and the position comes before the value, which is the order
// read_position_map expects.
void write_position_map(tag_cursor& c, const std::map<level_pos, int>& map) {
    marshall_long(c, static_cast<int>(map.size()));
    for (const auto& [where, value] : map) {
        marshall_level_pos(c, where);
        marshall_long(c, value);
    }
}

// The count read, or -1 when the rest of the chunk cannot hold that many entries.
int read_count(tag_cursor& c, int entry_bytes) {
    // The division rounds down: with 40 bytes left and entries of 18, a count of 2 passes and 3 is
    // refused. A damaged count is thus caught before the loop starts.
    const int count = unmarshall_long(c);
    if (count < 0 || count > c.remaining() / entry_bytes)
        return -1;
    return count;
}

std::string read_branch_stairs(tag_cursor& c) {
    const int count = read_count(c, branch_entry_bytes);
    if (count < 0)
        return "Dungeon overview: bad count of branch entrances";
    for (int i = 0; i < count; ++i) {
        const int branch = unmarshall_long(c);
        const level_id id = unmarshall_level_id(c);
        // Checked before storing, so no bad key enters the map. If a branch occurs twice, the
        // later entry wins.
        if (!is_valid_branch(branch) || !valid_level_id(id))
            return "Dungeon overview: bad branch entrance";
        overview_branch_stairs[branch] = id;
    }
    return {};
}

// Both limits are inclusive, and the text in what names the map in the error.
std::string read_position_map(tag_cursor& c, std::map<level_pos, int>& map, const char* what, int low,
                              int high) {
    const int count = read_count(c, position_entry_bytes);
    if (count < 0)
        return std::string("Dungeon overview: bad count of ") + what;
    for (int i = 0; i < count; ++i) {
        const level_pos where = unmarshall_level_pos(c);
        const int value = unmarshall_long(c);
        if (!valid_level_pos(where) || value < low || value > high)
            return std::string("Dungeon overview: bad entry among the ") + what;
        map[where] = value;
    }
    return {};
}

// Nothing in the chunk marks where a map begins, so this order must match
// marshall_dungeon_overview. After an error the remaining maps are not read, since the cursor may
// no longer stand at the start of one.
std::string read_overview_maps(tag_cursor& c) {
    std::string error = read_branch_stairs(c);
    if (error.empty())
        error = read_position_map(c, overview_shops, "shops", SHOP_WEAPON, SHOP_GENERAL);
    if (error.empty())
        error = read_position_map(c, overview_altars, "altars", 1, last_god);
    if (error.empty())
        error = read_position_map(c, overview_portals, "portals", 1, last_portal_kind);
    return error;
}

}  // namespace

void marshall_dungeon_overview(tag_cursor& c) {
    marshall_long(c, static_cast<int>(overview_branch_stairs.size()));
    for (const auto& [branch, id] : overview_branch_stairs) {
        marshall_long(c, branch);
        marshall_level_id(c, id);
    }
    write_position_map(c, overview_shops);
    write_position_map(c, overview_altars);
    write_position_map(c, overview_portals);
}

std::string unmarshall_dungeon_overview(tag_cursor& c) {
    // The readers add to the maps, so entries from before would otherwise mix with the loaded
    // ones.
    reset_dungeon_overview();
    std::string error;
    try {
        error = read_overview_maps(c);
    } catch (const save_format_error& e) {
        // A format error thrown while reading is turned into an error text like those of the
        // checks; other exceptions pass through.
        error = std::string("Dungeon overview: ") + e.what();
    }
    // A failure can come after some maps were filled, for instance a bad altar once the shops were
    // read, so all four are emptied again.
    if (!error.empty())
        reset_dungeon_overview();
    return error;
}
