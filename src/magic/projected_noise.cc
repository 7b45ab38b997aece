/*
 * Makes a noise at a cell the player picks, then reports what the player hears. Silence at the
 * source stops everything, while silence around the player is tested after the noise, so it hides
 * the message but not the noise itself.
 */
#include "magic/projected_noise.h"

#include <string>

#include "core/hex_geometry.h"
#include "magic/spell_targeting.h"
#include "monsters/noise.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/terrain_features.h"

namespace {

constexpr int noise_loudness = 30;
constexpr int edge_margin = 2;

}  // namespace

void cast_projected_noise() {
    mpr("Choose the noise's source (press '.' or delete to select).");
    more_prompt();
    const coord_def chosen = choose_cell_on_level_map();
    const int x = chosen.x;
    const int y = chosen.y;
    if (in_silence_radius(x, y))
        return;
    bool noise = false;
    // The margin test comes first, so the grid is read only at a cell that passed it. A cell that
    // fails either test leads to the thud.
    if (inside_array_margin(x, y, edge_margin) && !feature_is_solid(current_level.feature_grid[x][y])) {
        make_noise(noise_loudness, x, y);
        noise = true;
    }
    if (in_silence_radius(you.grid_pos))
        return;
    if (noise)
        mpr(std::string("You hear a ") + (see_grid(x, y) ? "distant " : "") + "voice call your name.", MSGCH_SOUND);
    else
        mpr("You hear a dull thud.", MSGCH_SOUND);
}
