/*
 * Exercises the save coding by writing through one tag_cursor over a buffer and reading the same
 * bytes back through another, in the same order, since nothing stored names a type. Where the
 * layout matters, exact bytes or sizes are checked as well. A reading cursor's end can be set
 * below the buffer's size to mark where the valid data stops, and broken input must raise
 * save_format_error. The date test works on text instead and changes the time zone of the whole
 * process while it runs.
 */
#include "save/tag_marshall.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <map>
#include <string>
#include <vector>

#include "core/fixed_array.h"
#include "save/save_date.h"
#include "save/tag_containers.h"

namespace {

std::vector<unsigned char> bytes_of(std::initializer_list<int> values) {
    std::vector<unsigned char> bytes;
    for (int v : values)
        bytes.push_back(static_cast<unsigned char>(v));
    return bytes;
}

// Keeps just the bytes before the cursor, so the unused rest of the buffer stays out of
// comparisons.
std::vector<unsigned char> written(const std::vector<unsigned char>& buffer, const tag_cursor& out) {
    return std::vector<unsigned char>(buffer.begin(), buffer.begin() + out.position);
}

TEST(tag_marshall, values_are_big_endian_and_read_back_signed) {
    std::vector<unsigned char> buffer(32);
    tag_cursor out(buffer);
    marshall_long(out, -2);
    marshall_short(out, 40000);
    marshall_byte(out, 200);
    marshall_bool(out, 7);
    marshall_level_id(out, level_id(5, 3, LEVEL_ABYSS));  // branch 23, depth -1
    marshall_coord(out, coord_def(-3, 300));
    EXPECT_EQ(written(buffer, out), bytes_of({0xFF, 0xFF, 0xFF, 0xFE, 0x9C, 0x40, 200, 1, 0x17, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0x02, 0xFF, 0xFD, 0x01, 0x2C}));

    tag_cursor in(buffer);
    EXPECT_EQ(unmarshall_long(in), -2);
    EXPECT_EQ(unmarshall_short(in), -25536);
    EXPECT_EQ(unmarshall_byte(in), -56);
    EXPECT_TRUE(unmarshall_bool(in));
    const level_id id = unmarshall_level_id(in);
    EXPECT_EQ(id.branch, 23);
    EXPECT_EQ(id.depth, -1);
    EXPECT_EQ(id.level_type, LEVEL_ABYSS);
    EXPECT_EQ(unmarshall_coord(in), coord_def(-3, 300));

    // Writing turns 7 into 1, but reading does not take every non-zero byte as true: 2 comes back
    // false.
    std::vector<unsigned char> two = bytes_of({2});
    tag_cursor only_one_is_true(two);
    EXPECT_FALSE(unmarshall_bool(only_one_is_true));
}

TEST(tag_marshall, floats_and_level_positions_round_trip) {
    std::vector<unsigned char> buffer(32);
    tag_cursor out(buffer);
    marshall_float(out, 1234.5);
    marshall_level_pos(out, level_pos(level_id(2, 4, LEVEL_DUNGEON), coord_def(40, 41)));
    // The float takes 4 bytes and the level position 14. That is four more than the level id (6)
    // and coordinate (4) take in the test above, so the position is not simply those two codings
    // joined.
    EXPECT_EQ(out.position, 4 + 14);
    EXPECT_EQ(std::vector<unsigned char>(buffer.begin(), buffer.begin() + 4), bytes_of({0x44, 0x9A, 0x50, 0x00}));
    tag_cursor in(buffer);
    // 1234.5 has an exact binary32 form, so plain equality holds.
    EXPECT_EQ(unmarshall_float(in), 1234.5f);
    const level_pos pos = unmarshall_level_pos(in);
    EXPECT_EQ(pos.pos, coord_def(40, 41));
    EXPECT_EQ(pos.id.branch, 2);
    EXPECT_EQ(pos.id.depth, 4);
}

TEST(tag_marshall, strings_keep_one_byte_less_than_the_reading_limit) {
    std::vector<unsigned char> buffer(64);
    tag_cursor out(buffer);
    marshall_string(out, std::string(20, 'n'), 20);
    marshall_string(out, "clipped", 4);
    marshall_string(out, "buffered");
    marshall_long(out, 77);

    tag_cursor in(buffer);
    EXPECT_EQ(unmarshall_string(in, 20), std::string(19, 'n'));
    EXPECT_EQ(unmarshall_string(in, 0), "");  // reads nothing
    EXPECT_EQ(unmarshall_string(in, 100), "clip");
    char small[4];
    // Three characters and the terminating null fill the array, and the count returned leaves out
    // the null. The cursor still passes all 8 stored characters, or the 77 below would be read
    // from the middle of the text.
    EXPECT_EQ(unmarshall_string_to_buffer(in, small, sizeof small), 3);
    EXPECT_STREQ(small, "buf");
    EXPECT_EQ(unmarshall_long(in), 77);  // past all the stored bytes
}

TEST(tag_marshall, texts_too_long_for_their_length_are_cut_and_overflows_refused) {
    std::vector<unsigned char> big(40000);
    tag_cursor out(big);
    marshall_string(out, std::string(max_tag_string_length + 100, 'x'));
    EXPECT_EQ(out.position, 2 + max_tag_string_length);
    tag_cursor in(big);
    // The limit is above the stored length, so the cut seen here was made by the writer.
    EXPECT_EQ(unmarshall_string(in, 40000).size(), static_cast<std::size_t>(max_tag_string_length));

    std::vector<unsigned char> small(4);
    tag_cursor full(small);
    // The text needs 2 + 5 = 7 bytes and the buffer has 4. The position must stay at 0: a length
    // left behind without its characters would spoil whatever is read after it.
    EXPECT_THROW(marshall_string(full, "five!"), save_format_error);
    EXPECT_EQ(full.position, 0);
    marshall_short(full, 1);
    EXPECT_THROW(marshall_long(full, 1), save_format_error);
    EXPECT_EQ(full.position, 2);

    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        int end;
    } bad[] = {
        {"negative length", bytes_of({0xFF, 0xFF, 'a'}), 3},
        {"length past the end", bytes_of({0x00, 0x09, 'a', 'b'}), 4},
        {"truncated length", bytes_of({0x00}), 1},
        {"length past the chunk's end", bytes_of({0x00, 0x02, 'a', 'b'}), 3},
    };
    // Each row is copied, which gives the cursor a non-const vector although the table is const.
    for (auto c : bad) {
        SCOPED_TRACE(c.name);
        tag_cursor reader(c.bytes);
        // In the last row the vector does hold both characters, but the chunk ends after the
        // first. The reader must therefore check against end and not against the buffer's size.
        reader.end = c.end;
        EXPECT_THROW(unmarshall_string(reader, 1000), save_format_error);
    }
}

