/*
 * Writes the stash store to a file and reads it back. Writing goes down from level to stashes and
 * shops to items, and the read functions take the same fields in the same order, so a change to
 * one side needs the same change on the other. All reading passes through one stash_reader, which
 * knows where the file ends and throws save_format_error on damage. Levels enter the shared
 * stash_tracker one at a time, each after it has been read whole.
 */
#include "travel/stash_file.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/string_util.h"
#include "save/file_marshall.h"
#include "travel/stash_store.h"
#include "travel/travel_cache_file.h"

namespace {

// Shares a short with the shop's x, which takes the low 8 bits. It is set when the stock has not
// been seen, the reverse of the visited field.
constexpr int shop_stock_unseen = 0x400;
// The smallest blocks, for the test of a count against the bytes left.
constexpr long item_block_bytes = 25;
// A stash with no items: a 2-byte count, then x, y, feature, trap and flags at one byte each.
constexpr long stash_block_bytes = 7;
// A shop with an empty name and no stock: four shorts and the 4-byte length of the name.
constexpr long shop_block_bytes = 12;
constexpr long level_block_bytes = 10;

// An item block is the most common thing in the file: it is packed whole and written or
// read in one call, big-endian as the primitives would.
constexpr int item_fixed_bytes = 21;

// Appends the low bytes of the value, highest first: 0x1234 in 2 bytes gives 0x12, then 0x34.
// Anything above the given width is dropped.
void pack(std::string& out, std::uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The inverse of pack. It moves the caller's pointer past the bytes taken, so successive calls
// read successive fields.
std::uint32_t unpack(const unsigned char*& at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | *at++;
    return value;
}

// The fields before the inscription length must add up to item_fixed_bytes: 1 + 1 + 2 + 2 + 4 + 2
// + 1 + 4 + 2 + 2 = 21. read_item takes exactly that many in one piece and leaves the length to
// string().
void write_item(std::FILE* file, const item_record& item) {
    const std::string inscription = item.inscription.substr(0, stash_inscription_max_written);
    std::string block;
    block.reserve(item_fixed_bytes + 4 + inscription.size());
    pack(block, static_cast<std::uint32_t>(item.item_class), 1);
    pack(block, item.kind, 1);
    // The unsigned cast keeps the bits of a negative value: -1 is stored as 0xFFFF, and the cast
    // to short on reading gives -1 again.
    pack(block, static_cast<std::uint16_t>(item.plus), 2);
    pack(block, static_cast<std::uint16_t>(item.plus2), 2);
    pack(block, static_cast<std::uint32_t>(item.special), 4);
    pack(block, static_cast<std::uint16_t>(item.quantity), 2);
    pack(block, item.colour, 1);
    pack(block, item.flags, 4);
    pack(block, static_cast<std::uint16_t>(item.origin_place), 2);
    pack(block, static_cast<std::uint16_t>(item.origin_source), 2);
    pack(block, static_cast<std::uint32_t>(inscription.size()), 4);
    block += inscription;
    file_write_bytes(file, block.data(), static_cast<int>(block.size()));
}

void write_stash(std::FILE* file, const stash_record& record) {
    file_write_short(file, static_cast<int>(record.items.size()));
    file_write_byte(file, record.x);
    file_write_byte(file, record.y);
    file_write_byte(file, record.feature & 0xFF);
    file_write_byte(file, record.trap & 0xFF);
    // Bit 1 means verified and bit 2 means disabled, so an enabled, verified stash has 1 and a
    // disabled, unverified one has 2.
    file_write_byte(file, (record.verified ? 1 : 0) | (record.enabled ? 0 : 2));
    for (const item_record& item : record.items)
        write_item(file, item);
}

void write_shop(std::FILE* file, const shop_info& shop) {
    file_write_short(file, shop.shop_type);
    file_write_short(file, (shop.x & 0xFF) | (shop.visited ? 0 : shop_stock_unseen));
    file_write_short(file, shop.y);
    file_write_short(file, static_cast<int>(shop.items.size()));
    file_write_string(file, shop.name, stash_string_read_limit);
    for (const shop_info_item& entry : shop.items) {
        write_item(file, entry.item);
        // Without the clamp a price of 40000 would not fit the signed short and would come back as
        // another number.
        file_write_short(file, std::clamp(entry.price, -32768, 32767));
    }
}

void write_level(std::FILE* file, const level_stashes& level) {
    file_write_short(file, static_cast<int>(level.stashes.size()));
    write_level_id(level.place, file);
    for (const auto& [key, record] : level.stashes)
        write_stash(file, record);
    file_write_short(file, static_cast<int>(level.shops.size()));
    for (const shop_info& shop : level.shops)
        write_shop(file, shop);
}

// Reads with every count and length held to a bound and to the bytes the file has left.
class stash_reader {
public:
    // The end is fixed once, as the current position plus the bytes left; bytes_left() then
    // measures from wherever reading has got to.
    explicit stash_reader(std::FILE* file_) : file(file_), end(std::ftell(file_) + file_bytes_left(file_)) {}

    int count(int bound, long block_bytes, const char* what) {
        const int n = file_read_short(file);
        // Refuses a count before anything is read for it. With 60 bytes left, 3 items fail, since
        // they need at least 3 * 25 = 75.
        if (n < 0 || n > bound || n * block_bytes > bytes_left())
            throw save_format_error(std::string("st file bad ") + what + " count");
        return n;
    }
    int byte() { return file_read_byte(file); }
    void bytes(unsigned char* out, int count) {
        if (file_read_bytes(file, out, count) != count)
            throw save_format_error("unexpected end of file");
    }
    int short_value() { return file_read_short(file); }
    int long_value() { return file_read_long(file); }
    // A long length, then that many bytes: over the read limit or beyond the end is damage.
    std::string string() {
        // A length of zero or less gives an empty text and takes no further bytes.
        const int length = file_read_long(file);
        if (length < 1)
            return "";
        if (length > stash_string_read_limit)
            throw save_format_error(format_to_string("String too long: %d bytes", length));
        if (length > bytes_left())
            throw save_format_error("st file string beyond the end");
        std::string text(static_cast<std::size_t>(length), '\0');
        if (file_read_bytes(file, text.data(), length) != length)
            throw save_format_error("st file string beyond the end");
        return text;
    }
    level_id place() {
        level_id id;
        read_level_id(id, file);
        if (!level_in_table(id))
            throw save_format_error("st file level outside the branch table");
        return id;
    }

private:
    long bytes_left() const { return end - std::ftell(file); }

    std::FILE* file;
    long end = 0;
};

item_record read_item(stash_reader& in) {
    unsigned char block[item_fixed_bytes];
    in.bytes(block, item_fixed_bytes);
    const unsigned char* at = block;
    item_record item;
    const int item_class = static_cast<int>(unpack(at, 1));
    // Checked before the cast, so that item_class holds no number above the last class. The byte
    // is unpacked unsigned and cannot be negative.
    if (item_class > ICLASS_GOLD)
        throw save_format_error("st file item of no class");
    item.item_class = static_cast<item_class_type>(item_class);
    item.kind = static_cast<unsigned char>(unpack(at, 1));
    item.plus = static_cast<short>(unpack(at, 2));
    item.plus2 = static_cast<short>(unpack(at, 2));
    item.special = static_cast<int>(unpack(at, 4));
    item.quantity = static_cast<short>(unpack(at, 2));
    item.colour = static_cast<unsigned char>(unpack(at, 1));
    item.flags = unpack(at, 4);
    item.origin_place = static_cast<short>(unpack(at, 2));
    item.origin_source = static_cast<short>(unpack(at, 2));
    item.inscription = in.string();
    return item;
}

// Guards the narrowing and the record key: a coordinate past the row's end would yield the key of
// a cell in another row.
unsigned char cell_coordinate(int value) {
    if (value < 0 || value >= hex_array_size)
        throw save_format_error("st file cell off the level");
    return static_cast<unsigned char>(value);
}

stash_record read_stash(stash_reader& in) {
    stash_record record;
    const int items = in.count(stash_file_max_items, item_block_bytes, "item");
    record.x = cell_coordinate(in.byte());
    record.y = cell_coordinate(in.byte());
    // The position is not stored in the file; it is rebuilt from x and y and becomes the key in
    // read_level.
    record.abs_pos = record.y * hex_array_size + record.x;
    record.feature = in.byte();
    record.trap = in.byte();
    const int flags = in.byte();
    record.verified = (flags & 1) != 0;
    record.enabled = (flags & 2) == 0;
    for (int i = 0; i < items; ++i)
        record.items.push_back(read_item(in));
    return record;
}

shop_info read_shop(stash_reader& in) {
    shop_info shop;
    shop.shop_type = in.short_value();
    const int x_and_state = in.short_value();
    shop.x = cell_coordinate(x_and_state & 0xFF);
    shop.visited = (x_and_state & shop_stock_unseen) == 0;
    shop.y = cell_coordinate(in.short_value());
    // Each stock entry is an item followed by a 2-byte price, hence 27 bytes at least.
    const int items = in.count(stash_file_max_items, item_block_bytes + 2, "stock");
    shop.name = in.string();
    for (int i = 0; i < items; ++i) {
        shop_info_item entry;
        entry.item = read_item(in);
        entry.price = in.short_value();
        shop.items.push_back(std::move(entry));
    }
    return shop;
}

level_stashes read_level(stash_reader& in) {
    level_stashes level;
    const int stashes = in.count(stash_file_max_stashes, stash_block_bytes, "stash");
    level.place = in.place();
    for (int i = 0; i < stashes; ++i) {
        stash_record record = read_stash(in);
        // Empty records are dropped, and of two records for one cell the later replaces the
        // earlier.
        if (!record.is_empty())
            level.stashes.insert_or_assign(record.abs_pos, std::move(record));
    }
    const int shops = in.count(stash_file_max_shops, shop_block_bytes, "shop");
    for (int i = 0; i < shops; ++i)
        level.shops.push_back(read_shop(in));
    return level;
}

}  // namespace

void stash_tracker_save(std::FILE* file) {
    file_write_byte(file, stash_file_major_version);
    file_write_byte(file, stash_file_minor_version);
    file_write_short(file, static_cast<int>(stash_tracker.all_levels().size()));
    for (const auto& [id, level] : stash_tracker.all_levels())
        write_level(file, level);
}

void stash_tracker_load(std::FILE* file) {
    stash_reader in(file);
    const int major = in.byte();
    const int minor = in.byte();
    // Returns before the clear below, which is what leaves the store untouched for another
    // version.
    if (major != stash_file_major_version || minor != stash_file_minor_version)
        return;
    stash_tracker.clear();
    // A damaged file keeps the levels read whole before it.
    const int levels = in.count(stash_file_max_levels, level_block_bytes, "level");
    // read_level must finish before store is called, so an exception inside it adds no half-read
    // level.
    for (int i = 0; i < levels; ++i)
        stash_tracker.store(read_level(in));
}
