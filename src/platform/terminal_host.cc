#include "platform/terminal_host.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <iterator>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/code_page_437.h"
#include "platform/hangup_state.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_type.h"

namespace {

constexpr int code_page_437 = 437;
constexpr int code_page_utf8 = 65001;
constexpr int code_page_ascii = 20127;

// The console's colour order (black, blue, green, cyan, red, magenta, brown, light grey)
// as curses colours.
constexpr short curses_colour_of[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                      COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
static_assert(std::size(curses_colour_of) == 8);

constexpr int fatal_signals[] = {SIGSEGV, SIGABRT, SIGTERM, SIGHUP, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
constexpr int fatal_signal_count = sizeof fatal_signals / sizeof fatal_signals[0];

constexpr char title_push[] = "\033[22;0t";
constexpr char title_pop[] = "\033[23;0t";

// What the fatal-signal handler needs, prepared while the terminal is taken; a handler
// may only write bytes and set the terminal modes.
struct signal_restore_state {
    volatile std::sig_atomic_t terminal_taken = 0;
    volatile std::sig_atomic_t title_pushed = 0;
    char sequence[512] = {};
    std::size_t sequence_length = 0;
    termios original{};
    bool original_valid = false;
    struct sigaction previous[fatal_signal_count] = {};
    bool installed[fatal_signal_count] = {};
};

signal_restore_state restore_state;

void write_all(const char* s, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(STDOUT_FILENO, s, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        s += w;
        n -= static_cast<std::size_t>(w);
    }
}

extern "C" void restore_terminal_on_signal(int sig) {
    const int saved_errno = errno;
    if (restore_state.terminal_taken) {
        restore_state.terminal_taken = 0;
        write_all(restore_state.sequence, restore_state.sequence_length);
        if (restore_state.title_pushed)
            write_all(title_pop, sizeof title_pop - 1);
        if (restore_state.original_valid)
            tcsetattr(STDIN_FILENO, TCSANOW, &restore_state.original);
    }
    for (int i = 0; i < fatal_signal_count; ++i)
        if (fatal_signals[i] == sig)
            sigaction(sig, &restore_state.previous[i], nullptr);
    errno = saved_errno;
    // Blocked until the handler returns; then the action in force before ours runs.
    raise(sig);
}

// Once a game is in play the hang-up and stop signals only record themselves (hangup_state.h).
bool recorded_while_deferred(int sig) { return (sig == SIGHUP || sig == SIGTERM) && hangups_deferred(); }

void install_signal_handlers() {
    for (int i = 0; i < fatal_signal_count; ++i) {
        if (recorded_while_deferred(fatal_signals[i])) {
            restore_state.installed[i] = false;
            continue;
        }
        struct sigaction old {};
        if (sigaction(fatal_signals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN) {
            restore_state.installed[i] = false;
            continue;
        }
        struct sigaction ours {};
        ours.sa_handler = restore_terminal_on_signal;
        sigemptyset(&ours.sa_mask);
        ours.sa_flags = 0;
        restore_state.installed[i] = sigaction(fatal_signals[i], &ours, &restore_state.previous[i]) == 0;
    }
}

void remove_signal_handlers() {
    for (int i = 0; i < fatal_signal_count; ++i) {
        if (restore_state.installed[i] && !recorded_while_deferred(fatal_signals[i]))
            sigaction(fatal_signals[i], &restore_state.previous[i], nullptr);
        restore_state.installed[i] = false;
    }
}

// A terminfo string capability, or null when the terminal has none.
const char* capability(const char* name) {
    char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1))
        return nullptr;
    return s;
}

// Appends a capability without its padding ("$<...>"), which only tputs understands.
void append_without_padding(std::string& out, const char* s) {
    if (!s)
        return;
    for (; *s; ++s) {
        if (s[0] == '$' && s[1] == '<') {
            const char* end = std::strchr(s, '>');
            if (end) {
                s = end;
                continue;
            }
        }
        out += *s;
    }
}

struct colour_choice {
    attr_t attributes;
    short pair;
};

class terminal_host final : public console_host {
public:
    ~terminal_host() override = default;

    void open() override;
    void close() override;
    bool input_valid() const override { return screen != nullptr; }
    bool output_valid() const override { return screen != nullptr; }
    std::string open_failure() const override { return failure; }

    std::string title() const override { return current_title; }
    bool set_title(const std::string& title) override;
    int input_code_page() const override { return input_cp; }
    int output_code_page() const override { return output_cp; }
    bool set_input_code_page(int code_page) override;
    bool set_output_code_page(int code_page) override;
    unsigned input_mode() const override { return in_mode; }
    bool set_input_mode(unsigned mode) override;
    bool set_output_mode(unsigned mode) override;
    void discard_input() override;

    bool window_size(int& columns, int& rows) const override;
    bool write_cells(int left, int top, int width, int height, const console_cell* cells) override;
    bool read_cells(int left, int top, int width, int height, console_cell* cells) const override;
    bool scroll_rect(int left, int top, int width, int height, int to_left, int to_top,
                     console_cell fill) override;
    bool set_cursor_position(int x, int y) override;
    bool set_cursor_info(int size, bool visible) override;
    bool set_text_attribute(std::uint16_t attribute) override;

    bool read_input(input_record& record) override;
    int peek_input(input_record* records, int max) override;
    int read_line(char* buffer, int capacity) override;
    void sleep_ms(int ms) override;

private:
    void set_up_colours();
    void set_up_input();
    void set_up_restore_sequence();
    void set_mouse_reporting(bool on);
    void size_shadow(int columns, int rows);
    void draw_row(int y, int x0, int x1);
    void show_pending();
    bool next_record(bool wait, input_record& record);
    bool read_byte(int timeout_ms, int& c);
    void resize_record(input_record& record);
    void push_pending(const input_record& record);
    bool pop_pending(input_record& record);
    void echo_line(const char* text, int length, int shown, int start_x, int start_y, int cursor);

    SCREEN* screen = nullptr;
    bool exit_hook_registered = false;
    // Why the last open failed; empty when it opened.
    std::string failure;

    // What the terminal shows, as the console's own cells, so reads need no conversion.
    int shadow_columns = 0;
    int shadow_rows = 0;
    std::vector<console_cell> shadow;
    std::vector<cchar_t> row_buffer;
    std::vector<console_cell> scroll_buffer;
    std::array<colour_choice, 256> colours{};
    terminal_key_decoder decoder;
    // Reads that failed in a row without a hang-up to explain them.
    int read_errors = 0;
    // The terminal's sequences that turn mouse reporting on and off; empty without a mouse.
    std::string mouse_on;
    std::string mouse_off;
    bool mouse_reporting = false;

    bool screen_dirty = false;
    int cursor_x = 0;
    int cursor_y = 0;
    std::uint16_t line_attribute = 7;

    std::string current_title;
    std::string title_start;
    std::string title_end;

    int initial_cp = code_page_utf8;
    int input_cp = code_page_utf8;
    int output_cp = code_page_utf8;
    unsigned in_mode = 0;

    // Records read ahead (by a peek, or kept back during a line read), oldest first.
    std::array<input_record, 64> pending{};
    int pending_first = 0;
    int pending_count = 0;
};

terminal_host& the_terminal_host() {
    static terminal_host host;
    return host;
}

extern "C" void restore_terminal_at_exit() {
    the_terminal_host().close();
}

void terminal_host::open() {
    if (screen)
        return;
    failure.clear();
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return;
    // Refused before curses writes anything: a terminal that cannot place the cursor would
    // show the whole screen on one row.
    failure = terminal_type_refusal(std::getenv("TERM"));
    if (!failure.empty())
        return;
    const std::string term_type = std::getenv("TERM");

    std::setlocale(LC_ALL, "");
    // Numbers are read and written the same way whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    const char* codeset = nl_langinfo(CODESET);
    initial_cp = (codeset && std::strcmp(codeset, "UTF-8") == 0) ? code_page_utf8 : code_page_ascii;
    input_cp = output_cp = initial_cp;

    restore_state.original_valid = tcgetattr(STDIN_FILENO, &restore_state.original) == 0;
    // Ours go in before curses starts, so curses keeps its hands off these signals.
    install_signal_handlers();

    screen = newterm(nullptr, stdout, stdin);
    if (!screen) {
        remove_signal_handlers();
        failure = "The terminal type '" + term_type + "' could not be set up.";
        return;
    }
    set_term(screen);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // The keys are decoded here, byte by byte, not by curses.
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    leaveok(stdscr, FALSE);

    // raw leaves the discard and literal-next characters and flow control to some
    // systems; clear them so Ctrl-O, Ctrl-V, Ctrl-S and Ctrl-Q reach the game.
    termios t{};
    if (tcgetattr(STDIN_FILENO, &t) == 0) {
        t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP);
        t.c_lflag &= ~static_cast<tcflag_t>(ISIG | IEXTEN | ICANON | ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &t);
        def_prog_mode();
    }

    set_up_restore_sequence();
    restore_state.title_pushed = 0;
    restore_state.terminal_taken = 1;
    set_up_colours();
    set_up_input();

    const char* tsl = capability("tsl");
    const char* fsl = capability("fsl");
    title_start.clear();
    title_end.clear();
    if (tsl && fsl) {
        append_without_padding(title_start, tsl);
        append_without_padding(title_end, fsl);
    } else {
        const char* term = std::getenv("TERM");
        const std::string name = term ? term : "";
        // Terminals whose description has no status line still take the title sequence;
        // screen and tmux under TERM=screen among them.
        for (const char* family : {"xterm", "rxvt", "alacritty", "foot", "kitty", "vte", "gnome",
                                   "konsole", "putty", "tmux", "screen", "st-", "wezterm"}) {
            if (name.rfind(family, 0) == 0) {
                title_start = "\033]2;";
                title_end = "\007";
                break;
            }
        }
    }
    current_title.clear();

    size_shadow(COLS, LINES);
    // Blank cells are the console's attribute 0, as the shadow says.
    cchar_t blank;
    const wchar_t space[2] = {L' ', 0};
    setcchar(&blank, space, colours[0].attributes, colours[0].pair, nullptr);
    wbkgrndset(stdscr, &blank);
    erase();
    cursor_x = cursor_y = 0;
    screen_dirty = true;
    pending_first = pending_count = 0;
    in_mode = 0;
    mouse_reporting = false;
    show_pending();
    // Application keypad and cursor keys: the keypad keys are told apart from the digits.
    std::string keypad_on;
    append_without_padding(keypad_on, capability("smkx"));
    std::fflush(stdout);
    write_all(keypad_on.data(), keypad_on.size());

    if (!exit_hook_registered) {
        std::atexit(restore_terminal_at_exit);
        exit_hook_registered = true;
    }
}

void terminal_host::close() {
    if (!screen)
        return;
    show_pending();
    std::fflush(stdout);
    if (restore_state.title_pushed) {
        write_all(title_pop, sizeof title_pop - 1);
        restore_state.title_pushed = 0;
    }
    set_mouse_reporting(false);
    std::string keypad_off;
    append_without_padding(keypad_off, capability("rmkx"));
    write_all(keypad_off.data(), keypad_off.size());
    curs_set(1);
    endwin();
    delscreen(screen);
    screen = nullptr;
    if (restore_state.original_valid)
        tcsetattr(STDIN_FILENO, TCSANOW, &restore_state.original);
    restore_state.terminal_taken = 0;
    remove_signal_handlers();
    current_title.clear();
}

void terminal_host::set_up_colours() {
    for (int a = 0; a < 256; ++a)
        colours[static_cast<std::size_t>(a)] = {A_NORMAL, 0};
    if (!has_colors() || start_color() == ERR) {
        // No colours: a background shows as reverse video, a bright foreground as bold.
        for (int a = 0; a < 256; ++a) {
            attr_t attrs = A_NORMAL;
            if (a & 0xF0)
                attrs |= A_REVERSE;
            if (a & 0x08)
                attrs |= A_BOLD;
            colours[static_cast<std::size_t>(a)] = {attrs, 0};
        }
        return;
    }
    // Pair 0 stays the terminal's own default colours, which need not be black on black;
    // attribute 0 gets a pair of its own where there is room, else an invisible blank.
    const bool sixteen = COLORS >= 16 && COLOR_PAIRS >= 256;
    const int combos = sixteen ? 256 : 64;
    if (!sixteen && COLOR_PAIRS < 64)
        return;
    const bool room_for_black = COLOR_PAIRS > combos;
    for (int p = 0; p < combos; ++p) {
        const int fg = sixteen ? (p & 15) : (p & 7);
        const int bg = sixteen ? (p >> 4) : (p >> 3);
        const short cf = static_cast<short>(curses_colour_of[fg & 7] + (fg & 8));
        const short cb = static_cast<short>(curses_colour_of[bg & 7] + (bg & 8));
        if (p > 0)
            init_pair(static_cast<short>(p), cf, cb);
        else if (room_for_black)
            init_pair(static_cast<short>(combos), cf, cb);
    }
    for (int a = 0; a < 256; ++a) {
        const int fg = a & 15;
        const int bg = a >> 4;
        // Eight colours: bright foregrounds are bold, bright backgrounds lose their brightness.
        const int p = sixteen ? a : (fg & 7) + 8 * (bg & 7);
        const attr_t bold = (!sixteen && (fg & 8)) ? A_BOLD : A_NORMAL;
        if (p != 0)
            colours[static_cast<std::size_t>(a)] = {bold, static_cast<short>(p)};
        else if (room_for_black)
            colours[static_cast<std::size_t>(a)] = {bold, static_cast<short>(combos)};
        else
            colours[static_cast<std::size_t>(a)] = {bold | A_INVIS, 7};
    }
}

void terminal_host::set_up_input() {
    decoder = terminal_key_decoder(initial_cp == code_page_utf8);
    read_errors = 0;
    mouse_on.clear();
    mouse_off.clear();
    if (const char* xm = capability("XM")) {
        append_without_padding(mouse_on, tparm(xm, 1L, 0L, 0L, 0L, 0L, 0L, 0L, 0L, 0L));
        append_without_padding(mouse_off, tparm(xm, 0L, 0L, 0L, 0L, 0L, 0L, 0L, 0L, 0L));
    } else if (capability("kmous")) {
        // Button presses, reported in the SGR form where the terminal knows it.
        mouse_on = "\033[?1000h\033[?1006h";
        mouse_off = "\033[?1006l\033[?1000l";
    }
}

// Reporting is on only while the game asks for mouse input, so that the player can
// select text with the mouse the rest of the time.
void terminal_host::set_mouse_reporting(bool on) {
    if (on == mouse_reporting || mouse_on.empty())
        return;
    show_pending();
    std::fflush(stdout);
    const std::string& sequence = on ? mouse_on : mouse_off;
    write_all(sequence.data(), sequence.size());
    mouse_reporting = on;
}

void terminal_host::set_up_restore_sequence() {
    std::string seq;
    append_without_padding(seq, capability("sgr0"));
    const char* xm = capability("XM");
    if (xm)
        append_without_padding(seq, tparm(xm, 0L, 0L, 0L, 0L, 0L, 0L, 0L, 0L, 0L));
    else
        seq += "\033[?1006l\033[?1000l";
    append_without_padding(seq, capability("rmkx"));
    append_without_padding(seq, capability("rmcup"));
    append_without_padding(seq, capability("cnorm"));
    const std::size_t n = std::min(seq.size(), sizeof restore_state.sequence);
    std::memcpy(restore_state.sequence, seq.data(), n);
    restore_state.sequence_length = n;
}

void terminal_host::size_shadow(int columns, int rows) {
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    std::vector<console_cell> fresh(static_cast<std::size_t>(columns) * rows);
    for (int y = 0; y < std::min(rows, shadow_rows); ++y)
        for (int x = 0; x < std::min(columns, shadow_columns); ++x)
            fresh[static_cast<std::size_t>(y) * columns + x] =
                shadow[static_cast<std::size_t>(y) * shadow_columns + x];
    shadow.swap(fresh);
    shadow_columns = columns;
    shadow_rows = rows;
    row_buffer.resize(static_cast<std::size_t>(columns));
    cursor_x = std::min(cursor_x, columns - 1);
    cursor_y = std::min(cursor_y, rows - 1);
}

// Sends shadow cells x0..x1-1 of row y to curses.
void terminal_host::draw_row(int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        const console_cell& c = shadow[static_cast<std::size_t>(y) * shadow_columns + x];
        const std::uint8_t byte = static_cast<std::uint8_t>(c.character & 0xFF);
        wchar_t glyph[2] = {0, 0};
        if (output_cp == code_page_437)
            glyph[0] = static_cast<wchar_t>(cp437_to_unicode(byte));
        else
            glyph[0] = (byte < 32 || byte == 127) ? L' ' : static_cast<wchar_t>(byte);
        const colour_choice& colour = colours[c.attribute & 0xFF];
        setcchar(&row_buffer[static_cast<std::size_t>(n)], glyph, colour.attributes, colour.pair, nullptr);
        ++n;
    }
    if (n > 0)
        mvwadd_wchnstr(stdscr, y, x0, row_buffer.data(), n);
    screen_dirty = true;
}