TEST(tag_marshall, maps_and_string_sets_round_trip_and_check_their_counts) {
    std::vector<unsigned char> buffer(256);
    tag_cursor out(buffer);
    const std::map<int, int> map = {{1, 10}, {4, -40}};
    marshall_map(out, map, marshall_long_value, marshall_long_value);
    marshall_string_set(out, {"uniq_b", "uniq_a"});
    const int length = out.position;
    // The map is a 4-byte count and two pairs of 4 + 4 bytes; the set is a 4-byte count and two
    // names of 2 + 6 bytes. Together that is 40.
    EXPECT_EQ(length, 4 + 2 * 8 + 4 + 2 * 8);

    tag_cursor in(buffer);
    in.end = length;
    std::map<int, int> back = {{9, 9}};  // kept: the reader adds to what is there
    unmarshall_map(in, back, unmarshall_long_value, unmarshall_long_value);
    EXPECT_EQ(back, (std::map<int, int>{{1, 10}, {4, -40}, {9, 9}}));
    // Unlike the map above, the set is replaced: "old" must be gone after the read.
    std::set<std::string> set = {"old"};
    unmarshall_string_set(in, set);
    EXPECT_EQ(set, (std::set<std::string>{"uniq_a", "uniq_b"}));

    // A count the chunk cannot hold fails before anything is inserted.
    for (int count : {-1, 1000000}) {
        // Overwrites just the count at the front, leaving the 40-byte chunk otherwise as it was.
        // After the count 36 bytes remain, far too few for a million pairs.
        tag_cursor bad_out(buffer);
        marshall_long(bad_out, count);
        tag_cursor bad_in(buffer);
        bad_in.end = length;
        std::map<int, int> none;
        EXPECT_THROW(unmarshall_map(bad_in, none, unmarshall_long_value, unmarshall_long_value), save_format_error);
        EXPECT_TRUE(none.empty());
    }
}

