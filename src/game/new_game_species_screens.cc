// The species and class screens of a new character, and the choice that runs them.
#include "game/new_game_species_screens.h"

#include <string>

#include "core/end_program.h"
#include "core/random.h"
#include "core/text_helpers.h"
#include "game/new_game_choices.h"
#include "game/help_screens.h"
#include "game/new_game_screen_text.h"
#include "game/tutorial_choice_screen.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "ui/console/console.h"

namespace {

// Picks the species and class of a new character, from random choice, from option letters or from
// keys typed on two screens that pass control back and forth. The chosen values live in the global
// player record, where the unknown constants mean "not chosen yet", so whichever half is settled
// first narrows the list for the other. Letters in the options are treated as keys already pressed
// and are cleared once accepted or refused, after which the player is asked. The keys used are
// also noted in creation_choices. The loop in choose_species_and_class runs the species screen
// first and returns to it until both halves are set.
constexpr int key_tab = 9;
constexpr int key_backspace = 8;
constexpr int key_escape = 27;

// A random draw that may be refused gives up after this many tries.
constexpr int max_random_draws = 10000;

bool class_chosen() { return you.char_class != CLASS_UNKNOWN; }
bool species_chosen() { return you.species != SPECIES_UNKNOWN; }

// With no class chosen, compatibility is not tested, so a species-first player sees the full
// selectable list.
bool species_listed(int species) {
    return is_species_selectable(species, true) &&
           (!class_chosen() || species_class_allowed(species, you.char_class));
}

// The range is tested first because callers pass the result of letter_to_class unchecked.
bool class_listed(int cls) {
    if (cls < 0 || cls >= NUM_CLASSES || cls == CLASS_QUITTER)
        return false;
    return !species_chosen() || species_class_allowed(you.species, cls);
}

// A remembered '*' is always offered; a remembered letter only while its species fits the class
// already chosen. The same test guards the Enter key itself, so the hint and the key agree.
bool species_enter_hint() {
    const char prev = current_options.prev_race;
    return prev != 0 && (prev == '*' || species_listed(letter_to_species_for_name(prev)));
}

bool class_enter_hint() {
    const char prev = current_options.prev_cls;
    return prev != 0 && (prev == '*' || class_listed(letter_to_class(prev)));
}

// "Enter - ..." and "TAB - ..." as far as they apply, then the line end.
void draw_remembered_hints(bool enter_hint, const std::string& enter_text) {
    // The separator belongs to the second hint and appears only when the first was printed. The
    // line end is printed even when neither applies.
    if (enter_hint)
        console_printf("Enter - %s", enter_text.c_str());
    if (has_previous_character())
        console_printf("%sTAB - %s", enter_hint ? "; " : "", previous_character_text().c_str());
    console_printf("\n");
}

void draw_question() {
    console_set_colour(screen_cyan);
    console_printf("\nWhich one? ");
    console_set_colour(screen_light_grey);
}

// The greeting line: the name when there is one, then what is chosen already.
void draw_welcome(bool chosen, const std::string& what) {
    console_clear();
    if (!chosen) {
        console_set_colour(screen_white);
        console_printf("You must be new here!");
    } else {
        console_set_colour(screen_brown);
        console_printf("Welcome, ");
        console_set_colour(screen_yellow);
        if (you.player_name[0] != '\0')
            console_printf("%s the ", you.player_name);
        console_printf("%s.", what.c_str());
    }
    console_printf("  (Press T to enter a tutorial.)");
    console_printf("\n\n");
    // The colour is left at cyan for the "You can be:" line that the callers print next.
    console_set_colour(screen_cyan);
}

void draw_species_screen() {
    draw_welcome(class_chosen(), class_chosen() ? class_name(you.char_class) : "");
    console_printf("You can be:");
    console_printf("  (Press ? for more information)");
    console_printf("\n\n");
    console_set_colour(screen_light_grey);
    std::string line;
    int on_line = 0;
    for (int species = SPECIES_HUMAN; species < NUM_SPECIES; ++species) {
        if (!species_listed(species))
            continue;
        char entry[64];
        // Letter, dash and padded name fill 30 columns, so two entries make aligned columns. A
        // longer name pushes the second entry right, and the buffer cuts an entry at 63
        // characters.
        std::snprintf(entry, sizeof entry, "%c - %-26s", species_to_letter(species),
                      species_name(species, 1).c_str());
        line += entry;
        if (++on_line == 2) {
            console_printf("%s\n", line.c_str());
            line.clear();
            on_line = 0;
        }
    }
    // An odd number of species leaves one entry waiting in the buffer; without this it would not
    // be shown.
    if (on_line > 0)
        console_printf("%s\n", line.c_str());
    console_set_colour(screen_brown);
    if (class_chosen())
        console_printf("\n* - Random; Bksp - Back to class selection; X - Quit\n");
    else
        console_printf("\nSPACE - Choose class first; * - Random Species; ! - Random Character; X - Quit\n");
    // The Tab hint hangs on this test too: with no remembered species letter the whole hint line
    // is left out.
    if (current_options.prev_race != 0) {
        const bool hint = species_enter_hint();
        draw_remembered_hints(hint, species_letter_name(current_options.prev_race));
    }
    draw_question();
}

void draw_class_screen() {
    draw_welcome(species_chosen(), species_chosen() ? species_name(you.species, you.experience_level) : "");
    console_printf("You can be: (Press ? for more information)\n\n");
    console_set_colour(screen_light_grey);
    int count = 0;
    for (int cls = 0; cls < NUM_CLASSES; ++cls) {
        if (!class_listed(cls))
            continue;
        // An even count starts a row on the left and an odd count continues it at column 31. With
        // five classes the fifth stands alone, and the check after the loop ends its row.
        if (count % 2 == 1)
            console_goto(31, console_cursor_y());
        console_putch(index_to_letter(cls));
        console_printf(" - %s", class_name(cls));
        if (count++ % 2 == 1)
            console_printf("\n");
    }
    if (count % 2 == 1)
        console_printf("\n");
    console_set_colour(screen_brown);
    if (species_chosen())
        console_printf("\n* - Random; Bksp - Back to species selection; X - Quit\n");
    else
        console_printf("\nSPACE - Choose species first; * - Random Class; ! - Random Character; X - Quit\n");
    if (current_options.prev_cls != 0)
        draw_remembered_hints(class_enter_hint(), class_letter_name(current_options.prev_cls));
    draw_question();
}

void make_random_character() {
    current_options.random_pick = true;
    creation_choices.random_character = true;
    pick_random_character();
}

// Tab: a remembered random character, or the remembered letters for the next pass. True
// when the character is now random.
bool take_previous_character() {
    const option_values& o = current_options;
    // Two remembered '*' letters amount to a fully random character, so they take the same path as
    // the remembered random pick.
    if (o.prev_randpick || (o.prev_race == '*' && o.prev_cls == '*')) {
        make_random_character();
        return true;
    }
    use_previous_choices();
    // Both halves are forgotten so that the remembered letters are judged afresh. If the old pair
    // stayed set, class_screen would return at once and keep it.
    you.species = SPECIES_UNKNOWN;
    you.char_class = CLASS_UNKNOWN;
    return false;
}

// A random species the chosen class allows; a draconian gets its colour.
int random_allowed_species() {
    int species = SPECIES_UNKNOWN;
    for (int tries = 0; tries < max_random_draws; ++tries) {
        species = letter_to_species(species_to_letter(random_selectable_species()));
        if (is_species_selectable(species, false) &&
            (!class_chosen() || species_class_allowed(species, you.char_class)))
            return species;
    }
    return species;
}

int random_allowed_class() {
    int pick = CLASS_UNKNOWN;
    int count = 0;
    // Picks evenly in one pass without counting first: the nth listed class replaces the pick with
    // chance 1 in n. With three classes the first survives with 1/2 times 2/3, which is 1/3, like
    // the others. If none is listed, CLASS_UNKNOWN comes back.
    for (int cls = 0; cls < NUM_CLASSES; ++cls)
        if (class_listed(cls) && one_chance_in(++count))
            pick = cls;
    return pick;
}

}  // namespace

