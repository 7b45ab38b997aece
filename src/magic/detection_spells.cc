/*
 * Finds things round the player and writes them into map memory. Each cast draws its range once,
 * so one radius holds for the whole cast. Creatures and items are looked up cell by cell over a
 * disc, while traps come from the level's own trap list. Creature marks may be blurred; items and
 * traps are marked where they are.
 */
#include "magic/detection_spells.h"

#include <algorithm>

#include "core/hex_geometry.h"
#include "core/hex_random.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "monsters/monster_reactions.h"
#include "names/feature_names.h"
#include "player/trap_effects.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

constexpr int edge_margin = 5;
constexpr int detected_monster_base = 297;
constexpr int detected_item_object = 274;
constexpr int fuzz_tries = 5;
constexpr int clever_caster = 4;
constexpr int mev_disturbed = 1;
constexpr int free_trap_slot = 100;

// Every cell of the disc of the range round the player that stays clear of the array edges.
template <class cell_action>
void for_cells_in_range(int range, cell_action action) {
    const hex_pos centre(you.grid_pos);
    for (const hex_vec offset : hex_disc(range)) {
        const coord_def cell = (centre + offset).cell;
        if (inside_array_margin(cell.x, cell.y, edge_margin))
            action(cell);
    }
}

bool notices_detection(const monsters& monster) {
    return monster_type_intelligence(monster.type) == clever_caster
           && monster_type_flag(monster.type, mf_spellcaster);
}

}  // namespace

// Power 20 gives 28 to 35. From power 50 on the range stays between 58 and 65.
int detection_range(int power) { return 8 + random2(8) + std::min(power, 50); }

void detection_fuzz(int power, int& radius, int& chance) {
    power = std::max(power, 1);
    radius = power < 50 ? 2 : 1;
    // Power 30 gives 100 - 2610 / 59 = 56 per cent. The floor of 10 is reached at power 60.
    chance = std::max(100 - (90 * (power - 1)) / 59, 10);
}

void mark_detected_monster(int x, int y, const monsters& monster, int chance, int radius) {
    coord_def shown(x, y);
    if (random2(100) < chance) {
        // If no try lands on an open cell within bounds, shown keeps the monster's true position.
        for (int attempt = 0; attempt < fuzz_tries; ++attempt) {
            const coord_def tried = (hex_pos(x, y) + random_hex_offset_within(radius)).cell;
            if (in_bounds(tried) && !feature_is_solid(current_level.feature_grid(tried))) {
                shown = tried;
                break;
            }
        }
    }
    // Adding the type to the base lets the remembered object tell which kind of monster was found.
    set_map_memory_object(shown.x, shown.y, static_cast<unsigned short>(detected_monster_base + monster.type));
    set_map_detected_monster(shown.x, shown.y, true);
}

void cast_detect_creatures(int power) {
    const int range = detection_range(power);
    int radius = 0;
    int chance = 0;
    detection_fuzz(power, radius, chance);
    // Old marks must go before the loop writes new ones, or this cast would wipe its own findings.
    clear_map_memory(false, true);
    mpr("You detect creatures!");
    for_cells_in_range(range, [&](const coord_def& cell) {
        const int index = current_level.monster_grid(cell);
        if (index == NO_MONSTER)
            return;
        monsters& monster = current_level.mons[index];
        mark_detected_monster(cell.x, cell.y, monster, chance, radius);
        // The monster is told the player's real position, wherever its own mark ended up.
        if (notices_detection(monster))
            monster_react_event(monster, mev_disturbed, FOE_PLAYER, you.grid_pos.x, you.grid_pos.y);
    });
}

void cast_detect_items(int power) {
    const int range = detection_range(power);
    mpr("You detect items!");
    for_cells_in_range(range, [](const coord_def& cell) {
        if (current_level.item_grid(cell) == NO_ITEM)
            return;
        // The same object is stored whatever the item is, so the map shows that something lies
        // there but not what.
        set_map_memory_object(cell.x, cell.y, detected_item_object);
        set_map_detected_item(cell.x, cell.y, true);
    });
}

int detect_traps(int power) {
    const int range = detection_range(power);
    int found = 0;
    for (trap_record& trap : current_level.traps) {
        if (trap.type == free_trap_slot)
            continue;
        const coord_def cell(trap.x, trap.y);
        // The comparison is strict: with a range of 30, a trap 29 cells away is revealed and one
        // at 30 stays hidden.
        if (hex_distance(cell, you.grid_pos) >= range || current_level.feature_grid(cell) != feat::undiscovered_trap)
            continue;
        const int category = trap_category(trap.type);
        // The category serves as both the new feature and the remembered object, so level and map
        // agree.
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(category);
        set_map_memory_object(cell.x, cell.y, static_cast<unsigned short>(category));
        mark_map_magic_mapped(cell.x, cell.y);
        ++found;
    }
    return found;
}
