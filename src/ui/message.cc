/*
 * Turns game text into lines of the message window and records them in the ring of old messages.
 * Text enters through mpr or a printf-style wrapper, is cut to the console width, and goes on
 * piece by piece to mpr_line; tagged and parsed lines skip the cutting. A line gets its colour,
 * runs its side effects, may bring up "--more--", is written at messages.window_line and last goes
 * to add_to_message_history, which moves that position on. The steps share the global messages
 * record, so a line must be written before it is stored.
 */
#include "ui/message.h"

#include <cctype>
#include <cstdio>
#include <iostream>

#include "ui/formatted_text.h"
#include "core/global_resets.h"
#include "core/play_sound.h"
#include "player/player_surroundings.h"
#include "core/game_state.h"
#include "options/colour_names.h"
#include "options/option_values.h"
#include "world/player.h"
#include "ui/console/console.h"
#include "ui/keymap.h"
#include "ui/message_state.h"
#include "ui/text_width.h"
#include "ui/view_geometry.h"

message_state messages;

// Resets field by field because message_state cannot be assigned: its plain stream points at a
// buffer inside the same record.
void reset_message_state() {
    messages.history.clear();
    messages.window_line = 0;
    messages.lines_since_more = 0;
    messages.separator_pending = false;
    messages.muted = false;
}

// Must stay below messages: static objects of one source file are constructed in order of
// definition, so the record exists before its reset is registered.
static const global_reset_registration reset_message_state_registration(
    50, reset_message_state, {"messages"});