bool species_screen() {
    option_values& o = current_options;
    // A class letter from the options is applied before the species is asked, so the list is
    // already limited to species that fit it. The letter is not cleared here; class_screen
    // consumes it if it still has to ask.
    if (o.cls != 0) {
        you.char_class = letter_to_class(o.cls);
        creation_choices.class_key = o.cls;
    }
    bool draw = true;
    for (;;) {
        if (draw && o.race == 0)
            draw_species_screen();
        draw = false;
        const bool from_option = o.race != 0;
        int key = from_option ? static_cast<unsigned char>(o.race) : read_raw_screen_key();
        if (key == '?') {
            list_commands('1');
            draw = true;
            continue;
        }
        // Enter becomes the remembered letter and then runs through the same checks as a typed
        // key, including '*'.
        if ((key == 13 || key == 10) && species_enter_hint())
            key = static_cast<unsigned char>(o.prev_race);
        // The result is inverted: a random character is complete and ends the choice, while
        // remembered letters still need the class screen.
        if (key == key_tab && has_previous_character())
            return !take_previous_character();
        // Leaving without a species returns true to reach the class screen. That screen then
        // returns false after a class is picked, which leads back here.
        if (key == key_backspace || key == ' ') {
            you.species = SPECIES_UNKNOWN;
            o.race = 0;
            return true;
        }
        if (key == '!') {
            make_random_character();
            return false;
        }
        if (key == 'T') {
            const tutorial_choice choice = choose_tutorial();
            if (choice == tutorial_choice::chosen)
                return false;
            if (choice == tutorial_choice::back_to_classes)
                return true;
            draw = true;
            continue;
        }
        // Both the drawn and the typed species go through the two refusals below.
        const int species = key == '*' ? random_allowed_species() : letter_to_species(key);
        if (!is_species_selectable(species, false)) {
            if (key == 'X')
                say_goodbye();
            // A refused option letter must be cleared, or the loop would read the same letter
            // forever. Drawing is requested because the screen was held back while the letter was
            // set.
            if (from_option) {
                o.race = 0;
                draw = true;
            }
            continue;
        }
        if (class_chosen() && !species_class_allowed(species, you.char_class)) {
            if (from_option) {
                o.race = 0;
                draw = true;
            }
            continue;
        }
        // Cleared so that a later return to this screen asks the player instead of repeating the
        // option.
        o.race = 0;
        you.species = species;
        // Stores the key, not the species: a random pick is noted as '*', and Enter as the
        // remembered letter it was replaced with.
        creation_choices.species_key = static_cast<char>(key);
        return true;
    }
}

