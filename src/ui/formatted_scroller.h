// The scrolling text screen: a menu whose lines carry colour-tagged text, split into sections
// by title lines that paging never crosses, with hotkeys that jump to a line.
#pragma once

#include <string>

#include "ui/formatted_text.h"
#include "ui/menu.h"

class formatted_scroller : public Menu {
public:
    formatted_scroller();
    formatted_scroller(int menu_flags, const std::string& text);
    ~formatted_scroller() override;

    virtual void add_formatted_item(const formatted_text& line, int hotkey = 0);
    virtual void add_plain_item(const std::string& text, int hotkey = 0);
    // One line per piece between line feeds, parsed as markup.
    virtual void add_text(const std::string& text);
    // Shows the first line with the key one line below the top.
    virtual bool jump_to_hotkey(int key);
    // n counts from 1: line n - 1 comes to the top; false when it is there already.
    bool jump_to(int n);

    void render_entry(int index, const MenuEntry* entry) override;
    bool page_down() override;
    bool line_down() override;
    bool page_up() override;
    bool line_up() override;
    bool process_key(int key) override;
};
