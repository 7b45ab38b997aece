/*
 * Lets a toggle key flip the switchable entries and title together, skipping plain ones, and
 * returns 0 in place of the key.
 */
#include "ui/toggle_menu.h"

#include <algorithm>

int ToggleableMenu::preprocess_key(int key) {
    if (std::find(toggle_keys.begin(), toggle_keys.end(), key) == toggle_keys.end())
        return key;
    for (MenuEntry* entry : items)
        if (auto* toggled = dynamic_cast<ToggleableMenuEntry*>(entry))
            toggled->toggle();
    if (auto* toggled = dynamic_cast<ToggleableMenuEntry*>(title))
        toggled->toggle();
    draw_menu();
    return 0;
}
