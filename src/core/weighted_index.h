// A weighted random choice of an index over a sequence of int weights.
#pragma once

#include "core/random.h"

// Each index is chosen with probability weight / total, drawing once per weight (random2 of
// the running sum); 0 when every weight is 0.
template <typename Iterator>
int choose_weighted_index(Iterator first, Iterator last) {
    int sum = 0;
    int choice = 0;
    for (int index = 0; first != last; ++first, ++index) {
        const int weight = *first;
        sum += weight;
        if (random2(sum) < weight)
            choice = index;
    }
    return choice;
}
