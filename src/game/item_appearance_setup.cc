// The game's own looks for unidentified kinds, drawn once when a new game starts.
#include "game/item_appearance_setup.h"

#include "core/random.h"
#include "items/item_appearance.h"
#include "items/item_kinds.h"
#include "world/player.h"

namespace {

// Larger than any limit used in the draws below, so an empty cell never counts as a duplicate.
constexpr int not_chosen = 255;

int random_potion_appearance() {
    for (;;) {
        int v = random2(210);
        if (coinflip())
            v %= 14;
        // Refuses 0 and 167, which water and porridge hold, and multiples of 14 from 70 up: 70 /
        // 14 is 5, while 56 / 14 is 4 and passes.
        if (v != 0 && v != 167 && !(v % 14 == 0 && v / 14 > 4))
            return v;
    }
}

int draw_appearance(int row) {
    switch (row) {
    case APPEARANCE_WANDS: {
        const int v = random2(192);
        // Half the time the number is folded to its remainder, which favours low values: 100
        // becomes 4.
        return coinflip() ? v % 12 : v;
    }
    case APPEARANCE_POTIONS:
        return random_potion_appearance();
    case APPEARANCE_JEWELLERY: {
        const int v = random2(169);
        return coinflip() ? v % 13 : v;
    }
    default:
        return random2(151);
    }
}

bool used_elsewhere_in_row(int row, int column, int value) {
    for (int other = 0; other < NUM_APPEARANCE_KINDS; ++other) {
        if (other != column && you.item_descriptions[row][other] == value)
            return true;
    }
    return false;
}

}  // namespace

void init_item_appearances() {
    auto& table = you.item_descriptions;
    table.init(not_chosen);
    // Set before the loop, which skips filled cells; the duplicate check then keeps 8 from other
    // potions, though random_potion_appearance can return it.
    table[APPEARANCE_POTIONS][POT_PORRIDGE] = 167;
    table[APPEARANCE_POTIONS][POT_WATER] = 0;
    table[APPEARANCE_POTIONS][POT_BLOOD] = 8;

    for (int row = 0; row < NUM_APPEARANCE_ROWS; ++row) {
        for (int column = 0; column < NUM_APPEARANCE_KINDS; ++column) {
            if (table[row][column] != not_chosen)
                continue;
            int value;
            // Draws again until the number is new in its row; equal numbers in different rows are
            // allowed.
            do
                value = draw_appearance(row);
            while (used_elsewhere_in_row(row, column, value));
            table[row][column] = static_cast<unsigned char>(value);
        }
    }
}
