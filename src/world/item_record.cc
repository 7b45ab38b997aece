// The one record of an item, wherever it lies.
#include "world/item_record.h"

void item_record::reset() { *this = item_record(); }
