// Decoding terminal input: the byte grammar (characters, Escape, CSI, SS3, mouse reports,
// control strings) and the tables of what each sequence means.
#include "platform/terminal_keys.h"

#include <cstdlib>
#include <vector>

#include "platform/code_page_437.h"

namespace {

constexpr unsigned char escape_byte = 0x1B;
constexpr unsigned char bell_byte = 0x07;

// The bytes after an Escape that open a control string: DCS, SOS, OSC, PM and APC. The
// string runs to ST (Escape and a backslash) or, as xterm also ends an OSC, to BEL.
bool control_string_opener(unsigned char b) {
    return b == 'P' || b == 'X' || b == ']' || b == '^' || b == '_';
}

// The modifier number of a sequence is 1 + bits: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta (as Alt).
unsigned modifiers_of(int number) {
    const int bits = number > 1 ? number - 1 : 0;
    unsigned mods = 0;
    if (bits & 1)
        mods |= key_mod_shift;
    if (bits & (2 | 8))
        mods |= key_mod_alt;
    if (bits & 4)
        mods |= key_mod_ctrl;
    return mods;
}

// The numbers of a parameter string ("1;5"); an empty field is 0.
std::vector<int> numbers_of(const std::string& params) {
    std::vector<int> out(1, 0);
    for (const char c : params) {
        if (c == ';')
            out.push_back(0);
        else if (c >= '0' && c <= '9' && out.back() < 100000)
            out.back() = out.back() * 10 + (c - '0');
    }
    return out;
}

// The modifier field: the second number, or a lone first one above 1 (older forms).
unsigned sequence_modifiers(const std::vector<int>& numbers) {
    if (numbers.size() >= 2)
        return modifiers_of(numbers[1]);
    return modifiers_of(numbers[0]);
}

key_record virtual_key(int vk, unsigned mods) {
    key_record k;
    k.virtual_key = vk;
    k.modifiers = mods;
    if (vk == vk_return)
        k.character = 13;
    else if (vk == vk_tab)
        k.character = 9;
    else if (vk == vk_back)
        k.character = 8;
    return k;
}

// The key of a character the terminal sends; false when the console has no byte for it.
bool character_key(char32_t c, key_record& k) {
    k = key_record{};
    if (c == 13) {
        k = virtual_key(vk_return, 0);
    } else if (c == 10) {
        k.virtual_key = 'J';
        k.character = 10;
        k.modifiers = key_mod_ctrl;
    } else if (c == 127 || c == 8) {
        k = virtual_key(vk_back, 0);
    } else if (c == 9) {
        k = virtual_key(vk_tab, 0);
    } else if (c == 27) {
        k.virtual_key = vk_escape;
        k.character = 27;
    } else if (c == 0) {
        // Ctrl-Space or Ctrl-@: a key without a character, never code 0.
        k.virtual_key = vk_space;
        k.modifiers = key_mod_ctrl;
    } else if (c < 32) {
        k.virtual_key = c <= 26 ? static_cast<int>('A' + c - 1) : 0;
        k.character = static_cast<unsigned char>(c);
        k.modifiers = key_mod_ctrl;
    } else if (c < 127) {
        if (c >= 'a' && c <= 'z') {
            k.virtual_key = static_cast<int>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            k.virtual_key = static_cast<int>(c);
            k.modifiers = key_mod_shift;
        } else if ((c >= '0' && c <= '9') || c == ' ') {
            k.virtual_key = static_cast<int>(c);
        }
        k.character = static_cast<unsigned char>(c);
    } else {
        // C1 controls and characters outside the code page cannot be seen by the game.
        const int byte = c < 0xA0 ? -1 : unicode_to_cp437(c);
        if (byte < 128)
            return false;
        k.character = static_cast<unsigned char>(byte);
    }
    return true;
}

// The keys of "ESC [ n ~": the editing keys and F1-F12, and F13-F20 (the Linux console's
// Shift-F1 to Shift-F8) as shifted F1-F8.
struct tilde_key {
    int number;
    int vk;
    unsigned mods;
};

constexpr tilde_key tilde_keys[] = {
    {1, vk_home, 0},           {2, vk_insert, 0},         {3, vk_delete, 0},
    {4, vk_end, 0},            {5, vk_prior, 0},          {6, vk_next, 0},
    {7, vk_home, 0},           {8, vk_end, 0},            {11, vk_f1, 0},
    {12, vk_f1 + 1, 0},        {13, vk_f1 + 2, 0},        {14, vk_f1 + 3, 0},
    {15, vk_f1 + 4, 0},        {17, vk_f1 + 5, 0},        {18, vk_f1 + 6, 0},
    {19, vk_f1 + 7, 0},        {20, vk_f1 + 8, 0},        {21, vk_f1 + 9, 0},
    {23, vk_f1 + 10, 0},       {24, vk_f12, 0},           {25, vk_f1, key_mod_shift},
    {26, vk_f1 + 1, key_mod_shift}, {28, vk_f1 + 2, key_mod_shift}, {29, vk_f1 + 3, key_mod_shift},
    {31, vk_f1 + 4, key_mod_shift}, {32, vk_f1 + 5, key_mod_shift}, {33, vk_f1 + 6, key_mod_shift},
    {34, vk_f1 + 7, key_mod_shift},
};

// The final letters that CSI and SS3 share: cursor keys, Home and End, keypad 5 (the
// "begin" key) and F1-F4. G is the Linux console's keypad 5.
struct letter_key {
    char letter;
    int vk;
};

constexpr letter_key letter_keys[] = {
    {'A', vk_up},   {'B', vk_down},   {'C', vk_right},     {'D', vk_left},
    {'H', vk_home}, {'F', vk_end},    {'E', vk_clear},     {'G', vk_clear},
    {'P', vk_f1},   {'Q', vk_f1 + 1}, {'R', vk_f1 + 2},    {'S', vk_f1 + 3},
};

// The application keypad (SS3 forms) as the console reports it with Num Lock off: the
// digits are the navigation keys, "." is Delete, Enter is Return; the operators stay
// characters. vk 0 means the character.
struct keypad_key {
    char letter;
    int vk;
    char character;
};

constexpr keypad_key keypad_keys[] = {
    {'p', vk_insert, 0}, {'q', vk_end, 0},    {'r', vk_down, 0},   {'s', vk_next, 0},
    {'t', vk_left, 0},   {'u', vk_clear, 0},  {'v', vk_right, 0},  {'w', vk_home, 0},
    {'x', vk_up, 0},     {'y', vk_prior, 0},  {'n', vk_delete, 0}, {'M', vk_return, 0},
    {'j', 0, '*'},       {'k', 0, '+'},       {'l', 0, ','},       {'m', 0, '-'},
    {'o', 0, '/'},       {'X', 0, '='},
};

bool letter_vk(unsigned char letter, int& vk) {
    for (const letter_key& k : letter_keys)
        if (static_cast<unsigned char>(k.letter) == letter) {
            vk = k.vk;
            return true;
        }
    return false;
}

// The mouse record of a report: its button number (low bits the button, 32 motion, 64 the
// wheel) and its 0-based cell.
mouse_record mouse_record_of(int button, int x, int y, bool release) {
    mouse_record m;
    m.x = x;
    m.y = y;
    const bool motion = (button & 32) != 0;
    if (button & 64) {
        // Wheel: 64 turned away from the user, 65 toward.
        if (!release && (button & 3) <= 1)
            m.wheel = (button & 1) ? -1 : 1;
        return m;
    }
    if (!release) {
        if ((button & 3) == 0)
            m.buttons = mouse_button_left;
        else if ((button & 3) == 2)
            m.buttons = mouse_button_right;
    }
    m.moved = motion && m.buttons == 0;
    return m;
}

// The lead bytes of well-formed UTF-8 and the range of the byte after each; overlong
// forms, surrogates and code points past U+10FFFF fall outside them.
struct utf8_lead {
    unsigned char first;
    unsigned char last;
    int continuations;
    unsigned char bits;
    unsigned char next_low;
    unsigned char next_high;
};

constexpr utf8_lead utf8_leads[] = {
    {0xC2, 0xDF, 1, 0x1F, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0x0F, 0xA0, 0xBF},
    {0xE1, 0xEC, 2, 0x0F, 0x80, 0xBF}, {0xED, 0xED, 2, 0x0F, 0x80, 0x9F},
    {0xEE, 0xEF, 2, 0x0F, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x07, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x07, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x07, 0x80, 0x8F},
};

bool parameter_byte(unsigned char b) {
    return b >= 0x20 && b <= 0x3F;  // parameters 0x30-0x3F and intermediates 0x20-0x2F
}

bool final_byte(unsigned char b) {
    return b >= 0x40 && b <= 0x7E;
}

}  // namespace

