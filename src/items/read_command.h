// The read command: scrolls with their identification, and books.
#pragma once

// "Read which item?"; a scroll spends the turn once the silence test passes, a book never.
void read_command();
// The tome of Destruction, a manual, or a book's spell list.
void read_book(int slot);
