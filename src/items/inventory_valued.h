// The inventory listing whose lines may show each item's value in gold.
#pragma once

// Not 0 only while a valued listing is shown: each inventory line then ends with the item's
// value as if identified.
extern int inventory_value_mode;

// Stores a value in inventory_value_mode for a scope and 0 at its end.
class inventory_value_mode_guard {
public:
    explicit inventory_value_mode_guard(int value) { inventory_value_mode = value; }
    ~inventory_value_mode_guard() { inventory_value_mode = 0; }
    inventory_value_mode_guard(const inventory_value_mode_guard&) = delete;
    inventory_value_mode_guard& operator=(const inventory_value_mode_guard&) = delete;
};

// The pack listing by selector without a title, nothing selectable; the last key.
int show_inventory_valued(int selector, int value_mode);
