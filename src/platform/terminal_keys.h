// Terminal input bytes as the console's input records: characters (UTF-8 as code page 437),
// control keys, the escape sequences of xterm, tmux, screen and the Linux console (CSI and
// SS3 forms, with modifiers, the keypad as the console reports it with Num Lock off) and
// mouse reports. Control strings (OSC, DCS, SOS, PM, APC: answers to queries, pasted control
// text) are no input and are swallowed. Pure: the terminal host feeds it the bytes it reads.
#pragma once

#include <deque>
#include <string>

#include "platform/console_host.h"

// Parameter and intermediate bytes kept of one sequence; a longer one is still swallowed
// whole, but means nothing.
inline constexpr std::size_t terminal_sequence_limit = 32;

class terminal_key_decoder {
public:
    // Bytes above 127 are UTF-8 when utf8 is set; otherwise each of them is ignored.
    explicit terminal_key_decoder(bool utf8 = true) : utf8_(utf8) {}

    // One input byte. together is false when the byte came only after a wait: after an
    // Escape, a byte that came with it makes an Alt key, one typed later is a key of its own.
    void feed(unsigned char byte, bool together = true);
    // No byte came within the escape delay: what is pending ends. A lone Escape is an
    // Escape; a cut sequence, character or control string costs only its own bytes.
    void pause();
    // True inside a sequence, a character or a control string, while more bytes are awaited.
    bool pending() const { return state_ != state::ground; }
    // Takes the oldest decoded record; false when none is waiting.
    bool next(input_record& record);
    // Drops what is pending and every decoded record.
    void clear();

private:
    enum class state { ground, escape, csi, ss3, linux_function, x10_mouse, utf8, control_string,
                       control_string_escape };

    void ground(unsigned char byte);
    void escape(unsigned char byte, bool together);
    void sequence_byte(unsigned char byte);
    void end_csi(unsigned char final_byte);
    void end_ss3(unsigned char final_byte);
    void start_utf8(unsigned char byte);
    void utf8_byte(unsigned char byte);
    void x10_byte(unsigned char byte);
    void control_string_byte(unsigned char byte);
    void control_string_escape_byte(unsigned char byte);
    void emit_key(const key_record& key);
    void emit_character(char32_t c);
    void to_ground();

    bool utf8_;
    state state_ = state::ground;
    bool alt_ = false;             // an Escape came with the next key: Alt is held
    std::string params_;           // parameter and intermediate bytes of the sequence
    // The byte after the Escape that opened the control string, and whether any byte of the
    // string has come yet. None of the string's bytes are kept: it is dropped whole, at any
    // length.
    unsigned char string_opener_ = 0;
    bool string_empty_ = true;
    bool overlong_ = false;        // the sequence outgrew terminal_sequence_limit
    char32_t code_point_ = 0;      // the UTF-8 character so far
    int utf8_left_ = 0;            // its continuation bytes still to come
    unsigned char utf8_low_ = 0x80;   // the range of the next continuation byte
    unsigned char utf8_high_ = 0xBF;
    unsigned char mouse_bytes_[3] = {};
    int mouse_count_ = 0;
    std::deque<input_record> records_;
};
