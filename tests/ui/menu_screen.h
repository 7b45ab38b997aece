// A headless console of a chosen size for the menu tests: scripted keys in, screen rows out.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../support/headless_console.h"
#include "options/option_values.h"

// Create it before a test changes current_options or builds a Menu: the constructor turns easy
// exit off and clears the colour rules, and the destructor puts the earlier options back.
class menu_screen : public headless_console {
public:
    explicit menu_screen(int columns = 80, int rows = 24)
        : headless_console(columns, rows, headless_console::library) {
        saved_options = current_options;
        current_options.easy_exit_menu = false;
        current_options.menu_colour_mappings.clear();
    }
    ~menu_screen() { current_options = saved_options; }
    // A copy would restore the saved options a second time when it is destroyed.
    menu_screen(const menu_screen&) = delete;
    menu_screen& operator=(const menu_screen&) = delete;

    void type(const std::string& keys) { host.push_text(keys); }
    void key(int virtual_key) { host.push_key(virtual_key); }
    void ctrl_f() { host.push_char(6); }
    void enter() { host.push_char('\r'); }
    void escape() { host.push_char(27); }

    // Screen row (1-based) without its trailing blanks.
    std::string row(int y) const {
        std::string text = host.row_text(y - 1);
        const std::size_t end = text.find_last_not_of(' ');
        // A row of blanks has no last non-blank position, so it comes back as an empty string.
        return end == std::string::npos ? std::string() : text.substr(0, end + 1);
    }
    // Tests count columns and rows from 1, the host's cells from 0.
    int attribute(int x, int y) const { return host.cell(x - 1, y - 1).attribute; }

private:
    option_values saved_options;
};