void terminal_key_decoder::feed(unsigned char byte, bool together) {
    switch (state_) {
    case state::ground:
        ground(byte);
        break;
    case state::escape:
        escape(byte, together);
        break;
    case state::csi:
    case state::ss3:
        sequence_byte(byte);
        break;
    case state::linux_function:
        to_ground();
        // "ESC [ [ A" to "ESC [ [ E": F1 to F5.
        if (byte >= 'A' && byte <= 'E')
            emit_key(virtual_key(vk_f1 + (byte - 'A'), 0));
        break;
    case state::x10_mouse:
        x10_byte(byte);
        break;
    case state::utf8:
        utf8_byte(byte);
        break;
    case state::control_string:
        control_string_byte(byte);
        break;
    case state::control_string_escape:
        control_string_escape_byte(byte);
        break;
    }
}

void terminal_key_decoder::pause() {
    const state was = state_;
    const bool bare = params_.empty();
    const bool string_empty = string_empty_;
    const unsigned char opener = string_opener_;
    to_ground();
    if (was == state::escape) {
        emit_character(escape_byte);
    } else if (bare && (was == state::csi || was == state::ss3)) {
        // Alt with "[" or "O", which begin sequences when more follows.
        alt_ = true;
        emit_character(was == state::csi ? '[' : 'O');
    } else if (was == state::control_string && string_empty) {
        // Alt with a key that opens a control string ("]", "P", ...), alone within the delay.
        alt_ = true;
        emit_character(opener);
    }
    // A control string cut short by the pause is dropped with what came of it: a terminal
    // sends one whole, and the keyboard must not wait on a terminator that never comes.
}

