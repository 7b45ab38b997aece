// Which items the game picks up and inscribes by itself, by the options and the user's hooks.
#pragma once

#include <string>

#include "world/item_record.h"

// The option is on, the player is neither in gas form nor levitating, and, with
// safe_autopickup, it is safe to rest here.
bool autopickup_allowed();
// The decisions in order: a stationary net never; "=g" always; a thrown item with
// pickup_thrown; the class with the hook "ch_autopickup", else an always_pickup pattern;
// then a dropped item only with pickup_dropped, and never a never_pickup pattern.
bool item_should_autopickup(const item_record& item);
// What the pickup patterns see: the hook "ch_stash_search_annotate_item" and the plain name.
std::string annotated_item_name(const item_record& item);
// An item without inscription takes every matching autoinscription in order; on an item the
// player dropped on the floor the added texts lose their "=g".
void autoinscribe_item(item_record& item);
// The items of the player's cell, then the pack; clears autoinscribe_pending.
void autoinscribe_all();
