/*
 * Moves integers and texts, most significant byte first, between game values and either a
 * tag_cursor's memory buffer or a stdio stream. On the cursor side need_room guards the buffer
 * before position advances; on the stream side a short read or write is an error. Both report
 * failure as save_format_error. Texts carry a two-byte length in a tag but a four-byte one in a
 * stream, so the two forms cannot read each other's data.
 */
#include "save/marshall_primitives.h"

#include <cstdint>

#include "core/string_util.h"

namespace {

// The sum is done in 64 bits, so a large count cannot wrap round and pass the test.
void need_room(const tag_cursor& th, long long count) {
    if (th.position < 0 || count < 0 || th.position + count > static_cast<long long>(th.bytes.size()))
        throw save_format_error(format_to_string("save data ends at %d bytes, %lld more needed at %d",
                                                 static_cast<int>(th.bytes.size()), count, th.position));
}

// Higher bytes are dropped without an error: 300 written as one byte is stored as 44.
void put_bytes(tag_cursor& th, std::uint32_t value, int count) {
    need_room(th, count);
    for (int i = count - 1; i >= 0; --i)
        th.bytes[th.position++] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t take_bytes(tag_cursor& th, int count) {
    need_room(th, count);
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | th.bytes[th.position++];
    return value;
}

// The length is stored in two bytes and read back signed, so 40000 would return as -25536 and be
// refused by unmarshall_string.
void check_string_length(long long length) {
    if (length > max_tag_string_length)
        throw save_format_error(format_to_string("a text of %lld bytes is too long to save", length));
}

void write_big_endian(std::FILE* file, std::uint32_t value, int count) {
    unsigned char bytes[4];
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * (count - 1 - i)));
    if (std::fwrite(bytes, 1, count, file) != static_cast<std::size_t>(count))
        throw save_format_error("cannot write the file");
}

std::uint32_t read_big_endian(std::FILE* file, int count) {
    unsigned char bytes[4];
    if (std::fread(bytes, 1, count, file) != static_cast<std::size_t>(count))
        throw save_format_error("unexpected end of file");
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

}  // namespace

void marshall_byte(tag_cursor& th, int value) { put_bytes(th, static_cast<std::uint32_t>(value), 1); }
void marshall_short(tag_cursor& th, int value) { put_bytes(th, static_cast<std::uint32_t>(value), 2); }
void marshall_long(tag_cursor& th, int value) { put_bytes(th, static_cast<std::uint32_t>(value), 4); }

void marshall_string(tag_cursor& th, const std::string& text, int max_length) {
    long long length = static_cast<long long>(text.size());
    if (max_length > 0 && length > max_length)
        length = max_length;
    check_string_length(length);
    // Room for the length and the text is tested together, so a text that does not fit leaves the
    // cursor unmoved.
    need_room(th, 2 + length);
    marshall_short(th, static_cast<int>(length));
    text.copy(reinterpret_cast<char*>(th.bytes.data() + th.position), length);
    th.position += static_cast<int>(length);
}

// The sign is restored from the stored width: a byte written as 200 comes back as -56.
int unmarshall_byte(tag_cursor& th) { return static_cast<std::int8_t>(take_bytes(th, 1)); }
int unmarshall_short(tag_cursor& th) { return static_cast<std::int16_t>(take_bytes(th, 2)); }
int unmarshall_long(tag_cursor& th) { return static_cast<std::int32_t>(take_bytes(th, 4)); }

std::string unmarshall_string(tag_cursor& th, int max_length) {
    // Returns before the cursor moves, so a stored text is still ahead of it.
    if (max_length < 1)
        return "";
    const int length = unmarshall_short(th);
    if (length < 0)
        throw save_format_error(format_to_string("negative text length %d in save data", length));
    need_room(th, length);
    // A text that reaches the limit is cut to one byte less: with max_length 10, a stored length
    // of 12 keeps 9 bytes.
    const int kept = length < max_length ? length : max_length - 1;
    std::string text(reinterpret_cast<const char*>(th.bytes.data() + th.position), kept);
    // Skips the full stored length, not just the kept part, so that the next field is read from
    // its own start.
    th.position += length;
    return text;
}

void file_write_byte(std::FILE* file, int value) { write_big_endian(file, static_cast<std::uint32_t>(value), 1); }
void file_write_short(std::FILE* file, int value) { write_big_endian(file, static_cast<std::uint32_t>(value), 2); }
void file_write_long(std::FILE* file, int value) { write_big_endian(file, static_cast<std::uint32_t>(value), 4); }

void file_write_string(std::FILE* file, const std::string& text, int max_length) {
    std::size_t length = text.size();
    // Here a limit of 0 writes an empty text and only a negative one means no limit, unlike
    // marshall_string, where 0 also lifts it.
    if (max_length >= 0 && length > static_cast<std::size_t>(max_length))
        length = max_length;
    file_write_long(file, static_cast<int>(length));
    if (length > 0 && std::fwrite(text.data(), 1, length, file) != length)
        throw save_format_error("cannot write the file");
}

int file_read_byte(std::FILE* file) { return static_cast<std::int8_t>(read_big_endian(file, 1)); }
int file_read_short(std::FILE* file) { return static_cast<std::int16_t>(read_big_endian(file, 2)); }
int file_read_long(std::FILE* file) { return static_cast<std::int32_t>(read_big_endian(file, 4)); }

std::string file_read_string(std::FILE* file, int max_length) {
    const int length = file_read_long(file);
    if (length < 1)
        return "";
    // Refused before the string is allocated, so a damaged length cannot ask for a huge block.
    // Nothing is cut here, unlike in unmarshall_string.
    if (length > max_length)
        throw save_format_error(format_to_string("String too long: %d bytes", length));
    std::string text(length, '\0');
    if (std::fread(text.data(), 1, length, file) != static_cast<std::size_t>(length))
        throw save_format_error("unexpected end of file");
    return text;
}
