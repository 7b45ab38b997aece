#include "levelgen/corridor_open_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The same operations on a vector of ids through the standard heap functions, as the corridor
// search once kept its open list: the order the open list must reproduce, ties included.
struct standard_heap {
    std::vector<int> keys;  // by id
    std::vector<int> ids;
    bool larger(int a, int b) const { return keys[static_cast<std::size_t>(a)] > keys[static_cast<std::size_t>(b)]; }
    void push(int id, int key) {
        if (static_cast<std::size_t>(id) >= keys.size())
            keys.resize(static_cast<std::size_t>(id) + 1);
        keys[static_cast<std::size_t>(id)] = key;
        ids.push_back(id);
        std::push_heap(ids.begin(), ids.end(), [this](int a, int b) { return larger(a, b); });
    }
    int pop() {
        std::pop_heap(ids.begin(), ids.end(), [this](int a, int b) { return larger(a, b); });
        const int id = ids.back();
        ids.pop_back();
        return id;
    }
    void rekey(int id, int key) {
        keys[static_cast<std::size_t>(id)] = key;
        std::make_heap(ids.begin(), ids.end(), [this](int a, int b) { return larger(a, b); });
    }
};

}  // namespace

// Few distinct keys make ties the rule; lowered keys are what the search's improvements do.
TEST(corridor_open_list, moves_its_entries_as_the_standard_heap_operations_do) {
    for (const int distinct_keys : {1, 3, 12, 1000}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "keys " << distinct_keys << " seed " << seed);
            std::mt19937 rng(seed);
            standard_heap reference;
            corridor_open_list list;
            std::vector<int> in_list;
            int next_id = 0;
            for (int step = 0; step < 1500; ++step) {
                const unsigned roll = rng() % 10;
                if (roll < 5 || in_list.empty()) {
                    const int key = static_cast<int>(rng() % static_cast<unsigned>(distinct_keys));
                    reference.push(next_id, key);
                    list.push(next_id, key);
                    in_list.push_back(next_id++);
                } else if (roll < 8) {
                    const int id = reference.pop();
                    ASSERT_EQ(list.pop(), id) << "step " << step;
                    in_list.erase(std::find(in_list.begin(), in_list.end(), id));
                } else {
                    const int id = in_list[rng() % in_list.size()];
                    const int key = std::max(0, reference.keys[static_cast<std::size_t>(id)] -
                                                    static_cast<int>(rng() % 4));
                    reference.rekey(id, key);
                    list.rekey(id, key);
                }
                ASSERT_EQ(list.ids_in_order(), reference.ids) << "step " << step;
            }
            while (!list.empty())
                ASSERT_EQ(list.pop(), reference.pop());
            EXPECT_TRUE(reference.ids.empty());
        }
    }
}

// A raised key sinks where a lowered one rises: the rebuild's line must carry it down through
// runs of equal keys below it. Long runs build up when the list only grows between changes.
TEST(corridor_open_list, a_rebuild_after_a_raised_key_moves_entries_as_make_heap_does) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        standard_heap reference;
        corridor_open_list list;
        int next_id = 0;
        for (int step = 0; step < 400; ++step) {
            const int key = static_cast<int>(rng() % 2);
            reference.push(next_id, key);
            list.push(next_id++, key);
            if (step % 5 == 4) {
                const int id = static_cast<int>(rng() % static_cast<unsigned>(next_id));
                if (std::find(reference.ids.begin(), reference.ids.end(), id) == reference.ids.end())
                    continue;
                const int raised = reference.keys[static_cast<std::size_t>(id)] + 1 + static_cast<int>(rng() % 2);
                reference.rekey(id, raised);
                list.rekey(id, raised);
                ASSERT_EQ(list.ids_in_order(), reference.ids) << "step " << step;
            }
            if (step % 7 == 6) {
                ASSERT_EQ(list.pop(), reference.pop()) << "step " << step;
            }
        }
    }
}

namespace {

// What a list does under pushes, pops and lowered keys drawn from seed: each pop's id and the
// order after every step, end to end.
std::vector<int> trace_of(corridor_open_list& list, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<int> trace;
    std::vector<int> in_list;
    std::vector<int> keys;
    for (int step = 0; step < 150; ++step) {
        const unsigned roll = rng() % 10;
        if (roll >= 6 && !in_list.empty() && roll < 8) {
            trace.push_back(list.pop());
            in_list.erase(std::find(in_list.begin(), in_list.end(), trace.back()));
        } else if (roll >= 8 && !in_list.empty()) {
            const int id = in_list[rng() % in_list.size()];
            int& key = keys[static_cast<std::size_t>(id)];
            key = std::max(0, key - 1);
            list.rekey(id, key);
        } else {
            keys.push_back(static_cast<int>(rng() % 3));
            in_list.push_back(static_cast<int>(keys.size()) - 1);
            list.push(in_list.back(), keys.back());
        }
        const std::vector<int> order = list.ids_in_order();
        trace.insert(trace.end(), order.begin(), order.end());
        trace.push_back(-1);
    }
    return trace;
}

}  // namespace

// The search reuses one list: whatever an earlier use left behind, its keys, marks, ids or
// positions, must not show through, whether the earlier use held more entries or fewer.
TEST(corridor_open_list, a_cleared_list_moves_its_entries_as_a_new_one_does) {
    for (const int earlier_pushes : {0, 5, 300}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "earlier pushes " << earlier_pushes << " seed " << seed);
            std::mt19937 rng(seed + 100);
            corridor_open_list used;
            for (int id = 0; id < earlier_pushes; ++id)
                used.push(id, static_cast<int>(rng() % 3));
            for (int i = 0; i < earlier_pushes / 3; ++i)
                used.pop();
            used.clear();
            EXPECT_TRUE(used.empty());
            corridor_open_list fresh;
            EXPECT_EQ(trace_of(used, seed), trace_of(fresh, seed));
        }
    }
}

// Pops set the marks on their way down that the next rebuild follows: with two keys every
// descent meets ties, and a wrong mark there shows only at the rebuild after it.
TEST(corridor_open_list, rebuilds_after_pops_move_entries_as_make_heap_does) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        standard_heap reference;
        corridor_open_list list;
        std::vector<int> in_list;
        int next_id = 0;
        for (int step = 0; step < 300; ++step) {
            for (int i = 0; i < 3; ++i) {
                const int key = static_cast<int>(rng() % 2) + 1;
                reference.push(next_id, key);
                list.push(next_id, key);
                in_list.push_back(next_id++);
            }
            for (int i = 0; i < 2; ++i) {
                const int id = reference.pop();
                ASSERT_EQ(list.pop(), id) << "step " << step;
                in_list.erase(std::find(in_list.begin(), in_list.end(), id));
            }
            const int id = in_list[rng() % in_list.size()];
            const int key = static_cast<int>(rng() % 3);
            reference.rekey(id, key);
            list.rekey(id, key);
            ASSERT_EQ(list.ids_in_order(), reference.ids) << "step " << step;
        }
    }
}
