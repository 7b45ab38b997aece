// The corridor search's open list.
#include "levelgen/corridor_open_list.h"

#include <algorithm>

void corridor_open_list::put(std::size_t at, entry e) {
    heap_[at] = e;
    position_[static_cast<std::size_t>(e.id)] = at;
}

// Up from hole while the parent's key is larger, as __push_heap does.
void corridor_open_list::sift_up(std::size_t hole, entry e) {
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!(heap_[parent].key > e.key))
            break;
        put(hole, heap_[parent]);
        hole = parent;
    }
    put(hole, e);
}

// The standard library's __adjust_heap sends the hole to a leaf by the better child (the
// right one on a tie) and lets e rise back while its parent's key is larger. When the subtrees
// below hole are heaps, as at every call here, e comes to rest just below the last child on
// that way whose key is not larger than its own: so the walk stops there. A rebuild adjusts
// many short walks, so the call is kept out of them.
[[gnu::always_inline]] inline void corridor_open_list::adjust(std::size_t hole, std::size_t len, entry e) {
    for (;;) {
        const std::size_t left = 2 * hole + 1;
        if (left + 1 >= len) {
            // A lone left child is the last entry, a leaf.
            if (left < len && !(heap_[left].key > e.key)) {
                put(hole, heap_[left]);
                hole = left;
            }
            break;
        }
        // The right child unless its key is the larger, chosen without a branch.
        const std::size_t child = left + !(heap_[left + 1].key > heap_[left].key);
        if (heap_[child].key > e.key)
            break;
        put(hole, heap_[child]);
        hole = child;
    }
    put(hole, e);
}

void corridor_open_list::push(int id, int key) {
    // Ids mostly come one more each time: the table grows by halves, not by one.
    if (static_cast<std::size_t>(id) >= position_.size())
        position_.resize(std::max(static_cast<std::size_t>(id) + 1, position_.size() * 3 / 2));
    heap_.push_back(entry{key, id});
    sift_up(heap_.size() - 1, heap_.back());
}

int corridor_open_list::pop() {
    const entry top = heap_.front();
    const std::size_t last = heap_.size() - 1;
    if (last > 0)
        adjust(0, last, heap_[last]);
    heap_.pop_back();
    return top.id;
}

void corridor_open_list::rekey(int id, int key) {
    const std::size_t at = position_[static_cast<std::size_t>(id)];
    heap_[at].key = key;
    rebuild(at);
}

// Whether adjusting the parent moves anything: its smaller child's key is not larger.
bool corridor_open_list::sinks(std::size_t parent, std::size_t len) const {
    std::size_t child = 2 * parent + 1;
    if (child + 1 < len && !(heap_[child + 1].key > heap_[child].key))
        ++child;
    return !(heap_[child].key > heap_[parent].key);
}

// std::make_heap: every parent adjusted, from the last to the first, so the subtrees below
// each are heaps by the time it is adjusted. Before the rebuild the list is a heap but at the
// changed entry, and adjusting a parent of a heap only turns entries of one key round a path:
// no key moves, so whether a parent sinks changes during the rebuild only for the changed
// entry and the parents above it. So the parents that sink are found first, without a branch
// (a heap's ties fall anywhere), and only they and the changed entry's line are visited.
void corridor_open_list::rebuild(std::size_t changed) {
    const std::size_t len = heap_.size();
    const std::size_t parents = len / 2;
    if (parents == 0)
        return;
    ties_.resize(parents);
    std::size_t count = 0;
    std::size_t p = parents;
    if (len % 2 == 0) {  // the last parent has a left child only
        --p;
        ties_[count] = p;
        count += heap_[2 * p + 1].key <= heap_[p].key;
    }
    while (p-- > 0) {
        const int left = heap_[2 * p + 1].key;
        const int right = heap_[2 * p + 2].key;
        ties_[count] = p;
        count += (right < left ? right : left) <= heap_[p].key;
    }
    // The changed entry's line, from the first parent on it up to the top, merged in.
    std::size_t line = changed < parents ? changed : (changed - 1) / 2;
    bool on_line = true;
    const auto up_the_line = [&] {
        on_line = line > 0;
        line = on_line ? (line - 1) / 2 : 0;
    };
    // A parent off the line that sank before the rebuild still sinks when visited; only the
    // line's parents are asked again.
    for (std::size_t i = 0; i < count || on_line;) {
        std::size_t parent = line;
        bool ask = true;
        if (i < count && (!on_line || ties_[i] >= line)) {
            parent = ties_[i++];
            ask = on_line && parent == line;
            if (ask)
                up_the_line();
        } else {
            up_the_line();
        }
        if (!ask || sinks(parent, len))
            adjust(parent, len, heap_[parent]);
    }
}

std::vector<int> corridor_open_list::ids_in_order() const {
    std::vector<int> ids;
    ids.reserve(heap_.size());
    for (const entry& e : heap_)
        ids.push_back(e.id);
    return ids;
}
