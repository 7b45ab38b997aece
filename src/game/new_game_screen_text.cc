// What the screens of a new character share: their console colours and the way out.
#include "game/new_game_screen_text.h"

#include "core/end_program.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"

int read_raw_screen_key() {
    const int key = next_pending_key();
    return key == -1 ? get_raw_key() : key;
}

void say_goodbye() {
    end_program(0, false, "Goodbye!");
}
