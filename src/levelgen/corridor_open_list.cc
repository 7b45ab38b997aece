// The corridor search's open list.
#include "levelgen/corridor_open_list.h"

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
// that way whose key is not larger than its own: so the walk stops there.
void corridor_open_list::adjust(std::size_t hole, std::size_t len, entry e) {
    for (;;) {
        const std::size_t left = 2 * hole + 1;
        if (left >= len)
            break;
        // The right child unless its key is the larger, chosen without a branch.
        const std::size_t right = left + 1 < len ? left + 1 : left;
        const std::size_t child = left + (right != left && !(heap_[right].key > heap_[left].key));
        if (heap_[child].key > e.key)
            break;
        put(hole, heap_[child]);
        hole = child;
    }
    put(hole, e);
}

void corridor_open_list::push(int id, int key) {
    if (static_cast<std::size_t>(id) >= position_.size())
        position_.resize(static_cast<std::size_t>(id) + 1);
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
    heap_[position_[static_cast<std::size_t>(id)]].key = key;
    rebuild();
}

// std::make_heap: every parent adjusted, from the last to the first, so the subtrees below
// each are heaps by the time it is adjusted.
void corridor_open_list::rebuild() {
    const std::size_t len = heap_.size();
    for (std::size_t parent = len / 2; parent-- > 0;) {
        // Most parents already sit above the child the hole would take: nothing moves.
        std::size_t child = 2 * parent + 1;
        if (child + 1 < len && !(heap_[child + 1].key > heap_[child].key))
            ++child;
        if (!(heap_[child].key > heap_[parent].key))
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
