// Small key reads beside the line editor: raw keys, console line reads and direction keys.
#pragma once

// One key straight from the console, with no key maps or macros.
int get_raw_key();

// A line edited by the console itself, cut to size - 1 characters, trailing white space removed.
void read_line_console(char* buffer, int size);

// The low byte of a key read through the key maps; a 0 prefix reads the key after it.
int read_key_skip_prefix();

// A 0 prefix reads the key after it through the context's key map and turns numpad keys into
// direction letters; in every case the digits become run letters ('5' stays).
int translate_direction_key(int key, int context);
