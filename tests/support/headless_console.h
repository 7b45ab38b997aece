// A headless console for tests: an in-memory screen as the console host, taken down with the state it touched.
#pragma once

#include "core/game_state.h"
#include "game/front_hooks.h"
#include "options/option_values.h"
#include "platform/hangup_state.h"
#include "platform/headless_host.h"
#include "ui/console/console.h"
#include "ui/console_session.h"
#include "ui/keymap.h"
#include "ui/message_state.h"

// Installs a headless host of the given size and brings the console up; the destructor takes it
// down, puts the previous host back and leaves the game state (and for a game, the options and
// messages) at their defaults. Fixtures inherit it next to testing::Test so that `host` reads plainly.
class headless_console {
public:
    // How far the console is brought up.
    enum start_mode {
        // start_console() with fresh options, messages and keys: the console of a game.
        game,
        // As game, but the test calls start_console() itself.
        game_later,
        // console_init() alone: the console library; options and messages are left as they are.
        library,
    };

    explicit headless_console(int columns = 80, int rows = 24, start_mode start = game)
        : host(columns, rows), mode(start) {
        previous = install_console_host(&host);
        console_set_auto_cursor(true);
        if (start == library) {
            pending_keys.clear();
            console_init();
            return;
        }
        reset_options(current_options);
        reset_message_state();
        pending_keys.clear();
        if (start == game)
            start_console();
    }
    ~headless_console() {
        if (mode == library)
            console_shutdown();
        else
            stop_console();
        install_console_host(previous);
        reset_game_state();
        reset_hangup_state();
        install_front_hooks();
        if (mode == library) {
            pending_keys.clear();
            return;
        }
        reset_options(current_options);
        reset_message_state();
        pending_keys.clear();
    }
    headless_console(const headless_console&) = delete;
    headless_console& operator=(const headless_console&) = delete;

    headless_host host;

private:
    start_mode mode;
    console_host* previous = nullptr;
};
