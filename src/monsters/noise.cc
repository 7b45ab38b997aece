/*
 * Spreads a sound from one cell to the player and to the monsters in reach, comparing squared
 * distances throughout. The result speaks for the player alone; monsters may have reacted even
 * when it is false.
 */
#include "monsters/noise.h"

#include "world/level_state.h"
#include "player/player_surroundings.h"
#include "monsters/monster_reactions.h"
#include "world/player.h"
#include "ui/message.h"

namespace {
constexpr int mev_disturbed = 1;
constexpr int mev_alert = 3;
}  // namespace

bool make_noise(int loudness, int x, int y, const char* message) {
    if (in_silence_radius(x, y))
        return false;
    // Loudness acts as a radius: 8 gives a reach of 64, compared with the squared distance.
    const int reach = loudness * loudness;
    const coord_def player = you.grid_pos;
    bool heard = false;
    if (reach >= hex_distance_sq(player.x, player.y, x, y) && hearing_possible(x, y)) {
        if (message)
            mpr(message, MSGCH_SOUND);
        heard = true;
    }
    const bool at_player = player == coord_def(x, y);
    for (monsters& monster : current_level.mons) {
        // Free slots are skipped, and silence is tested again at the listener, since a sound made
        // outside it may still reach a monster inside.
        if (monster.type == -1 || reach < hex_distance_sq(monster.x, monster.y, x, y) ||
            in_silence_radius(monster.x, monster.y))
            continue;
        if (at_player)
            monster_react_event(monster, mev_alert, FOE_PLAYER, x, y);
        else
            monster_react_event(monster, mev_disturbed, NO_MONSTER, x, y);
    }
    return heard;
}