bool terminal_key_decoder::next(input_record& record) {
    if (records_.empty())
        return false;
    record = records_.front();
    records_.pop_front();
    return true;
}

void terminal_key_decoder::clear() {
    to_ground();
    records_.clear();
}

void terminal_key_decoder::to_ground() {
    state_ = state::ground;
    alt_ = false;
    params_.clear();
    overlong_ = false;
    string_opener_ = 0;
    string_empty_ = true;
    utf8_left_ = 0;
    mouse_count_ = 0;
}

void terminal_key_decoder::ground(unsigned char byte) {
    if (byte == escape_byte) {
        state_ = state::escape;
    } else if (byte < 0x80) {
        emit_character(byte);
    } else if (utf8_) {
        start_utf8(byte);
    } else {
        alt_ = false;  // a byte the locale cannot tell costs itself
    }
}

void terminal_key_decoder::escape(unsigned char byte, bool together) {
    if (byte == '[' || byte == 'O') {
        // A terminal may split a sequence; within the escape delay it is still one.
        state_ = byte == '[' ? state::csi : state::ss3;
        params_.clear();
        overlong_ = false;
        return;
    }
    if (control_string_opener(byte)) {
        state_ = state::control_string;
        string_opener_ = byte;
        string_empty_ = true;
        return;
    }
    if (byte == escape_byte) {
        // The first Escape was a key of its own; the second may begin a sequence.
        emit_character(escape_byte);
        state_ = state::escape;
        return;
    }
    state_ = state::ground;
    if (together) {
        alt_ = true;
    } else {
        emit_character(escape_byte);
    }
    ground(byte);
}

void terminal_key_decoder::sequence_byte(unsigned char byte) {
    if (parameter_byte(byte)) {
        if (params_.size() < terminal_sequence_limit)
            params_ += static_cast<char>(byte);
        else
            overlong_ = true;
        return;
    }
    const state was = state_;
    if (!final_byte(byte)) {
        // A byte that no sequence holds ends this one unheard and counts as itself.
        to_ground();
        ground(byte);
        return;
    }
    if (overlong_) {
        to_ground();
        return;
    }
    if (was == state::csi)
        end_csi(byte);
    else
        end_ss3(byte);
}

void terminal_key_decoder::end_csi(unsigned char final_byte) {
    const std::string params = params_;
    const bool alt = alt_;
    to_ground();
    if (final_byte == '[' && params.empty()) {
        state_ = state::linux_function;
        return;
    }
    if (final_byte == 'M' && params.empty()) {
        state_ = state::x10_mouse;
        return;
    }
    if (!params.empty() && params[0] == '<' && (final_byte == 'M' || final_byte == 'm')) {
        const std::vector<int> n = numbers_of(params.substr(1));
        if (n.size() != 3)
            return;
        input_record r;
        r.kind = input_kind::mouse;
        r.mouse = mouse_record_of(n[0], n[1] - 1, n[2] - 1, final_byte == 'm');
        records_.push_back(r);
        return;
    }
    // Private forms ("ESC [ ? ...", "ESC [ > ...") and intermediates are no keys.
    for (const char c : params)
        if ((c < '0' || c > '9') && c != ';')
            return;
    const std::vector<int> numbers = numbers_of(params);
    const unsigned alt_mod = alt ? key_mod_alt : 0;
    if (final_byte == '~') {
        // The first number names the key; only a second one is a modifier.
        const unsigned mods = (numbers.size() >= 2 ? modifiers_of(numbers[1]) : 0) | alt_mod;
        for (const tilde_key& k : tilde_keys)
            if (k.number == numbers[0]) {
                emit_key(virtual_key(k.vk, k.mods | mods));
                return;
            }
        return;
    }
    const unsigned mods = sequence_modifiers(numbers) | alt_mod;
    int vk = 0;
    if (final_byte == 'Z') {
        emit_key(virtual_key(vk_tab, key_mod_shift | mods));
        return;
    }
    if (letter_vk(final_byte, vk))
        emit_key(virtual_key(vk, mods));
    // Anything else (focus reports, paste markers, ...) is swallowed.
}

