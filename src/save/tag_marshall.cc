#include "save/tag_marshall.h"

#include <cstdint>

std::vector<unsigned char> save_buffer;

namespace {

void put_bytes(tag_cursor& c, std::uint32_t value, int count) {
    if (c.position < 0 || c.position + count > c.end || c.position + count > static_cast<int>(save_buffer.size())) {
        c.overrun = true;
        return;
    }
    for (int i = count - 1; i >= 0; --i)
        save_buffer[static_cast<std::size_t>(c.position++)] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t get_bytes(tag_cursor& c, int count) {
    if (c.position < 0 || c.position + count > c.end || c.position + count > static_cast<int>(save_buffer.size())) {
        c.overrun = true;
        return 0;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | save_buffer[static_cast<std::size_t>(c.position++)];
    return value;
}

}  // namespace

void allocate_save_buffer(int size) {
    if (save_buffer.empty() && size > 0)
        save_buffer.assign(static_cast<std::size_t>(size), 0);
}

void marshall_byte(tag_cursor& c, int value) { put_bytes(c, static_cast<std::uint32_t>(value), 1); }
int unmarshall_byte(tag_cursor& c) { return static_cast<std::int8_t>(get_bytes(c, 1)); }
void marshall_short(tag_cursor& c, int value) { put_bytes(c, static_cast<std::uint32_t>(value), 2); }
int unmarshall_short(tag_cursor& c) { return static_cast<std::int16_t>(get_bytes(c, 2)); }
void marshall_long(tag_cursor& c, int value) { put_bytes(c, static_cast<std::uint32_t>(value), 4); }
int unmarshall_long(tag_cursor& c) { return static_cast<std::int32_t>(get_bytes(c, 4)); }

void marshall_level_id(tag_cursor& c, const level_id& id) {
    marshall_byte(c, id.branch);
    marshall_long(c, id.depth);
    marshall_byte(c, id.level_type);
}

level_id unmarshall_level_id(tag_cursor& c) {
    level_id id;
    id.branch = unmarshall_byte(c);
    id.depth = unmarshall_long(c);
    id.level_type = unmarshall_byte(c);
    return id;
}

void marshall_level_pos(tag_cursor& c, const level_pos& pos) {
    marshall_long(c, pos.pos.x);
    marshall_long(c, pos.pos.y);
    marshall_level_id(c, pos.id);
}

level_pos unmarshall_level_pos(tag_cursor& c) {
    level_pos pos;
    pos.pos.x = unmarshall_long(c);
    pos.pos.y = unmarshall_long(c);
    pos.id = unmarshall_level_id(c);
    return pos;
}
