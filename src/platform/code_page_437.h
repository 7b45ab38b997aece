// Code page 437, the console's character set: each byte's Unicode character and back.
#pragma once

#include <cstdint>

// The character a console shows for the byte: the graphics of code page 437 for the
// control bytes 1-31 and 127 as well as for 128-255; byte 0 shows as a blank.
char32_t cp437_to_unicode(std::uint8_t byte);

// The byte of code page 437 that shows the character (ASCII and the table above);
// -1 when the code page has none. Blank maps to 32 and the control glyphs to 1-31.
int unicode_to_cp437(char32_t c);
