/*
 * Divides an item-eating monster into two weaker ones. All the checks and searches, for a cell and
 * then for a slot, come before the first change, so a refusal leaves the level as it was. The
 * original is halved first and then copied, which is how both parts get the same maximum and
 * experience.
 */
#include "monsters/monster_split.h"

#include <algorithm>

#include "core/hex_region.h"
#include "core/random.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_state.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

// The bounds test must stay first, since the grid lookups after it use the cell as an index.
bool spot_is_free(const coord_def& cell) {
    return in_bounds(cell) && current_level.monster_grid(cell) == NO_MONSTER &&
           !feature_is_solid(current_level.feature_grid(cell)) && cell != you.grid_pos;
}

// The sentinel cell (0, 0) when every neighbour is taken.
coord_def split_spot(const monsters& monster) {
    const hex_pos here(monster.pos());
    for (const hex_vec& offset : hex_disc(1)) {
        const coord_def cell = (here + offset).cell;
        if (spot_is_free(cell))
            return cell;
    }
    // This works as a failure mark only as long as spot_is_free never accepts cell (0, 0).
    return coord_def(0, 0);
}

int free_monster_slot() {
    for (int index = 0; index < MAX_MONSTERS; ++index)
        if (current_level.mons[index].type == -1)
            return index;
    return NO_MONSTER;
}

// A monster at 20 of 25 hit points drops to 12 of 12, while one at 7 of 25 keeps its 7. The
// experience is set afresh before it is scaled, so earlier splits do not compound here: 100
// becomes 61, and the added 1 keeps a 0 from staying 0.
void halve(monsters& monster) {
    monster.max_hit_points /= 2;
    monster.hit_points = std::min(monster.hit_points, monster.max_hit_points);
    init_monster_experience(monster);
    monster.experience = monster.experience * 3 / 5 + 1;
}

void place_copy(const monsters& monster, int slot, const coord_def& spot) {
    monsters& copy = current_level.mons[slot];
    // Copies everything, position included, so the lines below must reset whatever the two may not
    // share.
    copy = monster;
    copy.hit_points = copy.max_hit_points;
    // Item records have one holder; a shared index would be dropped twice.
    copy.inventory.init(static_cast<short>(NO_ITEM));
    copy.energy = 70 + random2(5);
    // The monster's own position and the grid entry have to agree, so they are set together.
    copy.set_position(spot);
    current_level.monster_grid(spot) = static_cast<unsigned char>(slot);
}

void announce_split(const monsters& monster, const coord_def& spot) {
    if (monster_text_message(monster, " splits in two!"))
        return;
    // The noise is left out only when both cells lie in silence.
    if (!in_silence_radius(monster.pos()) || !in_silence_radius(spot))
        mpr("You hear a squelching noise.", MSGCH_SOUND);
}

}  // namespace

bool monster_split(monsters& monster) {
    if (!monster_type_flag(monster.type, mf_eats_items) || monster.hit_points == 1)
        return false;
    const coord_def spot = split_spot(monster);
    if (spot == coord_def(0, 0))
        return false;
    const int slot = free_monster_slot();
    if (slot == NO_MONSTER)
        return false;
    halve(monster);
    place_copy(monster, slot, spot);
    announce_split(monster, spot);
    return true;
}
