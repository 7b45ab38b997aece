// The full-screen list menu: entries with hotkeys and counts, paging keys, pattern search and
// line colours, with the virtual operations its subclasses override.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/formatted_text.h"
#include "lua/text_pattern.h"

// Bits of Menu::flags.
enum menu_flag : int {
    MENU_SINGLE_SELECT = 0x01,
    MENU_MULTI_SELECT = 0x02,
    MENU_NO_COUNTS = 0x04,
    MENU_LEAVE_ON_SELECT = 0x08,
    MENU_PAGE_HOTKEYS = 0x10,
    MENU_ALWAYS_MORE = 0x20,
    MENU_NO_WRAP = 0x40,
    MENU_ALLOW_SEARCH = 0x80,
    MENU_MARKUP = 0x100,
    MENU_EASY_EXIT = 0x1000,
};

// Levels of a MenuEntry; only items are ever selected.
enum menu_entry_level : int {
    MEL_TITLE = 0,
    MEL_SUBTITLE = 1,
    MEL_ITEM = 2,
};

// Key codes the menus act on.
inline constexpr int menu_key_ctrl_f = 6;
inline constexpr int menu_key_tab = 9;
inline constexpr int menu_key_enter = 13;
inline constexpr int menu_key_escape = 27;
inline constexpr int menu_key_up = 130;
inline constexpr int menu_key_down = 131;
inline constexpr int menu_key_home = 135;
inline constexpr int menu_key_end = 136;
inline constexpr int menu_key_page_up = 138;
inline constexpr int menu_key_page_down = 139;

// get_text formats into this many bytes.
inline constexpr int menu_entry_text_buffer = 300;

class MenuEntry {
public:
    std::string text;
    int quantity;
    int selected_quantity = 0;
    int colour;
    std::vector<int> hotkeys;
    int level;
    void* data = nullptr;  // belongs to whoever made the entry

    explicit MenuEntry(const std::string& txt = std::string(), int lev = MEL_ITEM, int qty = 0,
                       int hotkey = 0);
    virtual ~MenuEntry() = default;

    void add_hotkey(int key);
    bool is_hotkey(int key) const;
    bool is_primary_hotkey(int key) const;

    // "%c - %s" with the first hotkey for an item that has one, else the text.
    virtual std::string get_text() const;
    virtual int highlight_colour() const;
    virtual bool selected() const;
    // A toggle: a selected entry is deselected; -1 selects the whole quantity.
    virtual void select(int qty = -1);
};

class MenuHighlighter {
public:
    virtual int entry_colour(const MenuEntry* entry) const;
    virtual ~MenuHighlighter() = default;
};

class Menu {
public:
    // Replaces the item count after the title when set.
    std::function<std::string(const std::vector<MenuEntry*>&)> selection_text_fn;
    // Draws an entry in place of render_stock_entry when set; the result is not used.
    std::function<int(int, const MenuEntry*)> draw_entry_fn;
    // Sees every key before anything else does.
    std::function<int(int)> key_filter_fn;

    MenuEntry* title = nullptr;  // owned
    int flags = 0;
    int first_visible = 0;
    int first_item_row = 0;
    int page_size = 0;
    int max_page_size = 0;
    formatted_text more_text;
    std::vector<MenuEntry*> items;      // owned
    std::vector<MenuEntry*> selection;  // not owned
    std::vector<basic_text_pattern> select_filters;
    MenuHighlighter* highlighter = nullptr;  // owned
    int typed_count = -1;
    char last_key = 0;  // low byte of the key that left the menu or was last handled
    bool running = false;
    int last_selected = -1;

    explicit Menu(int menu_flags);
    virtual ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    void set_flags(int new_flags, bool use_options = true);
    void set_max_page_size(int n) { max_page_size = n; }
    void set_more(const formatted_text& more) { more_text = more; }
    void set_select_filter(const std::vector<basic_text_pattern>& filters) { select_filters = filters; }
    void set_highlighter(MenuHighlighter* h);
    void set_title(MenuEntry* entry);
    void add_entry(MenuEntry* entry);
    int item_count() const { return static_cast<int>(items.size()); }

    std::vector<MenuEntry*> show(bool reuse_selection = false);
    void get_selected(std::vector<MenuEntry*>& out) const;
    std::vector<MenuEntry*> selected_entries() const;

    void update_title();
    bool draw_title_suffix(const std::string& suffix, bool redraw_title = true);
    void deselect_all(bool draw = true);
    void select_index(int index, int qty = -1);
    bool is_hotkey(int index, int key) const;
    bool passes_select_filter(int index) const;
    bool is_visible(int index) const;
    void run_key_loop();

    virtual bool has_flags(int mask) const;
    virtual void draw_selection_count(int count, bool force = false);
    virtual void draw_entry(int index);
    virtual void render_entry(int index, const MenuEntry* entry);
    virtual void render_stock_entry(int index, const MenuEntry* entry);
    virtual void draw_title();
    virtual void write_title_text();
    virtual void draw_menu();
    virtual bool page_down();
    virtual bool line_down();
    virtual bool page_up();
    virtual bool line_up();
    virtual int preprocess_key(int key) { return key; }
    virtual int postprocess_key(int key) { return key; }
    virtual void select_by_key(int key, int count);
    virtual int entry_colour(int index, const MenuEntry* entry) const;
    // False ends the menu.
    virtual bool process_key(int key);

private:
    // The Ctrl-F search; false when it ends the menu.
    bool search_by_pattern();
};

// Hands out entry letters: 'a' to 'z', then 'A' to 'Z', then 'a' again.
class hotkey_letter {
public:
    hotkey_letter() = default;
    explicit hotkey_letter(char start) : letter(start) {}

    hotkey_letter& operator++();
    hotkey_letter operator++(int);
    operator char() const { return letter; }

private:
    char letter = 'a';
};

// The colour of the first menu colour rule of the options that matches prefix + text; -1 when
// none does.
int find_menu_colour(const std::string& text, const std::string& prefix);

// A species as a menu line names it, with two blanks after it; empty for a draconian below
// the experience level that shows its colour.
std::string species_pattern_text(int species, int experience_level);
// The same for the player.
std::string own_species_pattern_text();

// Draws a line from the cursor, cut at the last column of the screen; line feeds start the
// next row again.
void display_within_screen(const formatted_text& line);
