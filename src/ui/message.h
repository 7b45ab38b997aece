// Printing messages: channels, muting, side effects, line cutting, the message window and "--more--".
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "ui/message_channel.h"

class formatted_text;

// Before the console is up only warnings get out, to the error stream. Otherwise
// the text is cut into lines that fit the window, each printed with mpr_line.
void mpr(const std::string& text, int channel = MSGCH_PLAIN, int param = 0);

// Formats into a 200-byte buffer (at most 199 characters).
constexpr int message_format_buffer = 200;
void mpr_vfmt(int channel, int param, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));
void mpr_fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A god-channel message gets the player's god as its param.
void mpr_fmt_channel(int channel, const char* format, ...) __attribute__((format(printf, 2, 3)));
void mpr_fmt_channel_param(int channel, int param, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// One window line: colour and side effects, the silence rule, the pending
// separator, the text, then the history.
void mpr_line(const std::string& text, int channel, int param);
// A line with colour tags; the history keeps the tags.
void mpr_tagged_line(const std::string& tagged_text, int channel, int param);
// A parsed line; the history keeps its plain text.
void mpr_formatted(const formatted_text& text, int channel, int param);
// Writes the parts of a parsed line in their colours and moves the window on.
void mpr_write_formatted(const formatted_text& text, int colour);

// The colour a message is shown in after the options' rules; 17 means muted, and
// then nothing else happens. Otherwise runs the side effects, flushes pending keys
// and shows "--more--" first when the window has filled up.
int message_prepare(const std::string& text, int channel, int param);
// The subscribers in the order they subscribed (the game's start-up subscribes notes, the
// activity's interruption and travel's stop), then the message's sound.
void message_side_effects(const std::string& text, int channel, int param);
// Adds a further effect of every printed message, run after those subscribed before; one
// beyond the slots of game_state is ignored.
void subscribe_to_messages(message_subscriber subscriber);
// Counts the line in the window and stores the message unless its channel is not kept.
void add_to_message_history(const std::string& text, int channel, int param);

// The pieces mpr prints for a window of width columns: a line that does not fit
// breaks at the rightmost white space among its last 12 characters, or mid-word.
std::vector<std::string> cut_message_lines(const std::string& text, int width);

// Clears the window; with delay_message_clear and no force the text stays and the
// next message is marked with "-".
void mesclr(bool force = false);
// "--more--" and a wait for Enter or space when prompts are on; always clears.
void more_prompt();
bool message_window_has_lines();

// Mutes every message for its lifetime.
class mute_messages {
public:
    mute_messages();
    ~mute_messages();
    mute_messages(const mute_messages&) = delete;
    mute_messages& operator=(const mute_messages&) = delete;

private:
    bool saved;
};

// The screen of old messages (Ctrl-P).
void show_old_messages();
// The last n stored messages as the character dump lists them.
std::string message_history_text(int n);
