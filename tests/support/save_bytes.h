// Writing into the save buffer and reading back from given bytes, for the tests of saved sections.
#pragma once

#include <cstring>
#include <vector>

#include "save/tag_marshall.h"

using save_bytes = std::vector<unsigned char>;

// The bytes that write puts into a fresh chunk.
template <typename Write>
save_bytes written_bytes(Write write) {
    tag_cursor cursor;
    write(cursor);
    return save_bytes(save_buffer.data(), save_buffer.data() + cursor.position);
}

// A reading cursor over a chunk holding exactly the bytes.
inline tag_cursor reading_cursor(const save_bytes& bytes) {
    tag_cursor cursor;  // allocates the save buffer on first use
    if (!bytes.empty())
        std::memcpy(cursor.bytes.data(), bytes.data(), bytes.size());
    cursor.end = static_cast<int>(bytes.size());
    return cursor;
}
