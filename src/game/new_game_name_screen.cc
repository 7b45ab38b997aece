// The greeting of a new game and the screen that asks for the character's name.
#include "game/new_game_name_screen.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

#include "core/end_program.h"
#include "core/file_name_text.h"
#include "ui/formatted_text.h"
#include "game/new_game_screen_text.h"
#include "game/startup_results.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "save/game/saved_characters.h"
#include "ui/console/console.h"
#include "ui/line_input.h"
#include "ui/menu.h"
#include "ui/slider_menu.h"

namespace {

// One place of the player's name buffer is kept for the closing zero.
constexpr std::size_t max_name_length = PLAYER_NAME_SIZE - 1;
constexpr int key_tab = 9;
constexpr int key_escape = 27;

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 127 can have.
std::string lower_case(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Markup shows '<' only when doubled.
std::string escape_markup(const std::string& text) {
    // The text "a<b" becomes "a<<b".
    std::string escaped;
    for (char c : text) {
        escaped += c;
        if (c == '<')
            escaped += '<';
    }
    return escaped;
}

bool name_character_allowed(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '.' || c == '_';
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const std::string::size_type first = text.find_first_not_of(blanks);
    // For a text of blanks alone the substr below would start at npos and throw, so it ends here
    // as an empty name.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Down, Page Down and Tab leave the line for the list of saved characters.
int end_on_menu_keys(int& key) {
    return key == menu_key_down || key == menu_key_page_down || key == key_tab ? -1 : 1;
}

// The saved characters as a menu below the prompt.
class saved_character_menu {
public:
    // Each entry points at its summary inside the characters member, not at the moved-from
    // argument. The vector must therefore not grow or shrink afterwards, and a copy of this object
    // would have entries pointing into the old one.
    explicit saved_character_menu(std::vector<character_summary> found)
        : characters(std::move(found)), menu(MENU_SINGLE_SELECT | MENU_NO_WRAP) {
        auto* title = new MenuEntry("Or choose an existing character:", MEL_TITLE);
        title->colour = screen_light_cyan;
        menu.set_title(title);
        for (character_summary& summary : characters) {
            std::string text = " " + character_summary_text(summary);
            // Rows are cut one short of the console's width, 79 characters on 80 columns. The max
            // with 0 keeps a negative width from turning into a huge size.
            text = text.substr(0, static_cast<std::size_t>(std::max(0, console_columns() - 1)));
            auto* entry = new MenuEntry(text, MEL_ITEM);
            entry->data = &summary;
            menu.add_entry(entry);
        }
    }

    bool empty() const { return characters.empty(); }

    // Drawn from the row down to the last row; the cursor stays where it was.
    void draw(int top_row) {
        // The prompt is printed before the menu is drawn, so the cursor has to return to it for
        // the typing that follows.
        const int x = console_cursor_x();
        const int y = console_cursor_y();
        menu.set_limits(top_row, console_rows());
        menu.drop_highlight();
        console_goto(x, y);
    }

    // The chosen character's name; empty when none was chosen.
    std::string choose() {
        const std::vector<MenuEntry*> chosen = menu.show();
        // An entry without data counts as no choice, which sends name_screen back to its prompt.
        if (chosen.empty() || !chosen[0]->data)
            return "";
        return static_cast<const character_summary*>(chosen[0]->data)->name;
    }

private:
    std::vector<character_summary> characters;
    slider_menu menu;
};

void show_tutorial_hint() {
    console_goto(1, 12);
    formatted_text::from_markup(
        "  If you've never been here before, you might want to try out\n"
        "  the Dungeon Quarn tutorial. To do this, press <white>T</white> on the next\n"
        "  screen.")
        .display();
}

// Starts at a fixed row, so a repeated prompt overwrites the previous one.
void show_name_prompt(int row, bool blank_ok) {
    console_goto(1, row);
    console_set_colour(screen_cyan);
    if (blank_ok) {
        const option_values& o = current_options;
        // These are the conditions under which check_player_name fills in the remembered name.
        // Change both together, or the hint will promise something Enter does not do.
        if (!o.prev_name.empty() && o.remember_name)
            console_printf("\nPress <Enter> for \"%s\", or . to be prompted later.\n", o.prev_name.c_str());
        else
            console_printf("\nPress <Enter> to answer this after race and class are chosen.\n");
    }
    console_printf("\nWhat is your name today? ");
}

// The line the player typed, stripped at both ends; the key that ended it in key.
std::string read_player_name(bool with_menu, int& key) {
    const int x = console_cursor_x();
    const int y = console_cursor_y();
    // After a refusal the previous answer is still on this line, so it is blanked up to column 80
    // or the console's edge before the cursor goes back.
    for (int col = x; col <= 80 && col <= console_columns(); ++col)
        console_putch(' ');
    console_goto(x, y);
    char buffer[PLAYER_NAME_SIZE] = {};
    key = read_line_with_history(buffer, sizeof buffer, 80, nullptr, with_menu ? end_on_menu_keys : nullptr);
    // Escape ends the program here; it does not step back to an earlier screen.
    if (key == key_escape)
        end_program(0, false);
    return trimmed(buffer);
}

// A refusal goes on the line below the answer, blanked to the edge first so that nothing
// of a longer refusal written there before is left.
void show_refusal(const char* text) {
    console_put_char('\n');
    console_clear_to_eol();
    console_goto(1, console_cursor_y());
    console_printf("%s\n", text);
}

}  // namespace

void show_welcome_banner() {
    std::string text = "<yellow>Hello, welcome to " + std::string(console_game_title) + "!</yellow>\n";
    text += "<brown>Please consult quarn_manual.txt for instructions and legal details.</brown>\n";
    // options_file_error also holds the text for a successful reading, so the words "not found" in
    // it decide between the two messages.
    const bool not_found = options_file_error.find("not found") != std::string::npos;
    text += not_found ? "<lightred>Init file " : "<lightgrey>Init file read: ";
    // The text goes through the markup reader, where a single '<' in it would be taken for the
    // start of a tag.
    text += escape_markup(options_file_error) + "\n";
    formatted_text::from_markup(text).display();
    console_set_colour(screen_light_grey);
}

bool name_is_valid_filename(const std::string& name, bool verbose) {
    const std::string lower = lower_case(name);
    // Windows reserves these device names in any mix of case. The first three must match whole, so
    // "Connor" passes, while anything beginning with "lpt" is refused.
    if (lower == "con" || lower == "nul" || lower == "prn" || lower.rfind("lpt", 0) == 0) {
        if (verbose)
            show_refusal("Sorry, that name gives your OS a headache.");
        return false;
    }
    // An empty name passes this loop; check_player_name is where emptiness is judged.
    for (char c : name) {
        if (!name_character_allowed(c)) {
            if (verbose)
                show_refusal("Alpha-numerics, spaces, dashes, periods and underscores only, please.");
            return false;
        }
    }
    return true;
}

bool name_is_valid_filename(bool verbose) { return name_is_valid_filename(you.player_name, verbose); }

bool check_player_name(std::string& name, bool blank_ok, bool verbose) {
    const option_values& o = current_options;
    // This comes before "." is cleared, so that a typed "." stays empty and means being asked
    // later, even when a name is remembered. The remembered name is cut to what the player's
    // buffer holds.
    if (name.empty() && blank_ok && o.remember_name && !o.prev_name.empty())
        name = o.prev_name.substr(0, max_name_length);
    if (name == "." || name == "*" || name == "?")
        name.clear();
    if (name.empty() && blank_ok)
        return true;
    // A name of only blanks and periods would leave the save file without a name.
    if (name.empty() || lower_case(name) == "bones" ||
        (name_is_valid_filename(name, false) && strip_unsafe_filename_chars(name).empty())) {
        if (verbose)
            show_refusal("That's a silly name!");
        return false;
    }
    // A name with forbidden characters passes by the "silly name" test, which asks for a valid one
    // first, and so gets the fitting message here.
    return name_is_valid_filename(name, verbose);
}

void name_screen(bool blank_ok) {
    std::string name = you.player_name;
    bool ask = name.empty();
    // A name that came in from outside is tested silently on a copy, and a bad one leads to the
    // question, not to a message. With blank_ok false a name already present is taken as it is.
    if (blank_ok && !ask && !check_player_name(name, false, false))
        ask = true;
    if (!ask)
        return;
    const int row = console_cursor_y();
    // Saved characters are looked up only while the name may be left open. Once species and class
    // are chosen, the list stays empty and is not drawn.
    saved_character_menu saved(blank_ok ? find_saved_characters() : std::vector<character_summary>());
    if (blank_ok && saved.empty())
        show_tutorial_hint();
    for (;;) {
        show_name_prompt(row, blank_ok);
        if (!saved.empty())
            saved.draw(console_cursor_y() + 3);
        console_set_colour(screen_light_grey);
        int key = 0;
        name = read_player_name(!saved.empty(), key);
        // These keys leave the line for the list, and whatever was typed on the line is replaced
        // by the choice made there.
        if (key == menu_key_down || key == menu_key_page_down || key == key_tab) {
            name = saved.choose();
            if (name.empty())
                continue;
        }
        // A name chosen from the list goes through the same check as a typed one. The check may
        // change it: an empty answer can come back as the remembered name.
        if (check_player_name(name, blank_ok, true))
            break;
    }
    you.set_name_text(name);
}

std::string character_summary_text(const character_summary& summary) {
    return summary.name + ", a level " + std::to_string(summary.experience_level) + " " +
           species_name(summary.species, summary.experience_level) + " " + summary.class_name;
}
