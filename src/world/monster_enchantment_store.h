// A monster's enchantments by kind, at most one a kind, visited in increasing kind: a sorted
// array held in the monster (a monster carries a few), with the kinds 0-26 present in a bit
// mask, so that looking one up takes no search and adding one allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "world/monster_enchantment.h"

// The interface of the ordered map it replaces. Iterators and references are pointers into the
// array: an insert or an erase invalidates them all.
class monster_enchantment_store {
public:
    using key_type = int;
    using mapped_type = monster_enchantment;
    using value_type = std::pair<int, monster_enchantment>;
    using size_type = std::size_t;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    monster_enchantment_store() = default;
    // The copy that the timeouts take at every action: the few entries in place are copied whole.
    monster_enchantment_store(const monster_enchantment_store& other)
        : size_(other.size_), mask_(other.mask_), negatives_(other.negatives_), held_(other.held_) {
        if (other.spilled_)
            copy_spilled(other);
    }
    monster_enchantment_store& operator=(const monster_enchantment_store& other) {
        if (this != &other)
            copy_from(other);
        return *this;
    }
    // A move takes the heap array or copies the entries in place, and leaves the source empty.
    monster_enchantment_store(monster_enchantment_store&& other) noexcept { take_from(other); }
    monster_enchantment_store& operator=(monster_enchantment_store&& other) noexcept {
        if (this != &other)
            take_from(other);
        return *this;
    }
    ~monster_enchantment_store() = default;

    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    bool empty() const { return size_ == 0; }
    size_type size() const { return size_; }

    // The first entry whose kind is not below kind, or end().
    iterator lower_bound(int kind) { return data() + lower_index(kind); }
    const_iterator lower_bound(int kind) const { return data() + lower_index(kind); }
    // The entry of kind, or end().
    iterator find(int kind) { return data() + find_index(kind); }
    const_iterator find(int kind) const { return data() + find_index(kind); }
    size_type count(int kind) const {
        if (in_mask(kind))
            return (mask_ >> kind) & 1u;
        return find_index(kind) != size_ ? 1 : 0;
    }
    bool contains(int kind) const { return count(kind) != 0; }

    // The entry of kind and false when there is one, else a new entry holding record and true.
    std::pair<iterator, bool> try_emplace(int kind, const monster_enchantment& record) {
        const std::size_t at = lower_index(kind);
        if (at != size_ && data()[at].first == kind)
            return {data() + at, false};
        return {insert_at(at, kind, record), true};
    }
    // The entry of kind, a default record added when there was none.
    monster_enchantment& operator[](int kind) { return try_emplace(kind, monster_enchantment()).first->second; }
    // The entry after the erased one.
    iterator erase(const_iterator position);
    size_type erase(int kind);
    void clear();

    friend bool operator==(const monster_enchantment_store& a, const monster_enchantment_store& b);

private:
    static constexpr std::size_t held_in_place = 4;
    static bool in_mask(int kind) { return kind >= 0 && kind < NUM_ENCHANTMENTS; }
    static std::uint32_t below(int kind) { return (std::uint32_t{1} << kind) - 1; }
    // std::popcount is a library call on the baseline x86-64 target; this is a dozen instructions.
    static std::size_t bits_set(std::uint32_t bits) {
        bits -= (bits >> 1) & 0x55555555u;
        bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
        return (bits * 0x01010101u) >> 24;
    }

    value_type* data() { return entries_; }
    const value_type* data() const { return entries_; }
    std::size_t capacity() const { return spilled_ ? spilled_capacity_ : held_in_place; }

    // Entries of kinds below 0 come first, then those of the mask, then the kinds above it.
    std::size_t lower_index(int kind) const {
        if (in_mask(kind))
            return negatives_ + bits_set(mask_ & below(kind));
        return search_outside(kind);
    }
    std::size_t find_index(int kind) const {
        if (in_mask(kind))
            return (mask_ >> kind) & 1u ? lower_index(kind) : size_;
        const std::size_t at = search_outside(kind);
        return at != size_ && data()[at].first == kind ? at : size_;
    }
    std::size_t search_outside(int kind) const;
    iterator insert_at(std::size_t at, int kind, const monster_enchantment& record);
    void copy_from(const monster_enchantment_store& other);
    void copy_spilled(const monster_enchantment_store& other);
    void take_from(monster_enchantment_store& other);

    // The counts first: most questions read only them, next to the monster's other hot fields.
    std::uint32_t size_ = 0;
    std::uint32_t mask_ = 0;  // bit k: an entry of kind k, for kinds 0-26
    std::uint32_t negatives_ = 0;  // entries of kinds below 0
    std::uint32_t spilled_capacity_ = 0;
    std::array<value_type, held_in_place> held_{};
    value_type* entries_ = held_.data();  // spilled_ when there is one, else held_
    // Every entry, once there are more than held_ takes; nothing else.
    std::unique_ptr<value_type[]> spilled_;
};
