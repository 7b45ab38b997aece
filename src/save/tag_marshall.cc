/*
 * Moves values between the program and a chunk of bytes, one cursor at a time. The integer writers
 * and readers go through put_bytes and take_bytes, which check the room and then advance the
 * position; the compound forms are sequences of these. No type marks are stored, so a reader must
 * make the same calls in the same order as the writer did. Stored counts and indexes pass through
 * the checked_ functions before they are relied on.
 */
#include "save/tag_marshall.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/global_resets.h"
#include "core/string_util.h"

// A default cursor views this storage through a span, so one made before the vector is emptied or
// replaced must not be used afterwards.
std::vector<unsigned char, zeroed_allocator<unsigned char>> save_buffer;

// Allocated again, zeroed, on its next use.
static const global_reset_registration save_buffer_reset_registration(
    430, [] { save_buffer.clear(); }, {"save_buffer"});

// The first call with a size above 0 decides the length, and default cursors take their end from
// it.
void allocate_save_buffer(int size) {
    // A new vector, as the emptied one's memory is no longer zero.
    if (save_buffer.empty() && size > 0)
        save_buffer = decltype(save_buffer)(static_cast<std::size_t>(size));
}

namespace {

std::span<unsigned char> the_save_buffer() {
    allocate_save_buffer(save_buffer_size);
    return save_buffer;
}

// The limit is the smaller of end and the real span, since callers set end themselves. The sum is
// done in 64 bits so it cannot overflow. With end 10 and position 8, a count of 2 passes and a
// count of 3 raises.
void need_room(const tag_cursor& th, long long count) {
    const long long limit = std::min<long long>(th.end, static_cast<long long>(th.bytes.size()));
    if (th.position < 0 || count < 0 || th.position + count > limit)
        throw save_format_error(format_to_string("save data ends at byte %lld; %lld more needed at byte %d",
                                                 limit, count, th.position));
}

// Room for the whole value is checked first, so a value is never half written. Shifts run from
// high to low: 0x0102 in two bytes shifts by 8 for 0x01, then by 0 for 0x02.
void put_bytes(tag_cursor& th, std::uint32_t value, int count) {
    need_room(th, count);
    for (int i = count - 1; i >= 0; --i)
        th.bytes[static_cast<std::size_t>(th.position++)] = static_cast<unsigned char>(value >> (8 * i));
}

// Unsigned arithmetic keeps the shifts well defined; the callers restore the sign by casting to
// the stored width.
std::uint32_t take_bytes(tag_cursor& th, int count) {
    need_room(th, count);
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | th.bytes[static_cast<std::size_t>(th.position++)];
    return value;
}

}  // namespace

// Constructing a default cursor is what allocates the buffer when it is still empty.
tag_cursor::tag_cursor(int tag_id_) : tag_cursor(the_save_buffer(), tag_id_) {}

// The end starts at the full span, which suits writing; a reader has to lower it to the chunk's
// length, or stale bytes after the chunk would be accepted.
tag_cursor::tag_cursor(std::span<unsigned char> bytes_, int tag_id_)
    : bytes(bytes_), tag_id(tag_id_), end(static_cast<int>(bytes_.size())) {}

// Dividing the remaining bytes avoids the overflow that multiplying a corrupt count could cause.
// With 10 bytes left and entries of at least 4, a count of 2 passes and 3 raises. A minimum of 0
// skips the room test and leaves only the sign test.
int checked_count(const tag_cursor& th, int count, int min_entry_bytes, const char* what) {
    if (count < 0 || (min_entry_bytes > 0 && count > th.remaining() / min_entry_bytes))
        throw save_format_error(format_to_string("bad count of %s: %d", what, count));
    return count;
}

// Both bounds are inclusive, so for a table of n entries high has to be n - 1.
int checked_index(int value, int low, int high, const char* what) {
    if (value < low || value > high)
        throw save_format_error(format_to_string("bad %s: %d", what, value));
    return value;
}

// A count equal to table_size passes because it means a full table; an index of that value would
// be out of range.
int checked_table_count(int count, int table_size, const char* what) {
    if (count < 0 || count > table_size)
        throw save_format_error(format_to_string("%d entries for the %d %s", count, table_size, what));
    return count;
}

// Higher bits are dropped without an error: 300 is stored as the byte 44, while -1 becomes 0xFF
// and reads back as -1.
void marshall_byte(tag_cursor& th, int value) { put_bytes(th, static_cast<std::uint32_t>(value), 1); }
void marshall_short(tag_cursor& th, int value) { put_bytes(th, static_cast<std::uint32_t>(value), 2); }
void marshall_long(tag_cursor& th, int value) { put_bytes(th, static_cast<std::uint32_t>(value), 4); }

// Narrowing to float happens before the bits are taken, so a double such as 0.1 comes back as the
// nearest float.
void marshall_float(tag_cursor& th, double value) {
    marshall_long(th, static_cast<int>(std::bit_cast<std::uint32_t>(static_cast<float>(value))));
}

void marshall_bool(tag_cursor& th, bool value) { marshall_byte(th, value ? 1 : 0); }