void terminal_host::show_pending() {
    if (!screen || !screen_dirty)
        return;
    wmove(stdscr, cursor_y, cursor_x);
    wrefresh(stdscr);
    screen_dirty = false;
}

bool terminal_host::set_title(const std::string& title) {
    if (!screen || title_start.empty())
        return false;
    show_pending();
    std::fflush(stdout);
    // The title read at start-up is unknown to us; going back to it pops the title that
    // the terminal kept when ours was first set.
    if (title.empty() && restore_state.title_pushed) {
        write_all(title_pop, sizeof title_pop - 1);
        restore_state.title_pushed = 0;
        current_title.clear();
        return true;
    }
    if (!restore_state.title_pushed) {
        write_all(title_push, sizeof title_push - 1);
        restore_state.title_pushed = 1;
    }
    // Control characters would end the sequence early; bytes above 127 are code page 437.
    std::string text = title_start;
    for (const char ch : title) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 32 || b == 127)
            continue;
        if (b < 128) {
            text += static_cast<char>(b);
            continue;
        }
        const char32_t u = cp437_to_unicode(b);
        if (u < 0x800) {
            text += static_cast<char>(0xC0 | (u >> 6));
            text += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (u >> 12));
            text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    text += title_end;
    write_all(text.data(), text.size());
    current_title = title;
    return true;
}

