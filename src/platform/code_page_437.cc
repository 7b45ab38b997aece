/*
 * Maps console bytes to Unicode by indexing two glyph tables, and back by a binary search in a
 * third table that is built and sorted from those two at compile time. ASCII 32 to 126 stands for
 * itself and is in none of them. A change to a glyph table therefore reaches both directions.
 */
#include "platform/code_page_437.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// Bytes 0-31: the glyphs the console draws for them (0 as a blank).
constexpr char16_t low_glyphs[] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
static_assert(std::size(low_glyphs) == 32);

constexpr char16_t house_glyph = 0x2302;  // byte 127

// Bytes 128-255.
constexpr char16_t high_glyphs[] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};
static_assert(std::size(high_glyphs) == 128);

struct reverse_entry {
    char16_t unicode;
    std::uint8_t byte;
};

// The non-ASCII glyphs sorted by character, for the reverse look-up.
constexpr std::array<reverse_entry, 32 + 1 + 128 - 1> make_reverse_table() {
    std::array<reverse_entry, 32 + 1 + 128 - 1> table{};
    std::size_t n = 0;
    // Starts at 1 because byte 0 shows as a blank, and a blank must map back to 32. That skipped
    // entry is the - 1 in the array size: 31 + 1 + 128 = 160.
    for (int b = 1; b < 32; ++b)
        table[n++] = {low_glyphs[b], static_cast<std::uint8_t>(b)};
    table[n++] = {house_glyph, 127};
    for (int b = 0; b < 128; ++b)
        table[n++] = {high_glyphs[b], static_cast<std::uint8_t>(128 + b)};
    // The binary search in unicode_to_cp437 relies on this order.
    std::sort(table.begin(), table.end(),
              [](const reverse_entry& a, const reverse_entry& b) { return a.unicode < b.unicode; });
    return table;
}

constexpr auto reverse_table = make_reverse_table();

}  // namespace

char32_t cp437_to_unicode(std::uint8_t byte) {
    if (byte < 32)
        return low_glyphs[byte];
    if (byte == 127)
        return house_glyph;
    if (byte < 128)
        return byte;
    // Byte 0xE1 is 225, so index 97, which holds 0x00DF.
    return high_glyphs[byte - 128];
}

int unicode_to_cp437(char32_t c) {
    // 127 is left out: that byte shows the house glyph, so the character 127 finds no entry and
    // gives -1, as do the characters below 32.
    if (c >= 32 && c < 127)
        return static_cast<int>(c);
    if (c > 0xFFFF)
        return -1;
    const auto it = std::lower_bound(
        reverse_table.begin(), reverse_table.end(), c,
        [](const reverse_entry& e, char32_t value) { return e.unicode < value; });
    // The search stops at the first entry not below c, which need not be c: 0x00A4 stops at 0x00A5
    // and must give -1, not byte 157.
    if (it == reverse_table.end() || it->unicode != c)
        return -1;
    return it->byte;
}
