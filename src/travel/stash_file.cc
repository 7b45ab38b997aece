#include "travel/stash_file.h"

#include <algorithm>
#include <string>

#include "save/file_marshall.h"
#include "travel/stash_store.h"
#include "travel/travel_cache_file.h"

namespace {

constexpr int shop_stock_unseen = 0x400;
// The smallest blocks, for the test of a count against the bytes left.
constexpr long item_block_bytes = 25;
constexpr long stash_block_bytes = 7;
constexpr long shop_block_bytes = 12;
constexpr long level_block_bytes = 10;

void write_item(std::FILE* file, const item_record& item) {
    file_write_byte(file, item.item_class);
    file_write_byte(file, item.kind);
    file_write_short(file, item.plus);
    file_write_short(file, item.plus2);
    file_write_long(file, item.special);
    file_write_short(file, item.quantity);
    file_write_byte(file, item.colour);
    file_write_long(file, static_cast<int>(item.flags));
    file_write_short(file, item.origin_place);
    file_write_short(file, item.origin_source);
    file_write_string(file, item.inscription, stash_inscription_max_written);
}

void write_stash(std::FILE* file, const stash_record& record) {
    file_write_short(file, static_cast<int>(record.items.size()));
    file_write_byte(file, record.x);
    file_write_byte(file, record.y);
    file_write_byte(file, record.feature & 0xFF);
    file_write_byte(file, record.trap & 0xFF);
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
    explicit stash_reader(std::FILE* file_) : file(file_) {
        const long here = std::ftell(file);
        std::fseek(file, 0, SEEK_END);
        end = std::ftell(file);
        std::fseek(file, here, SEEK_SET);
    }

    int count(int bound, long block_bytes, const char* what) {
        const int n = file_read_short(file);
        if (n < 0 || n > bound || n * block_bytes > bytes_left())
            throw save_format_error(std::string("st file bad ") + what + " count");
        return n;
    }
    int byte() { return file_read_byte(file); }
    int short_value() { return file_read_short(file); }
    int long_value() { return file_read_long(file); }
    std::string string() {
        const long at = std::ftell(file);
        const int length = file_read_long(file);
        if (length > bytes_left())
            throw save_format_error("st file string beyond the end");
        std::fseek(file, at, SEEK_SET);
        return file_read_string(file, stash_string_read_limit);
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
    item_record item;
    const int item_class = in.byte();
    if (item_class > ICLASS_GOLD)
        throw save_format_error("st file item of no class");
    item.item_class = static_cast<item_class_type>(item_class);
    item.kind = static_cast<unsigned char>(in.byte());
    item.plus = static_cast<short>(in.short_value());
    item.plus2 = static_cast<short>(in.short_value());
    item.special = in.long_value();
    item.quantity = static_cast<short>(in.short_value());
    item.colour = static_cast<unsigned char>(in.byte());
    item.flags = static_cast<unsigned>(in.long_value());
    item.origin_place = static_cast<short>(in.short_value());
    item.origin_source = static_cast<short>(in.short_value());
    item.inscription = in.string();
    return item;
}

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
    try {
        const int major = in.byte();
        const int minor = in.byte();
        if (major != stash_file_major_version || minor != stash_file_minor_version)
            return;
        stash_tracker.clear();
        const int levels = in.count(stash_file_max_levels, level_block_bytes, "level");
        for (int i = 0; i < levels; ++i)
            stash_tracker.store(read_level(in));
    } catch (const save_format_error&) {
        // A damaged file: the game goes on with the levels read whole.
    }
}