bool terminal_host::set_input_code_page(int code_page) {
    if (code_page != code_page_437 && code_page != initial_cp)
        return false;
    input_cp = code_page;
    return true;
}

bool terminal_host::set_output_code_page(int code_page) {
    // Code page 437 reaches the terminal as Unicode, which only a UTF-8 locale can show.
    if (code_page == code_page_437 ? initial_cp != code_page_utf8 : code_page != initial_cp)
        return false;
    output_cp = code_page;
    if (screen) {
        for (int y = 0; y < shadow_rows; ++y)
            draw_row(y, 0, shadow_columns);
    }
    return true;
}

bool terminal_host::set_input_mode(unsigned mode) {
    if (!screen)
        return false;
    // Keys stay raw in every mode: line reads do their own editing and echo.
    set_mouse_reporting((mode & console_input_mouse) != 0);
    in_mode = mode;
    return true;
}

bool terminal_host::set_output_mode(unsigned) {
    return screen != nullptr;
}

void terminal_host::discard_input() {
    if (!screen)
        return;
    flushinp();
    decoder.clear();
    pending_first = pending_count = 0;
}

bool terminal_host::window_size(int& columns, int& rows) const {
    if (!screen)
        return false;
    columns = COLS;
    rows = LINES;
    return true;
}

