// The state shared by the steps of one level-building try.
#include "levelgen/builder_state.h"

#include "core/global_resets.h"
#include "world/level_state.h"
#include "names/feature_names.h"

std::vector<vault_placement> placed_vaults;
// The starting values here and below are repeated in reset_try_values; change both together, or
// the first try differs from later ones.
bool level_veto = false;
bool use_random_vaults = true;
int vault_chance = 9;
int minivault_chance = 3;
bool vault_phase = false;
int areas_before_vaults = 0;
std::unique_ptr<feature_colour_grid> coloured_cell_features;
builder_mask_grid level_build_mask;

namespace {

// Shared by reset_builder_globals and reset_level; a new per-try value belongs here so that both
// restore it.
void reset_try_values() {
    level_veto = false;
    coloured_cell_features.reset();
    vault_chance = 9;
    minivault_chance = 3;
    use_random_vaults = true;
    vault_phase = false;
    areas_before_vaults = 0;
}

// Traps, items, monsters, both grids and shops; clouds and memory stay.
void reset_level_contents(level_state& level) {
    // Traps, monsters and shops are emptied by their type alone; their other fields keep old
    // values.
    for (trap_record& trap : level.traps)
        trap.type = TRAP_NONE;
    // The record's own reset, as reset_level_item gives the current level's; this level may be
    // another.
    for (item_record& item : level.items)
        item.reset();
    for (monsters& mon : level.mons)
        mon.type = -1;
    level.monster_grid.init(NO_MONSTER);
    level.item_grid.init(NO_ITEM);
    for (shop_record& shop : level.shops)
        shop.type = SHOP_NONE;
}

}  // namespace

// Touches builder state only, whereas reset_level also empties current_level.
void reset_builder_globals() {
    reset_builder_state();
    reset_try_values();
}

// Its constructor does the registering at program start, so nothing needs to refer to it by name.
static const global_reset_registration reset_builder_globals_registration(
    230, reset_builder_globals,
    {"placed_vaults", "level_veto", "use_random_vaults", "vault_chance", "minivault_chance", "vault_phase",
     "areas_before_vaults", "coloured_cell_features", "level_build_mask"});

void reset_builder_state() {
    placed_vaults.clear();
    level_build_mask.init(0);
}

void reset_level() {
    reset_builder_state();
    reset_try_values();
    // A try starts from solid rock, out of which the layouts are cut.
    current_level.feature_grid.init(feat::rock_wall);
    current_level.colour_grid.init(0);
    reset_level_contents(current_level);
    current_level.markers.clear();
}

// Success does not lift a veto set earlier in the try; only reset_try_values clears it.
bool note_main_vault_result(bool placed) {
    if (placed)
        vault_chance = 0;
    else
        level_veto = true;
    return placed;
}
