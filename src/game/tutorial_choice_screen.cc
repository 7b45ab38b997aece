// The screen on which a tutorial character is chosen.
#include "game/tutorial_choice_screen.h"

#include "core/end_program.h"
#include "core/random.h"
#include "describe/tutorial_characters.h"
#include "game/new_game_screen_text.h"
#include "names/species.h"
#include "options/option_values.h"
#include "ui/console/console.h"
#include "ui/formatted_text.h"
#include "world/player.h"

namespace {

constexpr int key_backspace = 8;
constexpr int key_delete = 127;

void print_tutorial_choice(int kind) {
    // The letter is 'a' plus the kind, and choose_tutorial relies on this to turn a key back into
    // a kind.
    console_printf("%c - %s %s %s\n", 'a' + kind, species_name(tutorial_species(kind), 1).c_str(),
                   class_name(tutorial_class(kind)), tutorial_description(kind));
}

void draw_choice_screen() {
    console_clear();
    console_goto(1, 1);
    formatted_text::from_markup("<white>You must be new here indeed!</white>\n\n<cyan>You can be:</cyan>\n\n")
        .display();
    console_set_colour(screen_light_grey);
    for (int kind = 0; kind < num_tutorial_kinds; ++kind)
        print_tutorial_choice(kind);
    formatted_text::from_markup(
        "\n<brown>SPACE - Back to class selection; Bksp - Back to race selection; X - Quit\n"
        "* - Random tutorial</brown>\n")
        .display();
}

tutorial_choice go_back(bool to_species) {
    // Both the player and the options hold the picks, so both are cleared; otherwise the earlier
    // species or class could carry over into the new selection.
    you.species = SPECIES_UNKNOWN;
    you.char_class = CLASS_UNKNOWN;
    current_options.race = 0;
    current_options.cls = 0;
    return to_species ? tutorial_choice::back_to_species : tutorial_choice::back_to_classes;
}

}  // namespace

tutorial_choice choose_tutorial() {
    draw_choice_screen();
    // A key with no meaning here is simply read past, without drawing the screen again.
    for (;;) {
        int key = read_raw_screen_key();
        // The random pick becomes a letter, so it starts through the same branch as a typed one: a
        // roll of 2 acts as 'c'.
        if (key == '*')
            key = 'a' + random2(num_tutorial_kinds);
        if (key >= 'a' && key < 'a' + num_tutorial_kinds) {
            start_tutorial(key - 'a');
            return tutorial_choice::chosen;
        }
        // Terminals send either 8 or 127 for Backspace, so both lead to the species; the space bar
        // leads to the classes.
        if (key == key_backspace || key == key_delete || key == ' ')
            return go_back(key != ' ');
        if (key == 'X')
            end_program(0, false, "\nGoodbye!");
    }
}
