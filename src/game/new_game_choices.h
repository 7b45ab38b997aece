// What a new character may be: species and class letters, which species take which class,
// random picks, and the choices remembered from the last character.
#pragma once

#include <string>

// What the player chose during this creation, written back as the remembered choices.
struct creation_choices_record {
    // The key given on the species or class screen; '*' for a random pick, 0 none.
    char species_key = 0;
    char class_key = 0;
    bool random_character = false;
    // The god or power chosen, or the random code (100, 3, 100).
    int priest = 0;
    int death_knight = 0;
    int chaos_knight = 0;
    // A weapon kind, 1000 none, 1001 random.
    int weapon = 1000;
    // 1 to 3, 4 random, 0 none.
    int book = 0;
};

extern creation_choices_record creation_choices;
void reset_creation_choices();

// 16 to 24, drawing once.
int random_draconian_colour();
// 'p' for every draconian; 'a' onward for the rest.
char species_to_letter(int species);
// 100 for a character that is no letter or names no species; 'p' draws a draconian colour.
int letter_to_species(int c);
// The same, without drawing: 'p' gives the red draconian. For names only.
int letter_to_species_for_name(int c);
// 100 for a letter that names no class offered ('x' is the quitter, never offered).
int letter_to_class(int c);

// Never 0, 39, 100 or 36 to 38 (no usable data); strict also refuses the draconian colours
// after the first, the screens listing each species once.
bool is_species_selectable(int species, bool strict);
bool species_class_allowed(int species, int cls);
// random2(39) until strictly selectable.
int random_selectable_species();
// Every allowed pair equally likely; species and class stay 100 when there is none.
void pick_random_character();

// The species or class name of a remembered letter; "Random" for a letter without one.
std::string species_letter_name(char letter);
std::string class_letter_name(char letter);
bool has_previous_character();
std::string previous_character_text();
// The remembered race, class, weapon, book, priest, death knight and chaos knight into the
// options.
void use_previous_choices();