namespace {

constexpr int max_message_width = 399;
constexpr int break_window = 12;

bool is_break_space(char c) {
    // The cast is needed because std::isspace is undefined for the negative values a plain char
    // can hold.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// 1-based column of a message's text: 2 with delay_message_clear, else 1.
int text_column() {
    return current_options.delay_message_clear ? 2 : 1;
}

int window_height() {
    return view_geometry.message_size.y;
}

// The player's god, the param of god messages printed with a format.
int player_god() {
    return you.religion;
}

// Sound and talk lines are lost while the player's own cell is silenced.
bool player_cell_silenced() {
    return in_silence_radius(you.position());
}

}  // namespace

std::vector<std::string> cut_message_lines(const std::string& text, int width) {
    // A width below 1 would never advance.
    if (width < 1)
        width = 1;
    const std::size_t w = static_cast<std::size_t>(width);
    // Below 12 columns there is no look-back, as w - back would pass below zero.
    const std::size_t window = width > 11 ? break_window : 0;
    std::vector<std::string> lines;
    std::size_t pos = 0;
    do {
        std::string piece = text.substr(pos, w);
        std::size_t next = pos + piece.size();
        if (next < text.size()) {
            // Tries the last characters from right to left and drops the space it breaks at. With
            // width 20, 30 characters and spaces at 10 and 15, it finds 15 first: the piece keeps
            // 0 to 14 and the next starts at 16.
            for (std::size_t back = 1; back <= window; ++back) {
                const std::size_t at = w - back;
                if (is_break_space(piece[at])) {
                    piece.resize(at);
                    next = pos + at + 1;
                    break;
                }
            }
        }
        lines.push_back(piece);
        pos = next;
    } while (pos < text.size());
    return lines;
}

void mpr(const std::string& text, int channel, int param) {
    if (!game_state.console_ready) {
        if (channel == MSGCH_WARN)
            std::cerr << text << '\n';
        return;
    }
    int width = console_columns() - 1;
    if (width > max_message_width)
        width = max_message_width;
    // From here on each piece is a message of its own: subscribers, colour rules and sound
    // patterns see the pieces, not the whole text.
    for (const std::string& line : cut_message_lines(text, width))
        mpr_line(line, channel, param);
}

void mpr_vfmt(int channel, int param, const char* format, va_list args) {
    char buffer[message_format_buffer];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    mpr(buffer, channel, param);
}

void mpr_fmt(const char* format, ...) {
    va_list args;
    va_start(args, format);
    mpr_vfmt(MSGCH_PLAIN, 0, format, args);
    va_end(args);
}

void mpr_fmt_channel(int channel, const char* format, ...) {
    va_list args;
    va_start(args, format);
    mpr_vfmt(channel, channel == MSGCH_GOD ? player_god() : 0, format, args);
    va_end(args);
}

void mpr_fmt_channel_param(int channel, int param, const char* format, ...) {
    va_list args;
    va_start(args, format);
    mpr_vfmt(channel, param, format, args);
    va_end(args);
}

void mpr_line(const std::string& text, int channel, int param) {
    const int colour = message_prepare(text, channel, param);
    if (colour == MSGCOL_MUTED)
        return;
    // Tested after message_prepare, so the side effects have already run for a line that is then
    // neither shown nor stored.
    if ((channel == MSGCH_SOUND || channel == MSGCH_TALK) && player_cell_silenced())
        return;
    if (messages.separator_pending) {
        console_write_message_line(messages.window_line, colour, "-", 1, false);
        messages.separator_pending = false;
    }
    console_write_message_line(messages.window_line, colour, text, 0, true);
    add_to_message_history(text, channel, param);
}

// The colour comes from the channel alone, as the options' per-message colour rules are applied in
// message_prepare, which this path does not call. That is why muting, side effects and the
// "--more--" test appear here again.
void mpr_tagged_line(const std::string& tagged_text, int channel, int param) {
    if (messages.muted)
        return;
    const int colour = channel_colour(channel, param);
    if (colour == MSGCOL_MUTED)
        return;
    const formatted_text parsed = formatted_text::from_markup(tagged_text);
    message_side_effects(parsed.plain_text(), channel, param);
    flush_input(flush_message);
    if (messages.lines_since_more == window_height() - 1)
        more_prompt();
    mpr_write_formatted(parsed, colour);
    add_to_message_history(tagged_text, channel, param);
}

void mpr_formatted(const formatted_text& text, int channel, int param) {
    const std::string plain = text.plain_text();
    const int colour = message_prepare(plain, channel, param);
    if (colour == MSGCOL_MUTED)
        return;
    mpr_write_formatted(text, colour);
    add_to_message_history(plain, channel, param);
}

// Does not advance messages.window_line; the callers here do that through add_to_message_history.
void mpr_write_formatted(const formatted_text& text, int colour) {
    int column = 1;
    if (messages.separator_pending) {
        console_write_message_line(messages.window_line, colour, "-", 1, false);
        messages.separator_pending = false;
        column = 2;
    }
    // A colour part holds until the next one. From column 1, a text 8 columns wide puts the
    // following text at column 9.
    int current = colour;
    for (const formatted_text_op& op : text.ops) {
        if (op.kind == fs_op_colour) {
            current = op.x;
        } else if (op.kind == fs_op_text) {
            console_write_message_line(messages.window_line, current, op.text, column, false);
            column += text_display_width(op.text);
        }
    }
    console_write_message_line(messages.window_line, current, "", text_column(), true);
}

int message_prepare(const std::string& text, int channel, int param) {
    if (messages.muted)
        return MSGCOL_MUTED;
    int colour = channel_colour(channel, param);
    // The first matching rule wins, even over a muted channel: a setting of 17 with a matching
    // rule of colour 4 shows the message in 4.
    for (const message_colour_mapping& mapping : current_options.message_colour_mappings) {
        if (mapping.message.matches(text, channel)) {
            colour = mapping.colour;
            break;
        }
    }
    if (colour == MSGCOL_MUTED)
        return MSGCOL_MUTED;
    message_side_effects(text, channel, param);
    flush_input(flush_message);
    if (messages.lines_since_more == window_height() - 1)
        more_prompt();
    return colour;
}

void subscribe_to_messages(message_subscriber subscriber) {
    for (message_subscriber& slot : game_state.message_subscribers)
        if (!slot) {
            slot = subscriber;
            return;
        }
}

void message_side_effects(const std::string& text, int channel, int param) {
    for (const message_subscriber subscriber : game_state.message_subscribers)
        if (subscriber)
            subscriber(text, channel, param);

    for (const sound_mapping& mapping : current_options.sound_mappings) {
        if (mapping.pattern.matches(text)) {
            play_sound(mapping.soundfile.c_str());
            break;
        }
    }
}

void add_to_message_history(const std::string& text, int channel, int param) {
    // Prompts use up a window line but do not bring "--more--" nearer.
    if (channel != MSGCH_PROMPT)
        ++messages.lines_since_more;
    if (messages.window_line < window_height() - 1)
        ++messages.window_line;
    console_set_colour(7);
    if (channel == MSGCH_EQUIPMENT || channel == MSGCH_EXAMINE_FILTER)
        return;
    messages.history.store(channel, param, text);
}

void mesclr(bool force) {
    // Restarts the count even when the clear is deferred or the window is empty.
    messages.lines_since_more = 0;
    if (!message_window_has_lines())
        return;
    if (!force && current_options.delay_message_clear) {
        messages.separator_pending = true;
        return;
    }
    {
        cursor_guard hidden(false);
        console_clear_message_area();
    }
    messages.separator_pending = false;
    messages.window_line = 0;
}

void more_prompt() {
    if (current_options.show_more_prompts && !messages.muted) {
        const char* prompt = current_options.tutorial.tutorial_hints_left != 0
                                 ? "--more--                        Press Ctrl-P to reread old messages"
                                 : "--more--";
        console_write_message_line(window_height() - 1, 7, prompt, 2, false);
        // Without a console host no key can ever come to end the wait; after a hang-up the
        // wait ends as Enter ends it.
        for (bool waiting = console_has_input(); waiting && !console_hung_up();) {
            const int key = getch();
            waiting = !(key == '\n' || key == '\r' || key == ' ');
        }
    }
    mesclr(true);
}

bool message_window_has_lines() {
    return messages.window_line > 0;
}

// Keeping the old value lets these objects nest: an inner one restores true, and messages return
// when the outer one ends.
mute_messages::mute_messages() : saved(messages.muted) {
    messages.muted = true;
}

mute_messages::~mute_messages() {
    messages.muted = saved;
}

std::string message_history_text(int n) {
    return messages.history.dump_text(n);
}
