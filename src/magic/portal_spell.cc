/*
 * Moves the player up or down the main Dungeon by a chosen number of levels. The place and the
 * floor are checked before any question, then direction and count are asked in turn, and a cancel
 * at either leaves the depth as it was. Once both are known, the depth is rewritten and the level
 * change is handed to the hook in game_state.
 */
#include "magic/portal_spell.h"

#include <algorithm>

#include "core/game_state.h"
#include "names/feature_names.h"
#include "player/canned_messages.h"
#include "ui/console/console.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int main_dungeon = 0;
constexpr int ordinary_level = 0;
constexpr int deepest_jump_start = 35;
constexpr int deepest_landing = 26;
constexpr int cancelled = 0;

// +1 down, -1 up, 0 cancelled. Only the main Dungeon gets here, where the 0-based depth in the
// branch is the absolute depth.
int read_direction() {
    mpr("Which direction ('<' for up, '>' for down, 'x' to quit)?", MSGCH_PROMPT);
    for (;;) {
        const int key = getch();
        // A hung-up console counts as 'x'; otherwise the loop would wait for keys that cannot
        // come.
        if (key == 'x' || console_hung_up())
            return cancelled;
        if (key == '<') {
            // A refused direction stays in the loop, so the player can still choose the other one.
            if (you.depth == 0)
                mpr("You can't go any further upwards with this spell.");
            else
                return -1;
        } else if (key == '>') {
            if (you.depth == deepest_jump_start)
                mpr("You can't go any further downwards with this spell.");
            else
                return 1;
        }
    }
}

// 1 to 9, or 0 cancelled.
int read_level_count() {
    mpr("How many levels (1 - 9, 'x' to quit)?", MSGCH_PROMPT);
    for (;;) {
        const int key = getch();
        if (key == 'x' || console_hung_up())
            return cancelled;
        if (key >= '1' && key <= '9')
            return key - '0';
    }
}

}  // namespace

int cast_portal() {
    if (you.branch != main_dungeon || you.level_type != ordinary_level) {
        mpr("This spell doesn't work here.");
        return -1;
    }
    if (current_level.feature_grid(you.grid_pos) != feat::floor) {
        mpr("You must find a clear area in which to cast this spell.");
        return -1;
    }
    const int direction = read_direction();
    // Both ways of cancelling end as 0, which no accepted count can be.
    const int count = direction == cancelled ? cancelled : read_level_count();
    if (count == cancelled) {
        print_canned_message(MSG_OK);
        return -1;
    }
    // Kept for the hook, because you.depth is overwritten before the call.
    const int old_depth = you.depth;
    // From depth 20, '>' and 9 give 29, cut to 26; from depth 4, '<' and 9 give -5, raised to 0.
    const int new_depth = std::clamp(you.depth + direction * count, 0, deepest_landing);
    mpr("You fall through a mystic portal, and materialise at the foot of a staircase.");
    more_prompt();
    // One level short of the landing, since the hook is given a staircase leading down: a landing
    // at 26 sets 25 here.
    you.depth = new_depth - 1;
    if (game_state.descend_from_depth_hook)
        game_state.descend_from_depth_hook(old_depth, feat::stone_stairs_down_i);
    return 1;
}
