#include "save/save_game.h"

#include "core/saved_value_guard.h"
#include "game/game_state.h"

void save_game(bool leave_game, const char* farewell) {
    const saved_bool_guard saving(game_state.saving_game, true);
    // TODO: write the side files (the ".lua" file through lua_save_persist among them), the
    // game-wide state and the character file; when leave_game is set, end the program with
    // the farewell text.
    (void)leave_game;
    (void)farewell;
}