bool terminal_host::write_cells(int left, int top, int width, int height, const console_cell* cells) {
    if (!screen || !cells)
        return false;
    for (int row = 0; row < height; ++row) {
        const int y = top + row;
        if (y < 0 || y >= shadow_rows)
            continue;
        const int x0 = std::max(left, 0);
        const int x1 = std::min(left + width, shadow_columns);
        if (x0 >= x1)
            continue;
        for (int x = x0; x < x1; ++x)
            shadow[static_cast<std::size_t>(y) * shadow_columns + x] =
                cells[static_cast<std::size_t>(row) * width + (x - left)];
        draw_row(y, x0, x1);
    }
    return true;
}

bool terminal_host::read_cells(int left, int top, int width, int height, console_cell* cells) const {
    if (!screen || !cells)
        return false;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const int x = left + col;
            const int y = top + row;
            const bool inside = x >= 0 && y >= 0 && x < shadow_columns && y < shadow_rows;
            cells[static_cast<std::size_t>(row) * width + col] =
                inside ? shadow[static_cast<std::size_t>(y) * shadow_columns + x] : console_cell{};
        }
    return true;
}

bool terminal_host::scroll_rect(int left, int top, int width, int height, int to_left, int to_top,
                                console_cell fill) {
    if (!screen || width <= 0 || height <= 0)
        return false;
    scroll_buffer.resize(static_cast<std::size_t>(width) * height);
    read_cells(left, top, width, height, scroll_buffer.data());
    auto put = [this](int x, int y, const console_cell& c) {
        if (x >= 0 && y >= 0 && x < shadow_columns && y < shadow_rows)
            shadow[static_cast<std::size_t>(y) * shadow_columns + x] = c;
    };
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            put(left + col, top + row, fill);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            put(to_left + col, to_top + row, scroll_buffer[static_cast<std::size_t>(row) * width + col]);
    const int y0 = std::max(0, std::min(top, to_top));
    const int y1 = std::min(shadow_rows, std::max(top, to_top) + height);
    const int x0 = std::max(0, std::min(left, to_left));
    const int x1 = std::min(shadow_columns, std::max(left, to_left) + width);
    for (int y = y0; y < y1; ++y)
        if (x0 < x1)
            draw_row(y, x0, x1);
    return true;
}

