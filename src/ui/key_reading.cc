/*
 * Reads single keys and console lines, and folds numpad keys and digits into direction letters.
 * translate_direction_key chains the two tables, so a digit read after a 0 prefix still becomes a
 * run letter.
 */
#include "ui/key_reading.h"

#include <cstring>

#include "ui/console/console.h"
#include "ui/keymap.h"

namespace {

// The second halves of numpad sequences, and the direction letters they stand for.
constexpr char numpad_letters[] = "OPQKSMGHI";
constexpr char direction_letters[] = "bjnh.lyku";
// Codes of the control forms of the numpad keys, in the order of direction_letters.
constexpr int numpad_control_codes[] = {117, 145, 118, 115, 76, 116, 119, 141, 132};

// The letter upper-cased minus 64; '.' thus gives -18.
constexpr int control_code_of(char letter) {
    const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return upper - 64;
}

int numpad_to_direction(int key) {
    // One index links the three tables, so they must keep the same length and order: 'G' at index
    // 6 gives 'y', and code 119 there gives control-Y, 25.
    for (int i = 0; numpad_letters[i] != '\0'; ++i) {
        if (key == numpad_letters[i])
            return direction_letters[i];
        if (key == numpad_control_codes[i])
            return control_code_of(direction_letters[i]);
    }
    return key;
}

int digit_to_run_letter(int key) {
    switch (key) {
    case '1': return 'B';
    case '2': return 'J';
    case '3': return 'N';
    case '4': return 'H';
    case '6': return 'L';
    case '7': return 'Y';
    case '8': return 'K';
    case '9': return 'U';
    default: return key;
    }
}

bool is_trailing_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

int get_raw_key() { return console_read_key(); }

void read_line_console(char* buffer, int size) {
    if (size <= 0)
        return;
    // Leaves an empty text if the console read stores nothing.
    buffer[0] = '\0';
    console_read_line(buffer, size);
    // Terminated before strlen, which would otherwise run past a full buffer.
    buffer[size - 1] = '\0';
    std::size_t n = std::strlen(buffer);
    while (n > 0 && is_trailing_space(buffer[n - 1]))
        buffer[--n] = '\0';
}

int read_key_skip_prefix() {
    // The mask also turns negative key codes into positive ones: -1 comes back as 255.
    const int key = getch() & 0xFF;
    if (key != 0)
        return key;
    return getch() & 0xFF;
}

int translate_direction_key(int key, int context) {
    if (key == 0)
        key = numpad_to_direction(get_key_with_macros(context));
    return digit_to_run_letter(key);
}
