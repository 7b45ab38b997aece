// The words the chaos god says with each of its acts: one set of texts per kind of act, one of
// them chosen at random each time.
#pragma once

#include <cstddef>

enum xom_text_set : int {
    xom_good_1,
    xom_good_3,
    xom_good_5,
    xom_polymorph,
    xom_good_8,
    xom_good_9,
    xom_bad_1,
    xom_bad_2,
    xom_bad_3,
    xom_bad_5,
    xom_bad_7,
    xom_bad_8,
    xom_bad_9,
    xom_bad_10,
    xom_replace,
    xom_rings,
    xom_other_class,
    xom_cloak,
    xom_gift_words,
    xom_failure,
    xom_text_set_count,
};

// How many texts the set holds (1 to 7).
std::size_t xom_text_count(xom_text_set set);
// The text of that roll (0 to count - 1); the empty text for any other roll.
const char* xom_text(xom_text_set set, std::size_t roll);
// Draws random2(count) and the chaos god says that text.
void xom_say(xom_text_set set);