// Coordinates outside -32768..32767 do not survive the two-byte form; marshall_level_pos stores
// longs instead.
void marshall_coord(tag_cursor& th, const coord_def& c) {
    marshall_short(th, c.x);
    marshall_short(th, c.y);
}

// Takes 6 bytes (1 + 4 + 1); unmarshall_level_id has to follow any change of order or width.
void marshall_level_id(tag_cursor& th, const level_id& id) {
    marshall_byte(th, id.branch);
    marshall_long(th, id.depth);
    marshall_byte(th, id.level_type);
}

void marshall_level_pos(tag_cursor& th, const level_pos& pos) {
    marshall_long(th, pos.pos.x);
    marshall_long(th, pos.pos.y);
    marshall_level_id(th, pos.id);
}

void marshall_string(tag_cursor& th, const std::string& text, int max_length) {
    long long length = static_cast<long long>(text.size());
    if (max_length > 0 && length > max_length)
        length = max_length;
    if (length > max_tag_string_length)
        length = max_tag_string_length;
    // Asks for the length and the text together, so a text that does not fit raises before a lone
    // length has been written.
    need_room(th, 2 + length);
    marshall_short(th, static_cast<int>(length));
    std::memcpy(th.bytes.data() + th.position, text.data(), static_cast<std::size_t>(length));
    th.position += static_cast<int>(length);
}

// Sign-extended, so a caller that wants 0 to 255 masks with 0xFF, as unmarshall_grid_rle does for
// its run lengths.
int unmarshall_byte(tag_cursor& th) { return static_cast<std::int8_t>(take_bytes(th, 1)); }
int unmarshall_short(tag_cursor& th) { return static_cast<std::int16_t>(take_bytes(th, 2)); }
int unmarshall_long(tag_cursor& th) { return static_cast<std::int32_t>(take_bytes(th, 4)); }

float unmarshall_float(tag_cursor& th) { return std::bit_cast<float>(take_bytes(th, 4)); }

bool unmarshall_bool(tag_cursor& th) { return unmarshall_byte(th) == 1; }

coord_def unmarshall_coord(tag_cursor& th) {
    // Separate statements fix the order of the reads, x before y as written.
    coord_def c;
    c.x = unmarshall_short(th);
    c.y = unmarshall_short(th);
    return c;
}

level_id unmarshall_level_id(tag_cursor& th) {
    level_id id;
    id.branch = unmarshall_byte(th);
    id.depth = unmarshall_long(th);
    id.level_type = unmarshall_byte(th);
    return id;
}

level_pos unmarshall_level_pos(tag_cursor& th) {
    level_pos pos;
    pos.pos.x = unmarshall_long(th);
    pos.pos.y = unmarshall_long(th);
    pos.id = unmarshall_level_id(th);
    return pos;
}

namespace {

// The stored length, checked against the chunk; the position is then at the text.
int stored_text_length(tag_cursor& th) {
    const int length = unmarshall_short(th);
    if (length < 0)
        throw save_format_error(format_to_string("negative text length %d in save data", length));
    // Callers copy straight from the chunk, so the whole text must be known to lie inside it
    // before they start.
    need_room(th, length);
    return length;
}

}  // namespace

int unmarshall_string_to_buffer(tag_cursor& th, char* buffer, int size) {
    const int length = stored_text_length(th);
    // A buffer without room for even the terminator keeps nothing.
    const int kept = size < 1 ? 0 : length < size ? length : size - 1;
    if (size >= 1) {
        std::memcpy(buffer, th.bytes.data() + th.position, static_cast<std::size_t>(kept));
        buffer[kept] = '\0';
    }
    // Advances by the stored length, not the kept one: with size 5 and a stored 8, four characters
    // and a terminator are kept, yet the position moves 8 to reach the next value.
    th.position += length;
    return kept;
}

std::string unmarshall_string(tag_cursor& th, int max_length) {
    // Not even the length is consumed here, so the cursor still stands at the stored string.
    if (max_length < 1)
        return "";
    const int length = stored_text_length(th);
    const int kept = length < max_length ? length : max_length - 1;
    std::string text(reinterpret_cast<const char*>(th.bytes.data() + th.position), static_cast<std::size_t>(kept));
    th.position += length;
    return text;
}

// Takes a reference to match the shape of its reading partner, so the pair can serve as the key or
// value functions of marshall_map and unmarshall_map.
void marshall_long_value(tag_cursor& th, const int& value) { marshall_long(th, value); }
void unmarshall_long_value(tag_cursor& th, int& value) { value = unmarshall_long(th); }

void marshall_string_set(tag_cursor& th, const std::set<std::string>& set) {
    marshall_long(th, static_cast<int>(set.size()));
    for (const std::string& text : set)
        marshall_string(th, text);
}

void unmarshall_string_set(tag_cursor& th, std::set<std::string>& set) {
    // Emptied before the count is checked, so a bad count leaves the set empty rather than with
    // its old contents.
    set.clear();
    // Two bytes is the least a string can take, as an empty one still stores its short length.
    const int count = checked_count(th, unmarshall_long(th), 2, "strings in a set");
    for (int i = 0; i < count; ++i)
        set.insert(unmarshall_string(th, 1000));
}
