// The kinds of spell book the player has looked into.
#include "magic/seen_books.h"

#include "items/item_kinds.h"
#include "world/player.h"

void mark_book_seen(int kind) {
    if (kind < 0 || kind >= NUM_BOOKS)
        return;
    // The variants of one book hold the same spells.
    int first = kind;
    int last = kind;
    if (kind <= BOOK_MINOR_MAGIC_III) {
        first = BOOK_MINOR_MAGIC_I;
        last = BOOK_MINOR_MAGIC_III;
    } else if (kind <= BOOK_CONJURATIONS_II) {
        first = BOOK_CONJURATIONS_I;
        last = BOOK_CONJURATIONS_II;
    }
    for (int k = first; k <= last; ++k)
        you.had_book[k] = true;
}
