#include "levelgen/level_builder.h"

#include "core/place.h"
#include "core/string_util.h"
#include "game/game_state.h"
#include "save/save_game.h"
#include "travel/level_identity.h"

namespace {

constexpr int level_build_tries = 20;

// TODO: reset_level, build_dungeon_level and valid_dungeon_level with the layouts, vaults and
// population; until they exist no try succeeds.
bool build_and_validate(int /*level_number*/, int /*level_type*/, int /*try_number*/) {
    return false;
}

}  // namespace

bool builder(int level_number, int level_type) {
    for (int attempt = 1; attempt <= level_build_tries; ++attempt)
        if (build_and_validate(level_number, level_type, attempt))
            return true;

    if (!game_state.map_stat_gen) {
        const std::string farewell = format_to_string(
            "Unable to generate level for '%s'!", short_level_name(current_level_id()).c_str());
        save_game(true, farewell.c_str());
    }
    return false;
}
