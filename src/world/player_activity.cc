#include "world/player_activity.h"

#include "names/activity_kinds.h"
#include "world/player.h"

bool activity_in_progress() { return !you.activity_queue.empty(); }

int current_activity_kind() {
    return you.activity_queue.empty() ? ACT_NOT_DELAYED : you.activity_queue.front().kind;
}
