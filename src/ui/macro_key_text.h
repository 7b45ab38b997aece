// The key text notation of the macro file and editor: key sequences as text and back.
#pragma once

#include <string>

#include "ui/keymap.h"

// 33-127 as themselves (the backslash doubled), -10 as "\{!more}", any other code as
// "\{<decimal>}"; a sequence that starts with a user function key is "===" and its name.
std::string keyseq_to_text(const keyseq& keys);

// The notation read back. "\{0}" and a second "!more" marker give no key; unknown escapes
// and an unterminated brace are dropped. A text starting with "===" is a raw action.
keyseq parse_key_text(const std::string& text);

// The code between "\{" and "}": "" 0, "x.." hexadecimal, "^C" the control code of C,
// otherwise decimal as strtol reads it (0 when there are no digits).
int key_code_from_text(const std::string& text);

// An action typed without escapes: "===name" (at least one character after the "=")
// is the key of that user function's slot; otherwise each byte is a key (as a signed char).
// A null text gives nothing.
void parse_raw_action(const char* text, keyseq& keys);

// The raw action bound to trigger, only when it is not empty.
void set_key_binding_raw(macromap& map, const keyseq& trigger, const char* text);
