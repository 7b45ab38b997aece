// The corridor search's open list: a heap that moves its entries exactly as the standard heap operations do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Ids with integer keys, the smallest key on top. Among equal keys the order is the one that
// std::push_heap, std::pop_heap and std::make_heap (libstdc++, comparing keys with >) give, so
// a search on it takes its nodes in the same order as one on those operations; but an entry's
// position is known, an entry that sinks stops where the standard operations would bring it
// back to, instead of going down to a leaf and rising again, and a rebuild turns each run of
// equal keys round in one go where the standard one moves it a parent at a time.
class corridor_open_list {
public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    // Ids are small non-negative integers, each in the list at most once; keys are below
    // INT_MAX, which fills the places past the last entry.
    void push(int id, int key);
    // The id on top, removed; the list must not be empty.
    int pop();
    // A new key for id, which is in the list, followed by a whole rebuild (std::make_heap).
    void rekey(int id, int key);
    // Empties the list and keeps its memory: it then moves its entries as a new list does.
    void clear();
    // The ids from the first position to the last: the order the standard operations leave.
    std::vector<int> ids_in_order() const;

private:
    void grow(int id);
    void put(std::size_t at, int key, int id);
    // Of two entries of one key.
    void swap_ids(std::size_t a, std::size_t b);
    // Up from hole while the parent's key is larger, as __push_heap does; the marks of the
    // parents whose children changed brought up to date.
    void rise(std::size_t hole, int key, int id);
    // Down from hole as __adjust_heap does when the subtrees below hole are heaps, and the marks
    // of hole and the positions it passes brought up to date.
    void sink(std::size_t hole, int key, int id);
    void rebuild(std::size_t changed);
    // Brings the sinking mark of a position up to date, and of those from low up to high, an
    // ancestor of low or low itself.
    void mark(std::size_t at);
    void mark_up(std::size_t low, std::size_t high);
    void turn_run_round(std::size_t top);

    std::size_t count_ = 0;
    std::size_t room_ = 0;  // entries the tables hold
    // By position; the keys reach past every child of the last entry, INT_MAX there.
    std::vector<int> keys_;
    std::vector<int> ids_;
    std::vector<std::uint32_t> position_;  // by id
    // A mark for each position, kept up to date as keys move: when adjusting it as a parent
    // moves anything (its chosen child's key is not larger), which child that is, 1 the left
    // and 2 the right, else 0. A rebuild finds its runs of equal keys by these, eight at a
    // time, and follows them down without reading a key.
    std::vector<unsigned char> sinking_;
    std::vector<std::uint32_t> tops_;  // a rebuild's runs; as long as the list has room for parents
};
