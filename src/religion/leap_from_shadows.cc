// The leap out of the shadows: the player picks a cell and pushes off from the wall behind;
// the leap itself is an activity of two turns.
#include "core/game_state.h"
#include "names/activity_kinds.h"
#include "player/canned_messages.h"
#include "religion/ability_effect_groups.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/player.h"
#include "world/target_result.h"
#include "world/terrain_features.h"

namespace {

constexpr int aim_at_cell = 1;
constexpr int leap_turns = 2;

// -1, 0 or 1: the step of the push-off along one axis.
int push_off_step(int along, int across) { return int(2 * along > across) - int(2 * along < -across); }

}  // namespace

bool leap_from_shadows() {
    mpr("Leap to where?", MSGCH_PROMPT);
    target_result target;
    target.valid = false;
    if (game_state.choose_target_hook)
        game_state.choose_target_hook(target, aim_at_cell, 0, false, true, nullptr);
    if (!target.valid) {
        print_canned_message(MSG_OK);
        return false;
    }
    if (target.target() == you.grid_pos) {
        mpr("Jumping on the spot would be fruitless.");
        return false;
    }
    const int dx = target.target_x - you.grid_pos.x;
    const int dy = target.target_y - you.grid_pos.y;
    const int sx = push_off_step(dx, dy);
    const int sy = push_off_step(dy, dx);
    if (!grid_is_solid_xy(you.grid_pos.x - sx, you.grid_pos.y - sy)) {
        mpr("You need something solid to push off from.");
        return false;
    }
    if (game_state.start_activity_hook)
        game_state.start_activity_hook(ACT_LEAP_FROM_SHADOWS, leap_turns, target.target_x, target.target_y);
    return true;
}
