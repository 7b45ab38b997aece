// A small program on the real terminal host for the terminal tests: it draws code page
// 437 glyphs and the 16 colours, shows every key code it reads, and ends in the way a
// command asks ("!" then a letter), so that each exit path can be checked from outside.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/game_state.h"
#include "options/option_values.h"
#include "platform/terminal_host.h"
#include "ui/console/console.h"
#include "ui/view_geometry.h"

namespace {

// Bytes whose glyphs the tests look for.
const unsigned char glyph_bytes[] = {0xB0, 0xB1, 0xB2, 0xDB, 0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC,
                                     0x01, 0x03, 0x1E, 0xE0, 0xE3, 0x9C, 0xF8, 0xFB, 0x7F, 0};

void draw_row(int row, const std::string& text, int colour = 7) {
    console_goto(1, row);
    console_set_colour(colour);
    console_write_string(text);
    console_clear_to_eol();
}

void draw_screen(int keys, int last_key, const std::string& line) {
    draw_row(1, "quarn console probe");
    console_goto(1, 2);
    console_set_colour(7);
    console_write_string("glyphs:");
    for (const unsigned char* b = glyph_bytes; *b; ++b)
        console_put_char(*b);
    console_clear_to_eol();
    // Colour c is the letter 'A' + c at column 9 + c; then white on blue and yellow on red.
    console_goto(1, 3);
    console_write_string("colour:");
    console_put_char(' ');
    for (int c = 0; c < 16; ++c) {
        console_set_colour(c);
        console_put_char('A' + c);
    }
    console_set_colour(0x1F);
    console_put_char('W');
    console_set_colour(0x4E);
    console_put_char('Y');
    console_set_colour(7);
    console_clear_to_eol();
    draw_row(4, "escdelay=" + std::to_string(terminal_escape_delay_ms));
    draw_row(5, "size=" + std::to_string(console_columns()) + "x" + std::to_string(console_rows()));
    draw_row(6, "keys=" + std::to_string(keys) + " last=" + std::to_string(last_key) + " .");
    draw_row(7, "line=" + line + "|");
    draw_row(8, "pid=" + std::to_string(getpid()));
    console_goto(1, 10);
    console_flush();
}

}  // namespace

int main(int argc, char** argv) {
    // As under a wrapper that ignores hang-ups: the end of the terminal must still end it.
    if (argc > 1 && std::string(argv[1]) == "ignore-hangup")
        std::signal(SIGHUP, SIG_IGN);
    console_init();
    init_view_geometry(view_geometry);
    console_clear();

    int keys = 0;
    int last_key = 0;
    std::string line;
    bool command = false;
    while (true) {
        // As the main loop does: pick up a resize that came during the key wait.
        game_state.run_size_check();
        if (game_state.resize_requested) {
            on_console_resize(false);
            console_clear();
        }
        draw_screen(keys, last_key, line);
        const int key = console_read_key();
        if (!command && key == '!') {
            command = true;
            continue;
        }
        if (command) {
            command = false;
            switch (key) {
            case 'q':  // the normal end
                console_shutdown();
                return 0;
            case 'x':  // exit without shutting the console down: the exit hook restores
                std::exit(3);
            case 'f':  // the fatal-exit path: console down, message, failure code
                console_shutdown();
                std::fputs("probe: fatal error\n", stderr);
                std::exit(1);
            case 's':
                std::raise(SIGSEGV);
                break;
            case 'a':
                std::abort();
            case 'm':  // mouse input on, or off again
                current_options.mouse_input = true;
                set_mouse_mode(!game_state.mouse_enabled, true);
                continue;
            case 'l': {
                // The prompt reaches the screen only once the read waits for keys.
                console_goto(1, 9);
                console_set_colour(7);
                console_write_string("> ");
                console_set_colour(14);
                char buffer[40];
                console_read_line(buffer, sizeof buffer);
                line = buffer;
                console_goto(1, 9);
                console_set_colour(7);
                console_clear_to_eol();
                continue;
            }
            default:
                break;
            }
        }
        ++keys;
        last_key = key;
    }
}
