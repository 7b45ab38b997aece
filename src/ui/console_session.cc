#include "ui/console_session.h"

#include "core/end_program.h"
#include "core/game_state.h"
#include "options/option_values.h"
#include "ui/console/console.h"
#include "ui/message_stream.h"
#include "ui/view_geometry.h"

namespace {
constexpr int char_set_unicode = 3;
}

void start_console() {
    game_state.stop_console_hook = stop_console;
    game_state.console_ready = true;
    console_init();
    init_view_geometry(view_geometry);
    if (current_options.char_set == char_set_unicode)
        end_program(1, false, "Unicode glyphs are not available, please change your char_set option");
}

void stop_console() {
    if (!game_state.console_ready)
        return;
    console_shutdown();
    delete_message_streams();
    game_state.console_ready = false;
}