bool terminal_host::set_cursor_position(int x, int y) {
    if (!screen || x < 0 || y < 0 || x >= shadow_columns || y >= shadow_rows)
        return false;
    cursor_x = x;
    cursor_y = y;
    screen_dirty = true;
    return true;
}

bool terminal_host::set_cursor_info(int size, bool visible) {
    if (!screen)
        return false;
    // Terminals that cannot hide or change the cursor simply keep it.
    curs_set(visible ? (size > 50 ? 2 : 1) : 0);
    screen_dirty = true;
    return true;
}

bool terminal_host::set_text_attribute(std::uint16_t attribute) {
    line_attribute = attribute;
    return screen != nullptr;
}

void terminal_host::push_pending(const input_record& record) {
    if (pending_count == static_cast<int>(pending.size()))
        return;
    pending[static_cast<std::size_t>((pending_first + pending_count) % pending.size())] = record;
    ++pending_count;
}

bool terminal_host::pop_pending(input_record& record) {
    if (pending_count == 0)
        return false;
    record = pending[static_cast<std::size_t>(pending_first)];
    pending_first = (pending_first + 1) % static_cast<int>(pending.size());
    --pending_count;
    return true;
}

bool input_hung_up() {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return poll(&p, 1, 0) < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void terminal_host::resize_record(input_record& record) {
    size_shadow(COLS, LINES);
    record = input_record{};
    record.kind = input_kind::window_size;
    record.size = {COLS, LINES};
}

enum class input_wait { ready, interrupted, hung_up };

// Waits until standard input can be read or has gone away, a signal interrupts (a resize
// comes as one), or a hang-up is recorded. The wake pipe ends the wait even when the signal
// came between the look at the record and the poll.
input_wait wait_for_input() {
    if (hangup_recorded())
        return input_wait::hung_up;
    pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {hangup_wake_descriptor(), POLLIN, 0}};
    const int n = poll(p, 2, -1);
    if (hangup_recorded())
        return input_wait::hung_up;
    return n < 0 && errno == EINTR ? input_wait::interrupted : input_wait::ready;
}

