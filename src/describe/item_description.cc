#include "describe/item_description.h"

#include "items/item_name.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"

void show_item_description(const item_record& item, bool /*allow_inscribe*/) {
    console_clear();
    console_goto(1, 1);
    console_write_string(item_display_name(item, DESC_CAP_A));
    read_key_skip_prefix();
}
