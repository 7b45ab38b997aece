/*
 * Holds the enchantment store to the behaviour of a std::map from int to monster_enchantment. A
 * long run of random operations is applied to both, and expect_same compares size, order and
 * lookups after each step, so a difference shows at the step that caused it. Smaller tests then
 * pin down copying, moving and assigning stores of different sizes, and records whose kind differs
 * from their key.
 */
#include "world/monster_enchantment_store.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

using reference_map = std::map<int, monster_enchantment>;

// Both overloads copy into pairs with a plain int key, so the store's entries and the map's, whose
// key is const, can be compared directly, order included.
std::vector<std::pair<int, monster_enchantment>> entries_of(const monster_enchantment_store& store) {
    return {store.begin(), store.end()};
}

std::vector<std::pair<int, monster_enchantment>> entries_of(const reference_map& map) { return {map.begin(), map.end()}; }

// An ASSERT_ macro returns from this function only and not from the calling test, so the caller
// has to check HasFatalFailure itself.
void expect_same(const monster_enchantment_store& store, const reference_map& map) {
    ASSERT_EQ(store.size(), map.size());
    EXPECT_EQ(store.empty(), map.empty());
    ASSERT_EQ(entries_of(store), entries_of(map));
    // Every kind the random steps use, on both sides of the mask and in it.
    for (int kind = -9; kind <= 41; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(store.count(kind), map.count(kind));
        const auto found = store.find(kind);
        ASSERT_EQ(found == store.end(), map.find(kind) == map.end());
        if (found != store.end()) {
            EXPECT_EQ(found->second, map.at(kind));
        }
        const auto at = store.lower_bound(kind);
        const auto expected = map.lower_bound(kind);
        ASSERT_EQ(at == store.end(), expected == map.end());
        if (at != store.end()) {
            EXPECT_EQ(at->first, expected->first);
        }
    }
}

// Degree falls in 0 to 4, source in 0 to 2 and duration in 0 to 299. Each call draws anew, so a
// record meant for both containers has to be made once and copied.
monster_enchantment record_for(int kind, std::mt19937& draw) {
    return monster_enchantment(kind, static_cast<int>(draw() % 5), static_cast<int>(draw() % 3),
                               static_cast<int>(draw() % 300));
}

}  // namespace

// Random inserts, overwrites, erasures, copies and clears, checked against an ordered map after
// every step: the mask, the count of kinds below 0 and the move out of place must all agree.
TEST(monster_enchantment_store, answers_as_an_ordered_map_does) {
    std::mt19937 draw(20261228);
    monster_enchantment_store store;
    reference_map map;
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        // 0 to 50 less 9 gives -9 to 41, the range that expect_same walks; the two have to change
        // together.
        const int kind = static_cast<int>(draw() % 51) - 9;
        switch (draw() % 9) {
        case 0:
        case 1: {
            const monster_enchantment record = record_for(kind, draw);
            const auto [entry, added] = store.try_emplace(kind, record);
            const auto [expected, expected_added] = map.try_emplace(kind, record);
            EXPECT_EQ(added, expected_added);
            EXPECT_EQ(entry->first, kind);
            EXPECT_EQ(entry->second, expected->second);
            break;
        }
        case 2:
            // On an absent kind both containers first insert a default record, so the store must
            // start it as the map does.
            store[kind].duration += 7;
            map[kind].duration += 7;
            break;
        case 3:
            EXPECT_EQ(store.erase(kind), map.erase(kind));
            break;
        case 4:
            if (!store.empty()) {
                const std::size_t index = draw() % store.size();
                // The key is read before the erase, as the entry is gone afterwards. The entry
                // that follows is the first key above it, which upper_bound finds in the map.
                const int erased = store.begin()[index].first;
                const auto next = store.erase(store.begin() + index);
                map.erase(erased);
                const auto expected = map.upper_bound(erased);
                ASSERT_EQ(next == store.end(), expected == map.end());
                if (next != store.end()) {
                    EXPECT_EQ(next->first, expected->first);
                }
            }
            break;
        case 5: {
            const monster_enchantment_store copy = store;
            EXPECT_EQ(copy, store);
            store = copy;
            break;
        }
        case 6: {
            monster_enchantment_store moved = std::move(store);
            // The moved-from store has to be empty and still usable, since it takes its entries
            // back below.
            EXPECT_TRUE(store.empty());
            store = std::move(moved);
            break;
        }
        case 7:
            // One step in nine and then one in 40 makes about 11 clears in 4000 steps, rare enough
            // for the store to fill up in between.
            if (draw() % 40 == 0) {
                store.clear();
                map.clear();
            }
            break;
        default:
            store[kind] = record_for(kind, draw);
            map[kind] = store[kind];
            break;
        }
        expect_same(store, map);
        if (HasFatalFailure())
            return;
    }
}

TEST(monster_enchantment_store, copies_agree_whether_held_in_place_or_not) {
    for (int count : {0, 1, 4, 5, 27}) {
        SCOPED_TRACE(count);
        monster_enchantment_store store;
        // Keys go in from 26 downward, so each new one belongs in front of those already there. A
        // count of 5 gives keys 22 to 26.
        for (int kind = 0; kind < count; ++kind)
            store[26 - kind] = monster_enchantment(26 - kind, 1, 2, kind);
        monster_enchantment_store copy = store;
        EXPECT_EQ(copy, store);
        copy[40].degree = 3;
        EXPECT_FALSE(copy == store);
        monster_enchantment_store smaller;
        smaller[ench_slow] = monster_enchantment(ench_slow, 1, 2, 9);
        // The target shrinks from as many as 28 entries to one, and nothing of its old content may
        // remain.
        copy = smaller;
        EXPECT_EQ(copy, smaller);
        const monster_enchantment_store& same = copy;
        copy = same;
        EXPECT_EQ(copy, smaller);
    }
}

// Out of place once, back to three entries: a copy takes them from where they are.
TEST(monster_enchantment_store, a_copy_of_a_shrunk_store_holds_its_entries) {
    monster_enchantment_store store;
    for (int kind = 1; kind <= 6; ++kind)
        store[kind] = monster_enchantment(kind, 1, 2, 10 * kind);
    // This leaves kinds 1, 3 and 5 with durations 10, 30 and 50.
    for (int kind : {2, 4, 6})
        store.erase(kind);
    const monster_enchantment_store copy = store;
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy, store);
    EXPECT_EQ(copy.find(5)->second.duration, 50);
    monster_enchantment_store moved = std::move(store);
    EXPECT_EQ(moved, copy);
    EXPECT_TRUE(store.empty());
    store[3] = moved.find(3)->second;
    EXPECT_EQ(store.begin()->second.duration, 30);
}

// The key is the store's own: a record whose kind differs stays under the key it was put at.
TEST(monster_enchantment_store, keeps_the_key_apart_from_the_record) {
    monster_enchantment_store store;
    // A default record has the kind ench_none, yet it must be found under ench_berserk and not
    // under ench_none.
    store[ench_berserk] = monster_enchantment{};
    store[-4] = monster_enchantment(ench_poison, 1, 2, 5);
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store.begin()->first, -4);
    EXPECT_EQ(store.begin()->second.kind, ench_poison);
    EXPECT_EQ(store.count(ench_berserk), 1u);
    EXPECT_EQ(store.count(ench_none), 0u);
    EXPECT_EQ(store.count(ench_poison), 0u);
}
