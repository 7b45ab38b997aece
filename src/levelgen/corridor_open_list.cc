// The corridor search's open list.
#include "levelgen/corridor_open_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>

namespace {

constexpr std::size_t parent_of(std::size_t at) { return (at - 1) / 2; }

// The mark of a parent from its key and its children's: adjusting it takes the right child
// unless the right key is the larger, and moves anything when that key is not larger than its
// own. Worked out without a branch: which it is falls anywhere.
unsigned char mark_of(int parent, int left, int right) {
    const bool takes_right = !(right > left);
    const int taken = takes_right ? right : left;
    return static_cast<unsigned char>(static_cast<unsigned>(taken <= parent) << takes_right);
}

// Whether each of eight positions sinks, from the first at marks (each 0, 1 or 2), as the low
// bits of a word, the first lowest.
std::uint64_t eight_marks(const unsigned char* marks) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, marks, sizeof bytes);
        bytes = (bytes | bytes >> 1) & 0x0101010101010101u;
        // Byte i's bit lands on bit 56 + i; no two products meet.
        return (bytes * 0x0102040810204080u) >> 56;
    } else {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= std::uint64_t{marks[i] != 0} << i;
        return bits;
    }
}

}  // namespace

// Ids mostly come one more each time: the tables grow by halves, not by one.
void corridor_open_list::grow(int id) {
    if (static_cast<std::size_t>(id) >= position_.size())
        position_.resize(std::max(static_cast<std::size_t>(id) + 1, position_.size() * 3 / 2));
    if (count_ >= room_) {
        room_ = std::max<std::size_t>(64, room_ * 3 / 2);
        ids_.resize(room_);
        keys_.resize(2 * room_ + 2, INT_MAX);
        sinking_.resize(2 * room_ + 2);  // as far as the keys: clear past the last entry
        tops_.resize(room_ / 2 + 1);
    }
}

void corridor_open_list::put(std::size_t at, int key, int id) {
    keys_[at] = key;
    ids_[at] = id;
    position_[static_cast<std::size_t>(id)] = static_cast<std::uint32_t>(at);
}

[[gnu::always_inline]] inline void corridor_open_list::swap_ids(std::size_t a, std::size_t b) {
    int* const ids = ids_.data();
    std::uint32_t* const positions = position_.data();
    const int id_a = ids[a];
    const int id_b = ids[b];
    ids[a] = id_b;
    ids[b] = id_a;
    positions[static_cast<std::size_t>(id_b)] = static_cast<std::uint32_t>(a);
    positions[static_cast<std::size_t>(id_a)] = static_cast<std::uint32_t>(b);
}

// A leaf has INT_MAX for both children, so its mark is always clear.
void corridor_open_list::mark(std::size_t at) {
    const int* const keys = keys_.data();
    sinking_[at] = mark_of(keys[at], keys[2 * at + 1], keys[2 * at + 2]);
}

void corridor_open_list::mark_up(std::size_t low, std::size_t high) {
    for (std::size_t at = low;; at = parent_of(at)) {
        mark(at);
        if (at == high)
            break;
    }
}

// The keys from the first hole up to where the entry rests change: their parents' marks with
// them; the first hole is a leaf.
void corridor_open_list::rise(std::size_t hole, int key, int id) {
    int* const keys = keys_.data();
    const std::size_t last = hole;
    // Most entries rest where they are put.
    if (hole > 0 && !(keys[parent_of(hole)] > key)) {
        put(hole, key, id);
        mark(parent_of(hole));
        return;
    }
    while (hole > 0) {
        const std::size_t parent = parent_of(hole);
        if (!(keys[parent] > key))
            break;
        put(hole, keys[parent], ids_[parent]);
        hole = parent;
    }
    put(hole, key, id);
    if (last > 0)
        mark_up(parent_of(last), hole > 0 ? parent_of(hole) : 0);
}

// The standard library's __adjust_heap sends the hole to a leaf by the better child (the
// right one on a tie) and lets the entry rise back while its parent's key is larger. When the
// subtrees below hole are heaps, as at every call here, the entry comes to rest just below the
// last child on that way whose key is not larger than its own: so the walk stops there. The
// places past the last entry hold INT_MAX, larger than every key, so it stops before them.
// A position's mark is set once the child it lost has its new key, from the keys in hand: the
// key that came up was the smaller of the two children's, so the position sinks to that child
// when it ends with the same key, else to the left when the two children tied.
[[gnu::always_inline]] inline void corridor_open_list::sink(std::size_t hole, int key, int id) {
    int* const keys = keys_.data();
    int* const ids = ids_.data();
    std::uint32_t* const positions = position_.data();
    unsigned char* const marks = sinking_.data();
    // The position above the hole and what its mark needs; at first the hole itself, whose
    // mark is written again before the end.
    std::size_t above = hole;
    int above_key = 0;
    unsigned char to_lost = 0;
    unsigned char on_tie = 0;
    for (;;) {
        const std::size_t left = 2 * hole + 1;
        const int left_key = keys[left];
        const int right_key = keys[left + 1];
        const bool takes_right = !(right_key > left_key);
        const int taken_key = takes_right ? right_key : left_key;
        marks[above] = std::min(taken_key, key) == above_key ? to_lost : on_tie;
        if (taken_key > key)
            break;
        const std::size_t child = left + takes_right;
        const int up = ids[child];
        keys[hole] = taken_key;
        ids[hole] = up;
        positions[static_cast<std::size_t>(up)] = static_cast<std::uint32_t>(hole);
        above = hole;
        above_key = taken_key;
        to_lost = static_cast<unsigned char>(1 + takes_right);
        on_tie = static_cast<unsigned char>(left_key == right_key);
        hole = child;
    }
    put(hole, key, id);
    marks[hole] = 0;
}

