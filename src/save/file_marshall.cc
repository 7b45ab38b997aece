/*
 * Moves integers, coordinates and strings between memory and an open stream in a fixed big-endian
 * layout that does not depend on the machine's byte order. Writers and readers mirror each other:
 * a long is two shorts, a coordinate two shorts, a string a long followed by its bytes. All data
 * passes through the two byte functions, where a short write throws but a short read is only
 * counted; the number and string readers turn that count into save_format_error.
 */
#include "save/file_marshall.h"

#include <cstdint>

#include "core/string_util.h"

namespace {

// The highest of the count bytes goes first and bits above them are dropped: 0x1234 with count 2
// is shifted by 8, then by 0, and stored as 12 34. The buffer limits count to 4.
int write_big_endian(std::FILE* file, std::uint32_t value, int count) {
    unsigned char bytes[4];
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * (count - 1 - i)));
    return file_write_bytes(file, bytes, count);
}

std::uint32_t read_big_endian(std::FILE* file, int count) {
    unsigned char bytes[4];
    if (file_read_bytes(file, bytes, count) != count)
        throw save_format_error("unexpected end of file");
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

}  // namespace

int file_write_bytes(std::FILE* file, const void* data, int count) {
    if (count <= 0)
        return 0;
    const std::size_t written = std::fwrite(data, 1, static_cast<std::size_t>(count), file);
    if (written != static_cast<std::size_t>(count))
        throw save_format_error("cannot write the file");
    return count;
}

int file_read_bytes(std::FILE* file, void* buffer, int count) {
    if (count <= 0)
        return 0;
    // One thread owns each stream, so the stream lock of every small read is waste; the
    // numbers of a record are taken byte by byte from the stream's buffer.
    if (count > 8)
        return static_cast<int>(fread_unlocked(buffer, 1, static_cast<std::size_t>(count), file));
    auto* bytes = static_cast<unsigned char*>(buffer);
    int got = 0;
    for (int c; got < count && (c = getc_unlocked(file)) != EOF; ++got)
        bytes[got] = static_cast<unsigned char>(c);
    return got;
}

int file_write_byte(std::FILE* file, int value) { return write_big_endian(file, static_cast<std::uint32_t>(value), 1); }
int file_write_short(std::FILE* file, int value) { return write_big_endian(file, static_cast<std::uint32_t>(value), 2); }

int file_write_long(std::FILE* file, int value) {
    file_write_short(file, static_cast<int>(static_cast<std::uint32_t>(value) >> 16));
    return file_write_short(file, value);
}

int file_write_coord(std::FILE* file, const coord_def& c) {
    file_write_short(file, c.x);
    return file_write_short(file, c.y);
}

// The stored length is the one after the cut, and a negative max_length means no cut. The reader
// must allow at least as much, since file_read_string throws on a longer text instead of cutting
// it.
int file_write_string(std::FILE* file, const std::string& text, int max_length) {
    std::size_t length = text.size();
    if (max_length >= 0 && length > static_cast<std::size_t>(max_length))
        length = static_cast<std::size_t>(max_length);
    const int written = file_write_long(file, static_cast<int>(length));
    if (length == 0)
        return written;
    return file_write_bytes(file, text.data(), static_cast<int>(length));
}

int file_read_byte(std::FILE* file) { return static_cast<int>(read_big_endian(file, 1)); }
// The 16-bit cast restores the sign: the bytes FF FE arrive as 65534 and become -2.
int file_read_short(std::FILE* file) { return static_cast<std::int16_t>(read_big_endian(file, 2)); }
int file_read_long(std::FILE* file) { return static_cast<std::int32_t>(read_big_endian(file, 4)); }

// Seeks to the end and back, so the caller's position is kept: at 10 in a file of 25 bytes the
// result is 15.
long file_bytes_left(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end < here ? 0 : end - here;
}

void file_read_coord(std::FILE* file, coord_def& c) {
    c.x = file_read_short(file);
    c.y = file_read_short(file);
}

std::string file_read_string(std::FILE* file, int max_length) {
    const int length = file_read_long(file);
    if (length < 1)
        return "";
    // Tested before the allocation, so a damaged length never sizes the buffer.
    if (length > max_length)
        throw save_format_error(format_to_string("String too long: %d bytes", length));
    std::string text(static_cast<std::size_t>(length), '\0');
    if (file_read_bytes(file, text.data(), length) != length)
        throw save_format_error("unexpected end of file");
    return text;
}
