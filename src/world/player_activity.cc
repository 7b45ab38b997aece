/*
 * Queries read the front of the player's queue directly, while requests go out through hooks in
 * game_state and are dropped silently when the hook is unset.
 */
#include "world/player_activity.h"

#include "core/game_state.h"
#include "names/activity_kinds.h"
#include "world/player.h"

bool activity_in_progress() { return !you.activity_queue.empty(); }

int current_activity_kind() {
    // The empty test comes first because front() on an empty deque is undefined.
    return you.activity_queue.empty() ? ACT_NOT_DELAYED : you.activity_queue.front().kind;
}

void request_activity(int kind, int duration, int parm1, int parm2) {
    if (game_state.start_activity_hook)
        game_state.start_activity_hook(kind, duration, parm1, parm2);
}

void request_stop_butchering() {
    if (game_state.stop_butchering_hook)
        game_state.stop_butchering_hook();
}