bool class_screen() {
    // Reached with both set when the class came first or from the options. Returning before the
    // reset below keeps the class key noted earlier.
    if (species_chosen() && class_chosen())
        return true;
    option_values& o = current_options;
    creation_choices.class_key = 0;
    bool draw = true;
    for (;;) {
        if (draw && o.cls == 0)
            draw_class_screen();
        draw = false;
        const bool from_option = o.cls != 0;
        int key = from_option ? static_cast<unsigned char>(o.cls) : read_raw_screen_key();
        if (key == '?') {
            list_commands('2');
            draw = true;
            continue;
        }
        if ((key == 13 || key == 10) && class_enter_hint())
            key = static_cast<unsigned char>(o.prev_cls);
        if (key == key_tab && has_previous_character())
            return take_previous_character();
        // Class letters are looked up before the command keys, so the commands below apply only to
        // keys that name no class.
        int cls = letter_to_class(key);
        if (cls == CLASS_UNKNOWN) {
            if (key == '*') {
                cls = random_allowed_class();
                creation_choices.class_key = '*';
            } else if (key == '!') {
                make_random_character();
                return true;
            } else if (key == 'T') {
                const tutorial_choice choice = choose_tutorial();
                if (choice == tutorial_choice::back_to_species)
                    return false;
                draw = true;
                if (choice == tutorial_choice::chosen)
                    return true;
                continue;
            } else if ((key == ' ' && !species_chosen()) || key == 'x' || key == key_escape ||
                       key == key_backspace) {
                you.char_class = CLASS_UNKNOWN;
                return false;
            } else if (key == 'X') {
                say_goodbye();
            } else {
                if (from_option) {
                    o.cls = 0;
                    draw = true;
                }
                continue;
            }
        }
        if (!class_listed(cls)) {
            if (from_option) {
                o.cls = 0;
                draw = true;
            }
            continue;
        }
        o.cls = 0;
        you.char_class = cls;
        if (creation_choices.class_key != '*')
            creation_choices.class_key = static_cast<char>(key);
        // False when the class was picked first, which sends the loop to the species screen with
        // the class now limiting it.
        return species_chosen();
    }
}

void choose_species_and_class() {
    option_values& o = current_options;
    if (o.random_pick) {
        pick_random_character();
        creation_choices.random_character = true;
        return;
    }
    // Only a pair of known letters that clash is fatal. Unknown letters pass this test and are
    // left to the screens.
    if (o.race != 0 && o.cls != 0) {
        const int species = letter_to_species(static_cast<unsigned char>(o.race));
        const int cls = letter_to_class(static_cast<unsigned char>(o.cls));
        if (species != SPECIES_UNKNOWN && cls != CLASS_UNKNOWN && !species_class_allowed(species, cls))
            end_program(1, false, "Incompatible race and class specified in options file.");
    }
    // The body is empty because the condition does the work: a false species_screen ends the
    // choice without showing the class screen, and a false class_screen starts another round.
    while (species_screen() && !class_screen()) {
    }
}
