/*
 * Pins the byte layout of the game state chunk and of the place records: both are written to bytes
 * and read back, the chunk after its flag table has been widened by hand.
 */
#include "save/game/game_state_tag.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/player.h"
#include "../../support/global_reset.h"

namespace {

class game_state_tag : public clean_globals {};

TEST_F(game_state_tag, unique_flags_beyond_the_table_are_read_and_dropped) {
    // The table has 439 flags, so 438 is the last one and shows that the reader keeps its place up
    // to the end.
    you.unique_creatures[438] = true;
    tag_cursor out(3);
    tag_write_game_state(out);
    const std::vector<unsigned char> written(save_buffer.begin(), save_buffer.begin() + out.position);
    ASSERT_EQ(written[0] << 8 | written[1], NUM_MONSTER_TYPES);

    // The same chunk with 500 flags, the 61 extra ones set.
    std::vector<unsigned char> wider = {0x01, 0xF4};
    // The count takes two bytes, high byte first, so 0x01F4 is 500. What follows the flags moves
    // back by 61 bytes, and a reader that stopped after 439 flags would misread it.
    wider.insert(wider.end(), written.begin() + 2, written.begin() + 2 + NUM_MONSTER_TYPES);
    wider.insert(wider.end(), 500 - NUM_MONSTER_TYPES, 1);
    wider.insert(wider.end(), written.begin() + 2 + NUM_MONSTER_TYPES, written.end());

    you.unique_creatures[438] = false;
    you.unique_creatures[3] = true;  // cleared by the reader
    tag_cursor in(wider);
    tag_read_game_state(in);
    EXPECT_EQ(in.position, static_cast<int>(wider.size()));
    EXPECT_TRUE(you.unique_creatures[438]);
    EXPECT_FALSE(you.unique_creatures[3]);
}

TEST_F(game_state_tag, place_records_keep_their_identity_and_counters) {
    place_stats stats(LEVEL_ABYSS, -1);
    stats.kills[2] = 7;
    stats.other_turns = 99;
    stats.times[5] = 2.5;
    std::vector<unsigned char> bytes(100);
    tag_cursor out(bytes);
    marshall_place_stats(out, stats);
    // 84 bytes in all, which fit in the 100 set aside above.
    EXPECT_EQ(out.position, 15 * 4 + 6 * 4);
    tag_cursor in(bytes);
    const place_stats back = unmarshall_place_stats(in);
    EXPECT_EQ(back.level_type, LEVEL_ABYSS);
    EXPECT_EQ(back.branch, -1);
    EXPECT_EQ(back.kills[2], 7);
    EXPECT_EQ(back.other_turns, 99);
    EXPECT_EQ(back.times[5], 2.5);
}

}  // namespace
