// The corridor search's open list.
#include "levelgen/corridor_open_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t parent_of(std::size_t at) { return (at - 1) / 2; }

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

void corridor_open_list::put(std::size_t at, int key, int id) {
    keys_[at] = key;
    ids_[at] = id;
    position_[static_cast<std::size_t>(id)] = at;
}

void corridor_open_list::swap_ids(std::size_t a, std::size_t b) {
    const int id_a = ids_[a];
    const int id_b = ids_[b];
    ids_[a] = id_b;
    ids_[b] = id_a;
    position_[static_cast<std::size_t>(id_b)] = a;
    position_[static_cast<std::size_t>(id_a)] = b;
}

// Up from hole while the parent's key is larger, as __push_heap does.
std::size_t corridor_open_list::sift_up(std::size_t hole, int key, int id) {
    while (hole > 0) {
        const std::size_t parent = parent_of(hole);
        if (!(keys_[parent] > key))
            break;
        put(hole, keys_[parent], ids_[parent]);
        hole = parent;
    }
    put(hole, key, id);
    return hole;
}

// The standard library's __adjust_heap sends the hole to a leaf by the better child (the
// right one on a tie) and lets the entry rise back while its parent's key is larger. When the
// subtrees below hole are heaps, as at every call here, the entry comes to rest just below the
// last child on that way whose key is not larger than its own: so the walk stops there. The
// places past the last entry hold INT_MAX, larger than every key, so it stops before them.
std::size_t corridor_open_list::adjust(std::size_t hole, int key, int id) {
    for (;;) {
        const std::size_t child = chosen_child(hole);
        if (keys_[child] > key)
            break;
        put(hole, keys_[child], ids_[child]);
        hole = child;
    }
    put(hole, key, id);
    return hole;
}

// Chosen without a branch; a lone left child has INT_MAX on its right.
std::size_t corridor_open_list::chosen_child(std::size_t parent) const {
    const std::size_t left = 2 * parent + 1;
    return left + !(keys_[left + 1] > keys_[left]);
}

bool corridor_open_list::sinks(std::size_t parent) const {
    return !(keys_[chosen_child(parent)] > keys_[parent]);
}

// A leaf has INT_MAX for both children, so its mark is always clear.
void corridor_open_list::mark(std::size_t at) {
    const std::size_t child = chosen_child(at);
    sinking_[at] = keys_[child] <= keys_[at] ? static_cast<unsigned char>(child - 2 * at) : 0;
}

void corridor_open_list::mark_up(std::size_t low, std::size_t high) {
    for (std::size_t at = low;; at = parent_of(at)) {
        mark(at);
        if (at == high)
            break;
    }
}

void corridor_open_list::push(int id, int key) {
    // Ids mostly come one more each time: the tables grow by halves, not by one.
    if (static_cast<std::size_t>(id) >= position_.size())
        position_.resize(std::max(static_cast<std::size_t>(id) + 1, position_.size() * 3 / 2));
    const std::size_t last = count_++;
    if (count_ > ids_.size()) {
        const std::size_t room = std::max<std::size_t>(64, ids_.size() * 3 / 2);
        ids_.resize(room);
        keys_.resize(2 * room + 2, INT_MAX);
        sinking_.resize(2 * room + 2);  // as far as the keys: clear past the last entry
    }
    // The keys from last up to where the entry rests change: their parents' marks with them;
    // last is a leaf.
    const std::size_t rest = sift_up(last, key, id);
    if (last > 0)
        mark_up(parent_of(last), rest > 0 ? parent_of(rest) : 0);
}

int corridor_open_list::pop() {
    const int top = ids_[0];
    const std::size_t last = --count_;
    const int key = keys_[last];
    keys_[last] = INT_MAX;
    // The keys on the way down change, and the last position's parent loses a child.
    if (last > 0) {
        mark_up(adjust(0, key, ids_[last]), 0);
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
void corridor_open_list::turn_run_round(std::size_t top) {
    const std::size_t second = sunk_to(top);
    const std::size_t third = sunk_to(second);
    const bool second_sinks = sinking_[second] != 0;
    if (!(second_sinks & (sinking_[third] != 0))) {
        swap_ids(top, second_sinks ? third : second);
        return;
    }
    std::array<std::size_t, 64> run;  // deeper than any list
    std::size_t count = 0;
    for (std::size_t at = top;; at = sunk_to(at)) {
        run[count++] = at;
        if (!sinking_[at])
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
    const std::size_t line_low = changed < parents ? changed : parent_of(changed);
    for (std::size_t at = line_low;; at = parent_of(at)) {
        sinking_[at] = 0;
        if (at == 0)
            break;
    }
    // The runs' tops are gathered first: a run's lower parents are turned with its top, and
    // which parents are tops falls anywhere, so it is not asked by a branch. The first
    // position, which has no parent, is a top whenever it sinks.
    tops_.resize(parents);
    std::size_t tops = 0;
    for (std::size_t first = 0; first < parents; first += 64) {
        std::uint64_t marks = 0;
        for (std::size_t eighth = 0; eighth < 64 && first + eighth < parents; eighth += 8)
            marks |= eight_marks(&sinking_[first + eighth]) << eighth;
        if (first == 0 && (marks & 1) != 0) {
            tops_[tops++] = 0;
            marks &= marks - 1;
        }
        for (; marks != 0; marks &= marks - 1) {
            const std::size_t at = first + static_cast<std::size_t>(std::countr_zero(marks));
            // The mark a parent has when it sinks to at: 1 from a left child, 2 from a right one.
            const auto sinks_to_at = static_cast<unsigned char>(2 - (at & 1));
            tops_[tops] = at;
            tops += sinking_[parent_of(at)] != sinks_to_at;
        }
    }
    for (std::size_t i = 0; i < tops; ++i)
        turn_run_round(tops_[i]);
    for (std::size_t at = line_low;; at = parent_of(at)) {
        if (sinks(at))
            mark_up(adjust(at, keys_[at], ids_[at]), at);
        else
            mark(at);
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
