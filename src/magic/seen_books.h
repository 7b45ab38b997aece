// The kinds of spell book the player has looked into.
#pragma once

// Sets the player's flag of the kind; the three Minor Magic kinds (0-2) are marked together,
// and so are the two Conjurations kinds (3, 4). Kinds outside 0 to 47 change nothing.
void mark_book_seen(int kind);
