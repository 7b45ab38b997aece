// The corridor search's open list: a heap that moves its entries exactly as the standard heap operations do.
#pragma once

#include <cstddef>
#include <vector>

// Ids with integer keys, the smallest key on top. Among equal keys the order is the one that
// std::push_heap, std::pop_heap and std::make_heap (libstdc++, comparing keys with >) give, so
// a search on it takes its nodes in the same order as one on those operations; but an entry's
// position is known, and an entry that sinks stops where the standard operations would bring
// it back to, instead of going down to a leaf and rising again.
class corridor_open_list {
public:
    bool empty() const { return heap_.empty(); }
    std::size_t size() const { return heap_.size(); }
    // Ids are small non-negative integers, each in the list at most once.
    void push(int id, int key);
    // The id on top, removed; the list must not be empty.
    int pop();
    // A new key for id, which is in the list, followed by a whole rebuild (std::make_heap).
    void rekey(int id, int key);
    // The ids from the first position to the last: the order the standard operations leave.
    std::vector<int> ids_in_order() const;

private:
    struct entry {
        int key;
        int id;
    };
    void put(std::size_t at, entry e);
    // The moved entry is taken by value: its old place is overwritten on the way.
    void sift_up(std::size_t hole, entry e);
    void adjust(std::size_t hole, std::size_t len, entry e);
    void rebuild(std::size_t changed);
    bool sinks(std::size_t parent, std::size_t len) const;

    std::vector<entry> heap_;
    std::vector<std::size_t> position_;  // by id
    std::vector<std::size_t> ties_;      // a rebuild's parents that sink; kept to reuse its memory
};
