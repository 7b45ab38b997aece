/*
 * Saves and restores the map of transit lists, keyed by level id; both directions must handle the
 * id first, then its follower list.
 */
#include "save/game/transit_tag.h"

#include "core/saved_value_guard.h"
#include "monsters/monster_transit.h"
#include "save/game/item_monster_records.h"
#include "save/tag_containers.h"
#include "save/game/tagged_file.h"

void tag_write_monsters_in_transit(tag_cursor& th) {
    marshall_map(th, monster_transit_lists, marshall_level_id, marshall_follower_list);
}

void tag_read_monsters_in_transit(tag_cursor& th, int minor) {
    // Set before unmarshall_map, so that the version is in place while the follower lists are
    // decoded.
    const saved_int_guard minor_version(loading_minor_version, minor);
    reset_monster_transit_lists();
    unmarshall_map(
        th, monster_transit_lists, [](tag_cursor& cursor, level_id& id) { id = unmarshall_level_id(cursor); },
        [](tag_cursor& cursor, monster_transit_list& list) { list = unmarshall_follower_list(cursor); });
}
