/*
 * Sends the global stash tracker out to bytes and back, and feeds the loader damaged and hand-made
 * byte strings. The fixture fills the tracker with two levels, and its save and load helpers name
 * the same file in a temporary directory. A load replaces what the tracker held, so a test that
 * wants to prove something came from the bytes first empties the tracker or compares level counts.
 * The later tests pin down what survives a refusal: a foreign version changes nothing, while
 * damage keeps the levels completed before it.
 */
#include "travel/stash_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "../support/side_file_bytes.h"
#include "travel/stash_store.h"

namespace {

const level_id d3(BRANCH_DUNGEON, 3, LEVEL_DUNGEON);
const level_id lair2(BRANCH_LAIR, 2, LEVEL_DUNGEON);

class stash_file : public clean_globals {
protected:
    std::vector<unsigned char> saved() { return side_file_written(dir.path + "Tester.st", stash_tracker_save); }
    // False when the file was refused as damaged.
    bool load(const std::vector<unsigned char>& bytes) {
        return side_file_read_whole(dir.path + "Tester.st", bytes, stash_tracker_load);
    }
    // The key follows from the coordinates as y * 112 + x, so (40, 30) gives 30 * 112 + 40 = 3400.
    // The coordinates are narrowed to a byte and the key is not, so a value above 255 would make
    // the two disagree.
    static stash_record record(int x, int y, bool enabled, bool verified, std::vector<item_record> items) {
        stash_record r;
        r.x = static_cast<unsigned char>(x);
        r.y = static_cast<unsigned char>(y);
        r.abs_pos = y * 112 + x;
        r.enabled = enabled;
        r.verified = verified;
        r.items = std::move(items);
        return r;
    }
    // D:3 with a pile, an ignored empty square and two shops; Lair:2 with one more pile.
    void fill_store() {
        level_stashes level;
        level.place = d3;
        item_record potion = make_item(ICLASS_POTION, 4, {0x2, 0, 0, 9});
        potion.quantity = 3;
        potion.special = 77;
        potion.origin_place = 0x0103;
        potion.origin_source = -4;
        // Longer than the file keeps: 100 characters go in and the round trip expects 80 back.
        potion.inscription = std::string(100, 'q');
        // The second record is empty but also not enabled, which is why it survives a round trip;
        // an enabled empty one on floor would be dropped. Each record is stored under its own
        // abs_pos.
        for (stash_record r : {record(40, 30, true, false, {potion, make_item(ICLASS_WEAPON, 2, {0, -1, 3})}),
                               record(12, 60, false, true, {})})
            level.stashes.emplace(r.abs_pos, r);
        shop_info unseen;
        unseen.x = 50;
        unseen.y = 51;
        unseen.name = "Ikkou's Antique Weapon Emporium";
        unseen.shop_type = 1;
        // The three shops differ in what is known of them: never visited, visited with no stock,
        // visited with stock. The stocked shop is copied from the unvisited one, so it has to set
        // visited for itself.
        shop_info empty = unseen;
        empty.x = 60;
        empty.name = "Bare Shelves";
        empty.visited = true;
        shop_info stocked = unseen;
        stocked.x = 70;
        stocked.visited = true;
        // The price is above 32767, the largest signed 16-bit value, and comes back as exactly
        // that and not as a wrapped negative number.
        stocked.add_item(make_item(ICLASS_ARMOUR, 1), 40000);
        level.shops = {unseen, empty, stocked};
        stash_tracker.store(level);
        level_stashes lair;
        lair.place = lair2;
        const stash_record pile = record(20, 21, true, true, {make_item(ICLASS_SCROLL, 0)});
        lair.stashes.emplace(pile.abs_pos, pile);
        stash_tracker.store(lair);
    }
    temp_directory dir;
};

TEST_F(stash_file, an_empty_store_writes_its_version_and_no_levels) {
    // The two version bytes come first, then the level count as 16 bits with the high byte first.
    EXPECT_EQ(saved(), (std::vector<unsigned char>{4, 7, 0, 0}));
    // Filling the store first makes the empty result meaningful: loading must discard the old
    // levels, not merge into them.
    fill_store();
    load({4, 7, 0, 0});
    EXPECT_TRUE(stash_tracker.all_levels().empty());
}

TEST_F(stash_file, the_store_comes_back_with_its_flags_shops_and_cut_inscriptions) {
    fill_store();
    const std::vector<unsigned char> bytes = saved();
    // Without this reset the checks below could pass on the levels that fill_store left behind.
    reset_stash_tracker();
    load(bytes);
    ASSERT_EQ(stash_tracker.all_levels().size(), 2u);
    level_stashes* level = stash_tracker.find_level(d3);
    ASSERT_NE(level, nullptr);
    const stash_record* pile = level->find_stash(40, 30);
    ASSERT_NE(pile, nullptr);
    EXPECT_FALSE(pile->verified);
    EXPECT_TRUE(pile->enabled);
    ASSERT_EQ(pile->items.size(), 2u);
    const item_record& potion = pile->items[0];
    EXPECT_EQ(potion.item_class, ICLASS_POTION);
    EXPECT_EQ(potion.kind, 4);
    EXPECT_EQ(potion.quantity, 3);
    EXPECT_EQ(potion.special, 77);
    EXPECT_EQ(potion.colour, 9);
    EXPECT_EQ(potion.flags, 0x2u);
    EXPECT_EQ(potion.origin_place, 0x0103);
    EXPECT_EQ(potion.origin_source, -4);
    EXPECT_EQ(potion.inscription, std::string(80, 'q'));
    EXPECT_EQ(pile->items[1].plus, -1);
    EXPECT_EQ(pile->items[1].plus2, 3);

    const stash_record* ignored = level->find_stash(12, 60);
    ASSERT_NE(ignored, nullptr);
    EXPECT_FALSE(ignored->enabled);
    EXPECT_TRUE(ignored->items.empty());

    ASSERT_EQ(level->shops.size(), 3u);
    EXPECT_EQ(level->shops[0].name, "Ikkou's Antique Weapon Emporium");
    EXPECT_FALSE(level->shops[0].visited);
    EXPECT_TRUE(level->shops[0].items.empty());
    EXPECT_TRUE(level->shops[1].visited);
    EXPECT_TRUE(level->shops[1].items.empty());
    ASSERT_EQ(level->shops[2].items.size(), 1u);
    EXPECT_EQ(level->shops[2].items[0].price, 32767);
    EXPECT_EQ(level->shops[2].x, 70);
    EXPECT_EQ(level->shops[2].y, 51);
    // Writing the loaded store again must give the same bytes. As the loaded inscription has 80
    // characters, this also shows that the cut was already made in the first file.
    EXPECT_EQ(saved(), bytes);
}

TEST_F(stash_file, an_enabled_record_without_items_on_floor_is_dropped_on_reading) {
    // D:3, one stash: no items, (5, 6), floor, no trap, verified and enabled; no shops.
    load({4, 7, 0, 1, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0, 5, 6, 67, 11, 1, 0, 0});
    // Once its one record is dropped the level has nothing left, so the level itself is not kept
    // either.
    EXPECT_TRUE(stash_tracker.all_levels().empty());
}

TEST_F(stash_file, another_version_leaves_the_store_as_it_was) {
    fill_store();
    std::vector<unsigned char> bytes = saved();
    // Changes the second version byte from 7 to 6 and leaves the rest intact, so the version alone
    // decides the outcome.
    bytes[1] = 6;
    load(bytes);
    EXPECT_EQ(stash_tracker.all_levels().size(), 2u);
}

TEST_F(stash_file, damaged_files_keep_the_levels_read_whole) {
    fill_store();
    const std::vector<unsigned char> bytes = saved();
    // Cut inside the second level: the first stays.
    EXPECT_FALSE(load(std::vector<unsigned char>(bytes.begin(), bytes.end() - 3)));
    // Two levels were in memory before the load and one remains, so the old copy of the cut level
    // does not linger.
    EXPECT_EQ(stash_tracker.all_levels().size(), 1u);
    EXPECT_NE(stash_tracker.find_level(d3), nullptr);
    // A level count of 30000 in a file of eight bytes.
    EXPECT_FALSE(load({4, 7, 0x75, 0x30, 0, 0, 0, 0}));
    EXPECT_TRUE(stash_tracker.all_levels().empty());
    // A stash on column 200.
    EXPECT_FALSE(load({4, 7, 0, 1, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0, 200, 6, 67, 11, 2, 0, 0}));
    EXPECT_TRUE(stash_tracker.all_levels().empty());
    // A shop name whose length says 2000 bytes: over the read limit, damage like the rest.
    EXPECT_THROW(side_file_read(dir.path + "Tester.st",
                                {4, 7, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 1, 0, 5, 0, 6, 0, 0, 0, 0, 0x07, 0xD0},
                                stash_tracker_load),
                 save_format_error);
    // The level was still incomplete when the exception left the loader, so none of it reaches the
    // store.
    EXPECT_TRUE(stash_tracker.all_levels().empty());
}

TEST_F(stash_file, random_and_truncated_files_never_break_the_reader) {
    fill_store();
    const std::vector<unsigned char> good = saved();
    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 rng(71);
    for (int round = 0; round < 300; ++round) {
        // The result is ignored on purpose: some damage may still leave a readable file. What
        // counts is the state of the store afterwards.
        load(damaged_side_file(good, rng, round, {4, 7}));
        for (const auto& [id, level] : stash_tracker.all_levels()) {
            EXPECT_GT(level.size(), 0);
            for (const auto& [key, stash] : level.stashes) {
                // With 112 cells to a row, a column of 112 would share its key with the next row:
                // (112, 0) and (0, 1) both give 112.
                EXPECT_LT(stash.x, 112);
                EXPECT_LT(stash.y, 112);
                for (const item_record& item : stash.items)
                    EXPECT_LE(item.inscription.size(), static_cast<std::size_t>(stash_string_read_limit));
            }
        }
    }
}

}  // namespace