void terminal_key_decoder::end_ss3(unsigned char final_byte) {
    const std::string params = params_;
    const bool alt = alt_;
    to_ground();
    for (const char c : params)
        if ((c < '0' || c > '9') && c != ';')
            return;
    const unsigned mods = sequence_modifiers(numbers_of(params)) | (alt ? key_mod_alt : 0);
    int vk = 0;
    if (letter_vk(final_byte, vk)) {
        emit_key(virtual_key(vk, mods));
        return;
    }
    for (const keypad_key& k : keypad_keys) {
        if (static_cast<unsigned char>(k.letter) != final_byte)
            continue;
        if (k.vk != 0) {
            emit_key(virtual_key(k.vk, mods));
        } else {
            key_record key;
            character_key(static_cast<unsigned char>(k.character), key);
            key.modifiers |= mods;
            emit_key(key);
        }
        return;
    }
}

void terminal_key_decoder::start_utf8(unsigned char byte) {
    for (const utf8_lead& lead : utf8_leads) {
        if (byte < lead.first || byte > lead.last)
            continue;
        utf8_left_ = lead.continuations;
        code_point_ = byte & lead.bits;
        utf8_low_ = lead.next_low;
        utf8_high_ = lead.next_high;
        state_ = state::utf8;
        return;
    }
    alt_ = false;  // a stray continuation or an impossible byte costs itself
}

void terminal_key_decoder::utf8_byte(unsigned char byte) {
    if (byte < utf8_low_ || byte > utf8_high_) {
        // The character is cut short: its bytes so far are dropped, this one counts anew.
        to_ground();
        ground(byte);
        return;
    }
    code_point_ = (code_point_ << 6) | (byte & 0x3F);
    utf8_low_ = 0x80;
    utf8_high_ = 0xBF;
    if (--utf8_left_ > 0)
        return;
    state_ = state::ground;
    emit_character(code_point_);
}

void terminal_key_decoder::x10_byte(unsigned char byte) {
    mouse_bytes_[mouse_count_++] = byte;
    if (mouse_count_ < 3)
        return;
    const int button = mouse_bytes_[0] - 32;
    const int x = mouse_bytes_[1] - 33;
    const int y = mouse_bytes_[2] - 33;
    to_ground();
    if (button < 0 || x < 0 || y < 0)
        return;
    input_record r;
    r.kind = input_kind::mouse;
    // The low bits 3 are a release in this form.
    r.mouse = mouse_record_of(button, x, y, (button & 3) == 3 && (button & 64) == 0);
    records_.push_back(r);
}

// Every byte of a control string is swallowed, whatever it is, up to its terminator.
void terminal_key_decoder::control_string_byte(unsigned char byte) {
    if (byte == bell_byte) {
        to_ground();
        return;
    }
    string_empty_ = false;
    if (byte == escape_byte)
        state_ = state::control_string_escape;
}

// Only ST ends the string here: an Escape with anything else is part of it, so that no byte
// of a pasted string can reach the game as a key.
void terminal_key_decoder::control_string_escape_byte(unsigned char byte) {
    if (byte == '\\')
        to_ground();
    else if (byte != escape_byte)
        state_ = state::control_string;
}

void terminal_key_decoder::emit_key(const key_record& key) {
    input_record r;
    r.kind = input_kind::key;
    r.key = key;
    records_.push_back(r);
}

void terminal_key_decoder::emit_character(char32_t c) {
    const bool alt = alt_;
    alt_ = false;
    key_record key;
    if (!character_key(c, key))
        return;
    if (alt)
        key.modifiers |= key_mod_alt;
    emit_key(key);
}
