#include "save/transit_tag.h"

#include "core/saved_value_guard.h"
#include "monsters/monster_transit.h"
#include "save/tagged_file.h"

void tag_write_monsters_in_transit(tag_cursor& th) {
    // TODO: the follower lists, with the monster records of the level files. Until then a
    // save with followers fails rather than losing them.
    if (!monster_transit_lists.empty())
        throw save_format_error("monsters in transit cannot be saved yet");
    marshall_long(th, 0);
}

void tag_read_monsters_in_transit(tag_cursor& th, int minor) {
    const saved_int_guard minor_version(loading_minor_version, minor);
    reset_monster_transit_lists();
    const int destinations = unmarshall_long(th);
    // TODO: read each destination's follower list, with the monster records.
    if (destinations != 0)
        throw save_format_error("monsters in transit cannot be read yet");
}