// A terminal that has gone away: in play it is a hang-up to save on; before, the run ends as a
// hang-up would, and where hang-ups are ignored no key can ever come again, so the run ends
// rather than read for ever.
void lose_terminal() {
    if (hangups_deferred()) {
        record_hangup(hangup_cause::terminal_closed);
        return;
    }
    raise(SIGHUP);
    std::exit(1);
}

// One byte, KEY_RESIZE, or false after the time-out (-1 waits for ever) or once a hang-up is
// recorded.
bool terminal_host::read_byte(int timeout_ms, int& c) {
    const bool blocking = timeout_ms < 0;
    const input_wait wait = blocking ? wait_for_input() : input_wait::interrupted;
    if (wait == input_wait::hung_up)
        return false;
    wtimeout(stdscr, blocking ? 0 : timeout_ms);
    errno = 0;
    c = wgetch(stdscr);
    if (c != ERR) {
        read_errors = 0;
        return true;
    }
    if (wait != input_wait::ready || errno == EINTR)
        return false;
    if (input_hung_up() || ++read_errors > 100)
        lose_terminal();
    return false;
}

// Bytes go through the decoder until it gives a record. Inside a sequence, a byte that
// is already waiting came with it; the rest of a sequence may take the escape delay.
bool terminal_host::next_record(bool wait, input_record& record) {
    while (true) {
        if (decoder.next(record))
            return true;
        int c = ERR;
        bool together = true;
        if (decoder.pending()) {
            if (!read_byte(0, c)) {
                together = false;
                if (!read_byte(terminal_escape_delay_ms, c)) {
                    decoder.pause();
                    continue;
                }
            }
        } else if (!read_byte(wait ? -1 : 0, c)) {
            if (!wait || hangup_recorded())
                return false;
            continue;
        }
        if (c == KEY_RESIZE) {
            resize_record(record);
            return true;
        }
        if (c >= 0 && c <= 0xFF)
            decoder.feed(static_cast<unsigned char>(c), together);
    }
}

