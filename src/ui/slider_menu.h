// A menu in a band of screen rows below other text, with a moving highlight bar in place of
// hotkey selection and type-ahead that jumps to the entry beginning with the typed letters.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "ui/formatted_text.h"
#include "ui/menu.h"

class slider_menu : public Menu {
public:
    formatted_text less_text;
    int top_row = 1;
    int bottom_row;
    int highlighted = 0;  // -1 none
    bool has_less = true;
    bool has_more = true;
    int last_highlighted = 0;  // the highlight when the menu was last left
    std::time_t last_key_time = 0;
    std::string search_text;

    explicit slider_menu(int menu_flags);

    void set_limits(int top, int bottom);
    void set_search(const std::string& text) { search_text = text; }
    // The highlighted entry, or nothing.
    std::vector<MenuEntry*> show();
    // Draws the list without the bar, keeping the place for the next show.
    void drop_highlight();
    MenuEntry* highlighted_entry() const;
    // True when the page scrolled.
    bool move_highlight(int index);

    bool has_flags(int mask) const override;
    void render_stock_entry(int index, const MenuEntry* entry) override;
    void draw_menu() override;
    bool page_down() override;
    bool line_down() override;
    bool page_up() override;
    bool line_up() override;
    int postprocess_key(int key) override;
    void select_by_key(int key, int count) override;
    int entry_colour(int index, const MenuEntry* entry) const override;
    bool process_key(int key) override;

private:
    // Depth bounds the calls between these two.
    void fit_page(int depth);
    bool scroll_to_highlight(int depth);
    void set_highlight(int index);
    // True when the highlight moved to another page.
    bool search(const std::string& text);
    void leave_highlight();
};
