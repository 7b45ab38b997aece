// The console host on a real terminal through ncursesw: raw keys as virtual-key records,
// the 16 console colours, code page 437 glyphs as Unicode, the window title, and the
// terminal put back on every way out (normal end, exit, fatal signal).
#pragma once

#include "platform/console_host.h"

// The one terminal host; it takes the terminal only when opened.
console_host& terminal_console_host();

// How long a lone Escape waits for the rest of an escape sequence, in milliseconds.
inline constexpr int terminal_escape_delay_ms = 25;