TEST(tag_marshall, grids_are_coded_in_runs_of_at_most_255) {
    auto grid = std::make_unique<FixedArray<short, 112, 112>>();
    grid->init(3);
    // Room for the worst case: if no two neighbouring cells matched, 12544 runs of 2 bytes would
    // take 25088.
    std::vector<unsigned char> buffer(30000);
    tag_cursor out(buffer);
    const auto write_element = [](tag_cursor& th, short v) { marshall_byte(th, v); };
    const auto read_element = [](tag_cursor& th) { return static_cast<short>(unmarshall_byte(th)); };
    marshall_grid_rle(out, write_element, *grid, 112, 112);
    // A run is a count byte and a value byte. The 112 * 112 = 12544 equal cells make 49 runs of
    // 255 (12495 cells) and a last run of 49, so 50 runs in 100 bytes.
    ASSERT_EQ(out.position, 100);
    EXPECT_EQ(buffer[0], 0xFF);
    EXPECT_EQ(buffer[98], 49);
    EXPECT_EQ(buffer[99], 3);

    // A varied grid comes back, its values sign-extended from their low byte.
    for (int x = 0; x < 112; ++x)
        for (int y = 0; y < 112; ++y)
            (*grid)[x][y] = static_cast<short>((x / 7 + y) % 5);
    (*grid)[5][6] = 200;
    tag_cursor varied(buffer);
    marshall_grid_rle(varied, write_element, *grid, 112, 112);
    auto back = std::make_unique<FixedArray<short, 112, 112>>();
    tag_cursor in(buffer);
    // The buffer still has room after the new runs; ending the chunk at the last written byte
    // keeps the reader within them.
    in.end = varied.position;
    unmarshall_grid_rle(in, read_element, *back, 112, 112);
    EXPECT_EQ(in.position, varied.position);
    // The element writer stores one byte, so 200 returns as 200 - 256 = -56. The cell is then set
    // back to 200 so that the count below looks for differences anywhere else.
    EXPECT_EQ((*back)[5][6], -56);
    (*back)[5][6] = 200;
    int differing = 0;
    for (int x = 0; x < 112; ++x)
        for (int y = 0; y < 112; ++y)
            differing += (*back)[x][y] != (*grid)[x][y];
    EXPECT_EQ(differing, 0);

    // A run past the last cell is refused.
    std::vector<unsigned char> runs = bytes_of({0xFF, 1, 0xFF, 1});
    tag_cursor past(runs);
    auto small = std::make_unique<FixedArray<short, 112, 112>>();
    // The two runs cover 510 cells but the area has 20 * 20 = 400, so the second run would go 110
    // cells too far.
    EXPECT_THROW(unmarshall_grid_rle(past, read_element, *small, 20, 20), save_format_error);
}

TEST(tag_marshall, the_date_text_counts_months_from_zero) {
    const char* old_tz = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the text getenv points to. Later old_tz is
    // only tested for null, which tells an unset variable from an empty one.
    const std::string saved_tz = old_tz ? old_tz : "";
    // With the zone at UTC, local time and the UTC fields given to timegm agree, so the expected
    // text does not depend on the machine.
    setenv("TZ", "UTC0", 1);
    tzset();
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 5 March 2007. The text keeps the
    // month as 02, and parsing must read it the same way to get back the same time.
    when.tm_year = 107;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 9;
    const std::time_t t = timegm(&when);
    EXPECT_EQ(format_save_date(t), "20070205140709S");
    EXPECT_EQ(parse_save_date("20070205140709S"), t);
    // Time 0 stands for no date: it is written as an empty text, and a text too short to be a date
    // reads as 0.
    EXPECT_EQ(format_save_date(0), "");
    EXPECT_EQ(parse_save_date("2007"), 0);
    // EXPECT failures do not leave the test, so the zone is put back even after one; otherwise
    // later tests in this process would run in UTC.
    if (old_tz)
        setenv("TZ", saved_tz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
