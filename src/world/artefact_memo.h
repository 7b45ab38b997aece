// The artefact properties once worked out for an item, kept beside the item they came from:
// working them out re-seeds the generator, and the player's defences ask them at every blow.
#pragma once

#include <array>

#include "world/item_record.h"

struct artefact_memo {
    bool filled = false;
    // The item as it was when the properties were worked out; an item that differs in any
    // field the working-out reads has them worked out anew.
    item_record item;
    std::array<int, 30> properties{};
};
