/*
 * Brings the console up and down around a game, with console_ready recording whether stop_console
 * has anything to close.
 */
#include "ui/console_session.h"

#include "core/end_program.h"
#include "core/game_state.h"
#include "names/feature_display.h"
#include "options/option_values.h"
#include "ui/console/console.h"
#include "ui/message_stream.h"
#include "ui/view_geometry.h"

void start_console() {
    game_state.stop_console_hook = stop_console;
    // Set before console_init, so a stop_console call made during the later start-up steps already
    // gets past its guard and closes the console.
    game_state.console_ready = true;
    console_init();
    init_view_geometry(view_geometry);
    if (displayed_char_set() == CSET_UNICODE)
        end_program(1, false, "Unicode glyphs are not available, please change your char_set option");
}

void stop_console() {
    if (!game_state.console_ready)
        return;
    console_shutdown();
    delete_message_streams();
    game_state.console_ready = false;
}

int displayed_char_set() {
    return console_shows_extended_glyphs() ? current_options.char_set : CSET_ASCII;
}
