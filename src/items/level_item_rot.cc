// Time passing for the items of a level: corpses and chunks rot, dry fountains refill.
#include "items/level_item_rot.h"

#include "world/level_state.h"
#include "core/random.h"
#include "items/butchering.h"
#include "items/item_kinds.h"
#include "items/level_item_removal.h"
#include "monsters/monster_type_predicates.h"

namespace {

constexpr int rot_time_unit = 20;
constexpr int fountain_time_unit = 1000;
constexpr int skeleton_rot_count = 200;
constexpr int skeleton_colour = 7;
constexpr int refilled_fountain = 202;
constexpr int first_dry_fountain = 203;
constexpr int last_dry_fountain = 209;

// For these items special counts down the time left. An item being butchered is kept even when its
// count drops to zero or below; it goes on a later pass, once butchering has ended.
void rot_item(int index, int rot) {
    item_record& item = current_level.items[index];
    if (item.special > rot || item_is_being_butchered(&item)) {
        item.special -= rot;
        return;
    }
    if (item.item_class == ICLASS_FOOD || item.kind == CORPSE_SKELETON)
        destroy_level_item(index, false);
    else
        rot_corpse_to_skeleton(index);
}

// One unsigned comparison tests both ends: a feature below 203 gives a negative difference, which
// wraps to a huge value and fails.
bool is_dry_fountain(int feature) {
    return static_cast<unsigned>(feature - first_dry_fountain) <=
           static_cast<unsigned>(last_dry_fountain - first_dry_fountain);
}

// Counted, without an early exit, so that the compiler tests several cells at once: most
// columns hold no dry fountain, and walking a whole level cell by cell cost more than the
// rest of the slow update.
bool column_has_dry_fountain(const FixedArray1D<dungeon_feature_type, hex_array_size>& column) {
    int found = 0;
    for (const dungeon_feature_type feature : column)
        found += is_dry_fountain(feature);
    return found != 0;
}

void refill_fountains(int tries) {
    for (int x = 0; x < hex_array_size; ++x) {
        if (!column_has_dry_fountain(current_level.feature_grid[x]))
            continue;
        for (int y = 0; y < hex_array_size; ++y) {
            dungeon_feature_type& feature = current_level.feature_grid[x][y];
            if (!is_dry_fountain(feature))
                continue;
            // Each success moves the feature one step down towards 202, so 205 needs three. The
            // draw comes before the feature test, so a dry fountain always uses the same number of
            // draws, even once it is full.
            for (int t = 0; t < tries; ++t)
                if (one_chance_in(100) && feature > refilled_fountain)
                    feature = static_cast<dungeon_feature_type>(feature - 1);
        }
    }
}

}  // namespace

// The corpse's plus holds its monster type. The record is changed in place, so its slot, cell and
// link stay as they were.
void rot_corpse_to_skeleton(int index) {
    item_record& corpse = current_level.items[index];
    if (!monster_type_has_skeleton(corpse.plus)) {
        destroy_level_item(index, false);
        return;
    }
    corpse.kind = CORPSE_SKELETON;
    corpse.special = skeleton_rot_count;
    corpse.colour = skeleton_colour;
}

bool item_rots(const item_record& item) {
    if (item.item_class == ICLASS_CORPSE)
        return item.kind == CORPSE_BODY || item.kind == CORPSE_SKELETON;
    return item.item_class == ICLASS_FOOD && item.kind == FOOD_CHUNK;
}

void rot_level_items(double elapsed_time) {
    if (elapsed_time <= 0)
        return;
    const long time = static_cast<long>(elapsed_time);
    // Whole units only: 39 time units rot an item by 1, and the remaining 19 are not carried to
    // the next call.
    const int rot = static_cast<int>(time / rot_time_unit);
    for (int i = 0; i < MAX_ITEMS; ++i)
        if (item_record_in_use(current_level.items[i]) && item_rots(current_level.items[i]))
            rot_item(i, rot);
    // The remainder becomes a chance of one more try: 2500 time units give 2 tries, and a third
    // with a chance of 500 in 1000.
    int tries = static_cast<int>(time / fountain_time_unit);
    if (random2(fountain_time_unit) < time % fountain_time_unit)
        ++tries;
    if (tries >= 1)
        refill_fountains(tries);
}
