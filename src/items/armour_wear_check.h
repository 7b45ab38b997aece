// Whether the player's body can wear a piece of armour.
#pragma once

#include "world/item_record.h"

// Each refusal says why when say_reason is set. ignore_temporary asks about the body as it
// is without a transformation or water.
bool can_wear_check(const item_record& item, bool say_reason, bool ignore_temporary);
