/*
 * Keeps a monster's enchantments as one sorted array, which starts inside the object and moves to
 * the heap when a fifth entry comes. Look-ups go through entries_, which must point at whichever
 * array is in use. Inserting and erasing shift the entries and keep size_, mask_ and negatives_ in
 * step with them, since positions are worked out from those counts. Copies and moves set entries_
 * anew, because a pointer into another object's held_ would be wrong here.
 */
#include "world/monster_enchantment_store.h"

#include <algorithm>

namespace {

bool kind_below(const monster_enchantment_store::value_type& entry, int kind) { return entry.first < kind; }

}  // namespace

// For kinds outside 0-26, which have no mask bit: a binary search of only the run that can hold
// the kind. With one negative entry and two mask bits set, the search for kind 30 starts at index
// 3.
std::size_t monster_enchantment_store::search_outside(int kind) const {
    const value_type* entries = data();
    if (kind < 0)
        return static_cast<std::size_t>(std::lower_bound(entries, entries + negatives_, kind, kind_below) - entries);
    const value_type* above = entries + negatives_ + bits_set(mask_);
    return static_cast<std::size_t>(std::lower_bound(above, entries + size_, kind, kind_below) - entries);
}

// The index at must come from lower_index(kind) with the kind absent, or order and uniqueness
// break.
monster_enchantment_store::iterator monster_enchantment_store::insert_at(std::size_t at, int kind,
                                                                         const monster_enchantment& record) {
    if (size_ == capacity()) {
        // Doubling keeps a long list from a save file to a few copies.
        const std::size_t wider = capacity() * 2;
        // Filled before spilled_ is replaced, as begin() still reads the old array.
        auto entries = std::make_unique<value_type[]>(wider);
        std::copy(begin(), end(), entries.get());
        spilled_ = std::move(entries);
        spilled_capacity_ = static_cast<std::uint32_t>(wider);
        entries_ = spilled_.get();
    }
    value_type* entries = data();
    // Shifted from the back because the ranges overlap.
    std::move_backward(entries + at, entries + size_, entries + size_ + 1);
    entries[at] = value_type(kind, record);
    ++size_;
    if (in_mask(kind))
        mask_ |= std::uint32_t{1} << kind;
    else if (kind < 0)
        ++negatives_;
    return entries + at;
}

monster_enchantment_store::iterator monster_enchantment_store::erase(const_iterator position) {
    value_type* entries = data();
    const std::size_t at = static_cast<std::size_t>(position - entries);
    // Read before the shift overwrites the entry; the mask update needs it.
    const int kind = entries[at].first;
    std::move(entries + at + 1, entries + size_, entries + at);
    --size_;
    if (in_mask(kind))
        mask_ &= ~(std::uint32_t{1} << kind);
    else if (kind < 0)
        --negatives_;
    return entries + at;
}

monster_enchantment_store::size_type monster_enchantment_store::erase(int kind) {
    const const_iterator entry = find(kind);
    if (entry == end())
        return 0;
    erase(entry);
    return 1;
}

void monster_enchantment_store::clear() {
    spilled_.reset();
    spilled_capacity_ = 0;
    entries_ = held_.data();
    size_ = 0;
    mask_ = 0;
    negatives_ = 0;
}

void monster_enchantment_store::copy_from(const monster_enchantment_store& other) {
    if (other.size_ <= held_in_place) {
        std::copy(other.begin(), other.end(), held_.data());
        spilled_.reset();
        spilled_capacity_ = 0;
        entries_ = held_.data();
    } else {
        // A heap array that is large enough is used again.
        if (!spilled_ || spilled_capacity_ < other.size_) {
            spilled_ = std::make_unique<value_type[]>(other.size_);
            spilled_capacity_ = other.size_;
        }
        entries_ = spilled_.get();
        std::copy(other.begin(), other.end(), entries_);
    }
    size_ = other.size_;
    mask_ = other.mask_;
    negatives_ = other.negatives_;
}

void monster_enchantment_store::copy_spilled(const monster_enchantment_store& other) {
    // The copy constructor has already copied the counts and held_. After erases a source's heap
    // array may hold four entries or fewer; those go into held_, where entries_ points by default.
    if (size_ > held_in_place) {
        spilled_ = std::make_unique<value_type[]>(size_);
        spilled_capacity_ = size_;
        entries_ = spilled_.get();
    }
    std::copy(other.begin(), other.end(), entries_);
}

void monster_enchantment_store::take_from(monster_enchantment_store& other) {
    // A null here also frees this object's own heap array.
    spilled_ = std::move(other.spilled_);
    spilled_capacity_ = other.spilled_capacity_;
    if (spilled_) {
        entries_ = spilled_.get();
    } else {
        std::copy(other.held_.begin(), other.held_.begin() + other.size_, held_.begin());
        entries_ = held_.data();
    }
    size_ = other.size_;
    mask_ = other.mask_;
    negatives_ = other.negatives_;
    // Points the source back at its own held_, so that it stays usable.
    other.clear();
}

// Where the entries are stored does not count.
bool operator==(const monster_enchantment_store& a, const monster_enchantment_store& b) {
    return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
}