void corridor_open_list::push(int id, int key) {
    if (static_cast<std::size_t>(id) >= position_.size() || count_ >= room_)
        grow(id);
    rise(count_++, key, id);
}

// The keys on the way down change, and the last position's parent loses a child.
int corridor_open_list::pop() {
    const int top = ids_[0];
    const std::size_t last = --count_;
    const int key = keys_[last];
    keys_[last] = INT_MAX;
    if (last > 0) {
        sink(0, key, ids_[last]);
        mark(parent_of(last));
    }
    return top;
}

void corridor_open_list::rekey(int id, int key) {
    const std::size_t at = position_[static_cast<std::size_t>(id)];
    keys_[at] = key;
    rebuild(at);
}

// The run of equal keys from top down its parents' chosen children, to the first entry that
// does not sink, turned end for end. Adjusting its parents from the lowest to top, as
// std::make_heap does, sends each one's entry to the run's end and lifts the rest below it
// by one: together they reverse the run. No key moves. Most runs are two or three long, and
// their ends trade places without a branch on which.
[[gnu::always_inline]] inline void corridor_open_list::turn_run_round(std::size_t top) {
    const unsigned char* const marks = sinking_.data();
    // The child a marked position sinks to; 2 * at for a clear mark, read only for its mark.
    const auto sunk_to = [marks](std::size_t at) { return 2 * at + marks[at]; };
    const std::size_t second = sunk_to(top);
    const std::size_t third = sunk_to(second);
    const bool second_sinks = marks[second] != 0;
    if (!(second_sinks & (marks[third] != 0))) {
        swap_ids(top, second_sinks ? third : second);
        return;
    }
    std::array<std::size_t, 64> run;  // deeper than any list
    std::size_t count = 0;
    for (std::size_t at = top;; at = sunk_to(at)) {
        run[count++] = at;
        if (!marks[at])
            break;
    }
    for (std::size_t i = 0, j = count - 1; i < j; ++i, --j)
        swap_ids(run[i], run[j]);
}

// std::make_heap: every parent adjusted, from the last to the first, so the subtrees below
// each are heaps by the time it is adjusted. Before the rebuild the list is a heap but at the
// changed entry. Off the changed entry's line (it and the parents above it) adjusting a parent
// only turns entries of one key round a run: no key moves, the runs do not meet, and none
// lies below a parent of the line that comes before it, so each run is turned round at once,
// ahead of the line. The line's marks are cleared for that, which also ends the runs that
// come down from it; its parents are then adjusted in order, each asked again and marked.
void corridor_open_list::rebuild(std::size_t changed) {
    const std::size_t parents = count_ / 2;
    if (parents == 0)
        return;
    unsigned char* const marks = sinking_.data();
    const std::size_t line_low = changed < parents ? changed : parent_of(changed);
    for (std::size_t at = line_low;; at = parent_of(at)) {
        marks[at] = 0;
        if (at == 0)
            break;
    }
    // The runs' tops are gathered first: a run's lower parents are turned with its top, and
    // which parents are tops falls anywhere, so it is not asked by a branch. The first
    // position, which has no parent, is a top whenever it sinks.
    std::uint32_t* const run_tops = tops_.data();
    std::size_t tops = 0;
    for (std::size_t first = 0; first < parents; first += 64) {
        std::uint64_t sinking = 0;
        for (std::size_t eighth = 0; eighth < 64 && first + eighth < parents; eighth += 8)
            sinking |= eight_marks(&marks[first + eighth]) << eighth;
        if (first == 0 && (sinking & 1) != 0) {
            run_tops[tops++] = 0;
            sinking &= sinking - 1;
        }
        for (; sinking != 0; sinking &= sinking - 1) {
            const std::size_t at = first + static_cast<std::size_t>(std::countr_zero(sinking));
            const std::size_t parent = parent_of(at);
            run_tops[tops] = static_cast<std::uint32_t>(at);
            tops += 2 * parent + marks[parent] != at;  // the parent does not sink to at
        }
    }
    for (std::size_t i = 0; i < tops; ++i)
        turn_run_round(run_tops[i]);
    for (std::size_t at = line_low;; at = parent_of(at)) {
        sink(at, keys_[at], ids_[at]);
        if (at == 0)
            break;
    }
}

// Past the last entry the keys are INT_MAX and the marks clear, and the ids and positions
// are read only once an entry is put there.
void corridor_open_list::clear() {
    std::fill(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(count_), INT_MAX);
    std::fill(sinking_.begin(), sinking_.begin() + static_cast<std::ptrdiff_t>(count_), 0);
    count_ = 0;
}

std::vector<int> corridor_open_list::ids_in_order() const {
    return std::vector<int>(ids_.begin(), ids_.begin() + static_cast<std::ptrdiff_t>(count_));
}
