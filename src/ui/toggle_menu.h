// A menu whose entries hold two texts and switch between them all at once when one of the
// menu's toggle keys is pressed.
#pragma once

#include <string>
#include <vector>

#include "ui/menu.h"

class ToggleableMenuEntry : public MenuEntry {
public:
    std::string alt_text;

    ToggleableMenuEntry(const std::string& txt = std::string(), const std::string& alt_txt = std::string(),
                        int lev = MEL_ITEM, int qty = 0, int hotkey = 0)
        : MenuEntry(txt, lev, qty, hotkey), alt_text(alt_txt) {}
    ~ToggleableMenuEntry() override = default;

    void toggle() { text.swap(alt_text); }
};

class ToggleableMenu : public Menu {
public:
    std::vector<int> toggle_keys;

    explicit ToggleableMenu(int menu_flags) : Menu(menu_flags) {}
    ~ToggleableMenu() override = default;

    void add_toggle_key(int key) { toggle_keys.push_back(key); }

    // A toggle key switches every entry and the title, redraws and is used up.
    int preprocess_key(int key) override;
};
