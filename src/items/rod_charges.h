// The charges a rod starts with.
#pragma once

#include "world/item_record.h"

// Maximum charges (plus2) 100 x random_range(6, 9) for kind 22, else 100 x random_range(9, 14);
// the charges (plus) start full.
void init_rod_charges(item_record& rod);
