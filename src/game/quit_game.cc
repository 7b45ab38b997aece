/*
 * Asks for a typed confirmation and, when it is given, ends the game through damage_player with
 * its own death type; on any other answer play goes on.
 */
#include "game/quit_game.h"

#include <strings.h>

#include "player/damage.h"
#include "player/death_type.h"
#include "player/canned_messages.h"
#include "ui/console/console.h"
#include "ui/line_input.h"
#include "ui/message.h"

namespace {
constexpr int quit_answer_size = 10;  // nine characters and the end
}  // namespace

void quit_game() {
    mpr("Are you sure you want to quit (enter \"yes\" to confirm)? ", MSGCH_PROMPT);
    char answer[quit_answer_size] = {};
    const int result = read_line_with_history(answer, sizeof answer, console_columns(), nullptr, nullptr);
    // Both tests must pass: a non-zero result refuses whatever the buffer holds. Case is ignored,
    // so "YES" quits too.
    if (result == 0 && strcasecmp(answer, "yes") == 0) {
        damage_player(-9999, 0, KILLED_BY_QUITTING, nullptr, true);
        return;
    }
    print_canned_message(MSG_OK);
}
