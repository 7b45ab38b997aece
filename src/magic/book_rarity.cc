// How rare each kind of spell book is.
#include "magic/book_rarity.h"

#include <array>

namespace {

// TODO: the books' spell lists, with the rest of the spell book table.
constexpr auto book_rarities = std::to_array<int>({
    1,  1,  1,  3,  3,  4,  4,  18, 10, 10, 1,  10, 7,  5,  11, 11, 1,  2,  8,  3,  5,  6,  100, 3,
    20, 3,  2,  20, 4,  10, 8,  15, 15, 20, 10, 30, 10, 12, 16, 4,  10, 20, 3,  6,  1,  7,  12,  5,
});
static_assert(book_rarities.size() == 48);

}  // namespace

int book_rarity(int kind) {
    if (kind < 0 || kind >= static_cast<int>(book_rarities.size()))
        return 1;
    return book_rarities[kind];
}
