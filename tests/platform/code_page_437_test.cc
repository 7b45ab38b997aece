/*
 * Checks the mapping between code page 437 bytes and Unicode characters in both directions, with
 * sampled glyphs one way and a round trip back.
 */
#include "platform/code_page_437.h"

#include <gtest/gtest.h>

namespace {

struct glyph_case {
    int byte;
    char32_t unicode;
};

const glyph_case glyph_cases[] = {
    {0x00, U' '},     {0x01, U'\u263A'}, {0x03, U'\u2665'}, {0x0A, U'\u25D9'}, {0x1B, U'\u2190'},
    {0x1F, U'\u25BC'}, {0x20, U' '},     {'A', U'A'},       {0x7E, U'~'},      {0x7F, U'\u2302'},
    {0x80, U'\u00C7'}, {0x9C, U'\u00A3'}, {0x9E, U'\u20A7'}, {0xA9, U'\u2310'}, {0xB0, U'\u2591'},
    {0xB3, U'\u2502'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'}, {0xDB, U'\u2588'}, {0xDF, U'\u2580'},
    {0xE0, U'\u03B1'}, {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'}, {0xF8, U'\u00B0'}, {0xF9, U'\u2219'},
    {0xFA, U'\u00B7'}, {0xFB, U'\u221A'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
};

TEST(code_page_437, bytes_show_their_glyphs) {
    for (const auto& c : glyph_cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(c.byte)), c.unicode);
    }
}

TEST(code_page_437, every_glyph_maps_back_to_its_byte) {
    // Starts at 1 because bytes 0x00 and 0x20 both show a space, and that space can map back to
    // only one of them, 0x20.
    for (int b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(b))), b);
    }
    EXPECT_EQ(unicode_to_cp437(U'\u00E8'), 0x8A);
    // Characters without a byte give -1. Tab is among them: low bytes show pictures, as 0x0A shows
    // U+25D9, not control characters.
    for (const char32_t missing : {U'\u00A4', U'\u20AC', U'\u3042', U'\U0001F600', U'\x80', U'\t'})
        EXPECT_EQ(unicode_to_cp437(missing), -1) << static_cast<unsigned>(missing);
}

}  // namespace
