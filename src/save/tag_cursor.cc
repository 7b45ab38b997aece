// The save buffer and the big-endian primitives over it.
#include "save/tag_cursor.h"

#include <memory>

namespace {

// Stays null until save_buffer() is first called; the functions here reach it only through that
// call.
std::unique_ptr<unsigned char[]> buffer;

// The offset of count bytes from the cursor, after checking they lie before its end.
int claim(tag_cursor& cursor, int count, const char* what) {
    // Subtracting from end, rather than adding count to position, keeps a large count from
    // overflowing. The end is also held against the buffer's real size, because it is a public
    // field that a caller may set.
    if (cursor.position < 0 || count > cursor.end - cursor.position ||
        cursor.end > save_buffer_size)
        throw save_format_error(std::string("save data ends inside a ") + what);
    const int at = cursor.position;
    // Reached only after the check, so a refused claim leaves the cursor where it was.
    cursor.position += count;
    return at;
}

void put_bytes(tag_cursor& cursor, unsigned value, int count, const char* what) {
    unsigned char* out = save_buffer() + claim(cursor, count, what);
    // Fills from the last byte backwards: 0x1234 in two bytes puts 0x34 in out[1], then 0x12 in
    // out[0].
    for (int i = count - 1; i >= 0; --i, value >>= 8)
        out[i] = static_cast<unsigned char>(value & 0xFF);
}

unsigned get_bytes(tag_cursor& cursor, int count, const char* what) {
    const unsigned char* in = save_buffer() + claim(cursor, count, what);
    unsigned value = 0;
    // The first byte ends up highest: 0x12 then 0x34 gives 0x12 << 8 | 0x34, which is 0x1234.
    for (int i = 0; i < count; ++i)
        value = value << 8 | in[i];
    return value;
}

}  // namespace

unsigned char* save_buffer() {
    // make_unique zeroes the array, and later calls return the same pointer.
    if (!buffer)
        buffer = std::make_unique<unsigned char[]>(save_buffer_size);
    return buffer.get();
}

void marshall_byte(tag_cursor& cursor, int value) {
    put_bytes(cursor, static_cast<unsigned>(value), 1, "byte");
}

int unmarshall_byte(tag_cursor& cursor) {
    // The narrowing cast restores the sign: a stored 0xFF comes back as -1, not 255.
    return static_cast<signed char>(get_bytes(cursor, 1, "byte"));
}

void marshall_short(tag_cursor& cursor, int value) {
    put_bytes(cursor, static_cast<unsigned>(value), 2, "short");
}

int unmarshall_short(tag_cursor& cursor) {
    // Sign-extends through short, so 0xFFFE comes back as -2.
    return static_cast<short>(get_bytes(cursor, 2, "short"));
}

void marshall_long(tag_cursor& cursor, int value) {
    put_bytes(cursor, static_cast<unsigned>(value), 4, "long");
}

int unmarshall_long(tag_cursor& cursor) {
    return static_cast<int>(get_bytes(cursor, 4, "long"));
}

void marshall_coord(tag_cursor& cursor, const coord_def& c) {
    marshall_short(cursor, c.x);
    marshall_short(cursor, c.y);
}

coord_def unmarshall_coord(tag_cursor& cursor) {
    // x is read in a statement of its own because the order in which call arguments are evaluated
    // is unspecified; two reads inside one call could swap the coordinates.
    const int x = unmarshall_short(cursor);
    return coord_def(x, unmarshall_short(cursor));
}

void marshall_string(tag_cursor& cursor, const std::string& text, int max_length) {
    std::size_t n = text.size();
    if (max_length > 0 && n > static_cast<std::size_t>(max_length))
        n = static_cast<std::size_t>(max_length);
    // A longer text would come back with a negative or wrong length.
    if (n > 32767)
        throw save_format_error("string too long to save: " + std::to_string(n) + " bytes");
    marshall_short(cursor, static_cast<int>(n));
    unsigned char* out = save_buffer() + claim(cursor, static_cast<int>(n), "string");
    text.copy(reinterpret_cast<char*>(out), n);
}

std::string unmarshall_string(tag_cursor& cursor, int max_length) {
    // Returns before touching the cursor, so the stored length and text are still ahead of it.
    if (max_length < 1)
        return "";
    const int stored = unmarshall_short(cursor);
    // Must precede the claim, which checks only the upper bound and would move the cursor
    // backwards for a negative count.
    if (stored < 0)
        throw save_format_error("negative string length in save data: " +
                                std::to_string(stored));
    const unsigned char* in = save_buffer() + claim(cursor, stored, "string");
    // With max_length 10, a stored length of 9 is kept whole and one of 10 is cut to 9. The claim
    // above has already passed the full stored text, so the next read starts in the right place.
    const int kept = stored < max_length ? stored : max_length - 1;
    return std::string(reinterpret_cast<const char*>(in), static_cast<std::size_t>(kept));
}