bool terminal_host::read_input(input_record& record) {
    if (!screen)
        return false;
    if (pop_pending(record))
        return true;
    show_pending();
    return next_record(true, record);
}

int terminal_host::peek_input(input_record* records, int max) {
    if (!screen)
        return -1;
    show_pending();
    input_record r;
    while (pending_count < static_cast<int>(pending.size()) && next_record(false, r))
        push_pending(r);
    const int n = std::min(max, pending_count);
    for (int i = 0; i < n; ++i)
        records[i] = pending[static_cast<std::size_t>((pending_first + i) % pending.size())];
    return n;
}

void terminal_host::echo_line(const char* text, int length, int shown, int start_x, int start_y,
                              int cursor) {
    // Cells past the end that showed text before are blanked.
    for (int i = 0; i < std::max(length, shown); ++i) {
        const int linear = start_x + i;
        const int x = linear % shadow_columns;
        const int y = start_y + linear / shadow_columns;
        if (y >= shadow_rows)
            break;
        console_cell c;
        c.character = i < length ? static_cast<unsigned char>(text[i]) : ' ';
        c.attribute = line_attribute;
        write_cells(x, y, 1, 1, &c);
    }
    const int linear = start_x + cursor;
    cursor_x = linear % shadow_columns;
    cursor_y = std::min(shadow_rows - 1, start_y + linear / shadow_columns);
    screen_dirty = true;
}

int terminal_host::read_line(char* buffer, int capacity) {
    if (!screen || !buffer || capacity < 0)
        return -1;
    // Room for the carriage return and line feed that end the line.
    const int limit = capacity >= 2 ? capacity - 2 : 0;
    const int start_x = cursor_x;
    const int start_y = cursor_y;
    int length = 0;
    int cursor = 0;
    int shown = 0;
    // Window-size records that arrive while editing are handed on afterwards.
    std::array<input_record, 4> held{};
    int held_count = 0;

    bool done = false;
    while (!done) {
        input_record r;
        if (!read_input(r))
            return -1;
        if (r.kind == input_kind::window_size) {
            if (held_count < static_cast<int>(held.size()))
                held[static_cast<std::size_t>(held_count++)] = r;
            continue;
        }
        if (r.kind != input_kind::key || !r.key.key_down)
            continue;
        const key_record& k = r.key;
        const bool ctrl = (k.modifiers & key_mod_ctrl) != 0;
        if (k.virtual_key == vk_return) {
            done = true;
        } else if (k.virtual_key == vk_back) {
            if (cursor > 0) {
                std::memmove(buffer + cursor - 1, buffer + cursor, static_cast<std::size_t>(length - cursor));
                --cursor;
                --length;
            }
        } else if (k.virtual_key == vk_delete) {
            if (cursor < length) {
                std::memmove(buffer + cursor, buffer + cursor + 1,
                             static_cast<std::size_t>(length - cursor - 1));
                --length;
            }
        } else if (k.virtual_key == vk_left) {
            cursor = std::max(0, cursor - 1);
        } else if (k.virtual_key == vk_right) {
            cursor = std::min(length, cursor + 1);
        } else if (k.virtual_key == vk_home || (ctrl && k.virtual_key == 'A')) {
            cursor = 0;
        } else if (k.virtual_key == vk_end || (ctrl && k.virtual_key == 'E')) {
            cursor = length;
        } else if (k.virtual_key == vk_escape || (ctrl && k.virtual_key == 'U')) {
            length = cursor = 0;
        } else if (k.character >= 32 && k.character != 127 && length < limit) {
            std::memmove(buffer + cursor + 1, buffer + cursor, static_cast<std::size_t>(length - cursor));
            buffer[cursor] = static_cast<char>(k.character);
            ++cursor;
            ++length;
        }
        echo_line(buffer, length, shown, start_x, start_y, cursor);
        shown = length;
        show_pending();
    }
    for (int i = 0; i < held_count; ++i)
        push_pending(held[static_cast<std::size_t>(i)]);
    int count = length;
    if (count < capacity)
        buffer[count++] = '\r';
    if (count < capacity)
        buffer[count++] = '\n';
    return count;
}

void terminal_host::sleep_ms(int ms) {
    show_pending();
    platform_sleep_ms(ms);
}

}  // namespace

console_host& terminal_console_host() {
    return the_terminal_host();
}
