// The screens on which some classes choose a weapon, a god, a source of power or a book.
#include "game/new_game_kit_screens.h"

#include <string>
#include <vector>

#include "combat/stat_weighting.h"
#include "core/random.h"
#include "game/new_game_choices.h"
#include "game/new_game_screen_text.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "names/god_names.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"

namespace {

constexpr int key_backspace = 8;
// no_weapon and random_weapon share the option fields with real weapon kinds, so they have to
// differ from each WPN_ value. Neither fits the unsigned char of an item's kind, so random_weapon
// must be turned into a real weapon before it is written to the pack.
constexpr int no_weapon = 1000;
constexpr int random_weapon = 1001;
// Books are numbered from 1 and a screen offers at most 3, so 4 is free to mean random and 0 to
// mean none. A screen with four books would clash with it.
constexpr int random_book = 4;
constexpr int random_god = 100;
constexpr int random_power = 3;
// A weapon with a lower stat bonus is marked "not ideal"; a random pick wants one above -2.
constexpr int worst_fine_bonus = -3;
// The limit ends the search for a character whose stats suit none of the offered weapons.
constexpr int random_weapon_draws = 50;

// Carriage return and line feed both count, since a terminal may send either one for Enter.
bool is_enter(int key) { return key == 13 || key == 10; }
bool goes_back(int key) { return key == key_backspace || key == ' '; }

void draw_choice_keys() {
    console_set_colour(screen_brown);
    console_printf("\n* - Random choice; Bksp - Back to species and class selection; X - Quit\n");
}

// Reads keys until one is accepted: the letters 'a' onward up to count, '*', and Enter when
// enter_key is not 0 (then it stands for enter_key). 0 means go back.
int read_choice_key(int count, int enter_key, const char* prompt) {
    // The prompt is inside the loop, so a rejected key prints it again. Screens that pass no
    // prompt stay as they are until an accepted key comes.
    for (;;) {
        if (prompt) {
            console_set_colour(screen_cyan);
            console_printf("%s", prompt);
            console_set_colour(screen_light_grey);
        }
        int key = read_key_skip_prefix();
        // Enter is swapped before the tests below, so it takes the same path as the key it stands
        // for. With enter_key 0 it matches none of them and is read past.
        if (is_enter(key) && enter_key != 0)
            key = enter_key;
        // 0 can mark going back because the accepted keys are '*' and letters, none of which is 0.
        if (goes_back(key))
            return 0;
        if (key == 'X')
            say_goodbye();
        // A count of 3 accepts 'a', 'b' and 'c'. Callers rely on this range when they turn the
        // letter into an index.
        if (key == '*' || (key >= 'a' && key < 'a' + count))
            return key;
    }
}

// The position in this list decides the letter on the screen. The trident is added last, so 'a' to
// 'd' mean the same weapons for everyone and the trident is 'e' where it is offered.
std::vector<int> offered_weapons() {
    std::vector<int> weapons = {WPN_SHORT_SWORD, WPN_MACE, WPN_HAND_AXE, WPN_SPEAR};
    if (you.char_class == CLASS_GLADIATOR || you.species == SPECIES_MERFOLK)
        weapons.push_back(WPN_TRIDENT);
    return weapons;
}

// The index doubles as the distance from 'a' of the weapon's letter. Callers must deal with -1
// before using it so.
int offered_index(const std::vector<int>& list, int kind) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == kind)
            return static_cast<int>(i);
    return -1;
}

// Gives the chosen kind, random_weapon for '*', or -1 when the player goes back. It leaves the
// pack and the recorded choices to weapon_screen.
int weapon_from_screen(const std::vector<int>& weapons) {
    option_values& o = current_options;
    console_clear();
    console_set_colour(screen_cyan);
    console_printf("\n You have a choice of weapons:\n");
    console_set_colour(screen_light_grey);
    for (std::size_t i = 0; i < weapons.size(); ++i)
        console_printf("%c - %s%s\n", static_cast<char>('a' + i), weapon_name_of_kind(weapons[i]).c_str(),
                       effective_stat_bonus(weapons[i]) < worst_fine_bonus ? " (not ideal)" : "");
    // A remembered weapon that this character is not offered is forgotten, such as a trident left
    // over from a gladiator. Otherwise the index below would be -1 and Enter would stand for the
    // character before 'a'.
    if (o.prev_weapon != random_weapon && offered_index(weapons, o.prev_weapon) < 0)
        o.prev_weapon = no_weapon;
    draw_choice_keys();
    int enter_key = 0;
    if (o.prev_weapon != no_weapon) {
        const bool random = o.prev_weapon == random_weapon;
        console_printf("; Enter - %s", random ? "Random" : weapon_name_of_kind(o.prev_weapon).c_str());
        // A remembered hand axe has index 2, so Enter stands for 'c'. A remembered random choice
        // becomes '*' and is drawn afresh.
        enter_key = random ? '*' : 'a' + offered_index(weapons, o.prev_weapon);
    }
    console_printf("\n");
    const int key = read_choice_key(static_cast<int>(weapons.size()), enter_key, "\nWhich weapon? ");
    // These two keys must leave here, because below the key is used as an index counted from 'a'
    // and '*' would give a negative one.
    if (key == 0 || key == '*')
        return key == 0 ? -1 : random_weapon;
    const int kind = weapons[key - 'a'];
    // This is the same limit as for the "not ideal" mark: a bonus of -3 still earns the praise and
    // the pause, -4 does not.
    if (effective_stat_bonus(kind) >= worst_fine_bonus) {
        console_printf("\nA fine choice. \n");
        console_delay(1000);
    }
    return kind;
}

// Draws until a weapon has a bonus above -2; if none turns up in the allowed draws, the last one
// drawn stands. This is stricter than the mark on the screen: a bonus of -3 is not marked there,
// yet is drawn again here. The list must not be empty.
int random_offered_weapon(const std::vector<int>& weapons) {
    int kind = weapons[0];
    for (int draw = 0; draw < random_weapon_draws; ++draw) {
        kind = weapons[random2(static_cast<int>(weapons.size()))];
        if (effective_stat_bonus(kind) > -2)
            break;
    }
    return kind;
}

// "Enter - " and the remembered choice, under a god or power screen.
void draw_remembered(const char* text) {
    console_set_colour(screen_brown);
    console_printf("\nEnter - %s\n", text);
    console_set_colour(screen_light_grey);
}

// The second coin is thrown for hill orcs alone and overrides the first. With even coins an orc
// gets Beogh half of the time and Zin or Yredelemnul a quarter each; others get one of those two
// evenly.
int random_priest_god() {
    int god = coinflip() ? GOD_YREDELEMNUL : GOD_ZIN;
    if (you.species == SPECIES_HILL_ORC && coinflip())
        god = GOD_BEOGH;
    return god;
}

int random_death_knight_power() { return coinflip() ? 1 : 2; }
int random_chaos_god() { return coinflip() ? GOD_XOM : GOD_MAKHLEB; }

// Books count from 1 here, as in the options, and case 4 has to stay equal to random_book.
const char* book_choice_text(int book) {
    switch (book) {
    case 1: return "Fire";
    case 2: return "Cold";
    case 3: return "Summoning";
    case 4: return "Random";
    default: return "Buggy Book";
    }
}

}  // namespace

// A weapon named in the options comes first, then a random pick, and the screen is shown when
// neither applies. Just the kind of slot 0 is written, so the rest of that item has to be set up
// elsewhere.
bool weapon_screen() {
    option_values& o = current_options;
    const std::vector<int> weapons = offered_weapons();
    item_record& weapon = you.inventory[0];
    // A trident from the options counts only for a character who is offered one; for others the
    // code goes on as if no weapon had been named.
    if (o.weapon != no_weapon && o.weapon != random_weapon &&
        (o.weapon != WPN_TRIDENT || offered_index(weapons, WPN_TRIDENT) >= 0)) {
        weapon.kind = static_cast<unsigned char>(o.weapon);
        creation_choices.weapon = o.weapon;
        return true;
    }
    int kind = random_weapon;
    if (!o.random_pick && o.weapon != random_weapon)
        kind = weapon_from_screen(weapons);
    // Going back leaves slot 0 and creation_choices untouched.
    if (kind < 0)
        return false;
    const bool random = kind == random_weapon;
    if (random) {
        o.weapon = random_weapon;
        kind = random_offered_weapon(weapons);
    }
    weapon.kind = static_cast<unsigned char>(kind);
    // Records that the pick was random and not which weapon came out, so that the next game offers
    // "Random" under Enter. The god, power and book screens do the same.
    creation_choices.weapon = random ? random_weapon : kind;
    return true;
}

// Mummies and demonspawn get their god without a question, and creation_choices.priest is left
// alone for them. For the others the order is option, random pick, screen.
bool priest_god_screen() {
    option_values& o = current_options;
    if (you.species == SPECIES_MUMMY || you.species == SPECIES_DEMONSPAWN) {
        you.religion = GOD_YREDELEMNUL;
        return true;
    }
    const bool orc = you.species == SPECIES_HILL_ORC;
    // This has to come before the test of the option below, or a priest of another species would
    // be given Beogh.
    if (!orc && o.priest == GOD_BEOGH)
        o.priest = GOD_NONE;
    if (o.priest == GOD_ZIN || o.priest == GOD_YREDELEMNUL || o.priest == GOD_BEOGH) {
        you.religion = o.priest;
        creation_choices.priest = o.priest;
        return true;
    }
    if (o.random_pick || o.priest == random_god) {
        you.religion = random_priest_god();
        creation_choices.priest = random_god;
        return true;
    }
    console_clear();
    console_set_colour(screen_cyan);
    console_printf("\n Which god do you wish to serve?\n");
    console_set_colour(screen_light_grey);
    console_printf("a - Zin (for traditional priests)\n");
    console_printf("b - Yredelemnul (for priests of death)\n");
    if (orc)
        console_printf("c - Beogh (priest of Orcs)\n");
    draw_choice_keys();
    // Without this, Enter would stand for 'c', which read_choice_key refuses when two gods are
    // offered.
    if (!orc && o.prev_pr == GOD_BEOGH)
        o.prev_pr = GOD_NONE;
    int enter_key = 0;
    // A remembered value that matches no case leaves enter_key at 0, so Enter does nothing and no
    // line is drawn for it.
    switch (o.prev_pr) {
    case GOD_ZIN: enter_key = 'a'; draw_remembered("Zin"); break;
    case GOD_YREDELEMNUL: enter_key = 'b'; draw_remembered("Yredelemnul"); break;
    case GOD_BEOGH: enter_key = 'c'; draw_remembered("Beogh"); break;
    case random_god: enter_key = '*'; draw_remembered("Random"); break;
    default: break;
    }
    const int key = read_choice_key(orc ? 3 : 2, enter_key, nullptr);
    if (key == 0)
        return false;
    if (key == '*') {
        you.religion = random_priest_god();
        creation_choices.priest = random_god;
        return true;
    }
    // 'c' gets through only with a count of 3, so the last branch is reached by hill orcs alone.
    you.religion = key == 'a' ? GOD_ZIN : key == 'b' ? GOD_YREDELEMNUL : GOD_BEOGH;
    creation_choices.priest = you.religion;
    return true;
}

// Unlike the god screens, this one reports the power and does not touch you.religion, so the
// caller must act on a result of 2. A demigod gets 1 without a question, and nothing is recorded
// for it.
int death_knight_screen() {
    option_values& o = current_options;
    if (you.species == SPECIES_DEMIGOD)
        return 1;
    if (o.death_knight == 1 || o.death_knight == 2) {
        creation_choices.death_knight = o.death_knight;
        return o.death_knight;
    }
    // The record keeps random_power while the caller receives the 1 or 2 that was drawn, so
    // random_power itself is never returned.
    if (o.random_pick || o.death_knight == random_power) {
        creation_choices.death_knight = random_power;
        return random_death_knight_power();
    }
    console_clear();
    console_set_colour(screen_cyan);
    console_printf("\n From where do you draw your power?\n");
    console_set_colour(screen_light_grey);
    console_printf("a - Necromantic magic\n");
    console_printf("b - the god Yredelemnul\n");
    draw_choice_keys();
    int enter_key = 0;
    switch (o.prev_dk) {
    case 1: enter_key = 'a'; draw_remembered("Necromancy"); break;
    case 2: enter_key = 'b'; draw_remembered("Yredelemnul"); break;
    case random_power: enter_key = '*'; draw_remembered("Random"); break;
    default: break;
    }
    const int key = read_choice_key(2, enter_key, nullptr);
    if (key == 0)
        return 0;
    if (key == '*') {
        creation_choices.death_knight = random_power;
        return random_death_knight_power();
    }
    if (key == 'a')
        console_printf("\nVery well.");
    creation_choices.death_knight = key == 'a' ? 1 : 2;
    return creation_choices.death_knight;
}

// Follows the same order as the priest's screen, but without any test of species: both gods are
// open to whoever reaches it.
bool chaos_god_screen() {
    option_values& o = current_options;
    if (o.chaos_knight == GOD_XOM || o.chaos_knight == GOD_MAKHLEB) {
        you.religion = o.chaos_knight;
        creation_choices.chaos_knight = o.chaos_knight;
        return true;
    }
    if (o.random_pick || o.chaos_knight == random_god) {
        you.religion = random_chaos_god();
        creation_choices.chaos_knight = random_god;
        return true;
    }
    console_clear();
    console_set_colour(screen_cyan);
    console_printf("\n Which god of chaos do you wish to serve?\n");
    console_set_colour(screen_light_grey);
    console_printf("a - Xom of Chaos\n");
    console_printf("b - Makhleb the Destroyer\n");
    draw_choice_keys();
    int enter_key = 0;
    switch (o.prev_ck) {
    case GOD_XOM: enter_key = 'a'; draw_remembered("Xom"); break;
    case GOD_MAKHLEB: enter_key = 'b'; draw_remembered("Makhleb"); break;
    case random_god: enter_key = '*'; draw_remembered("Random"); break;
    default: console_set_colour(screen_light_grey); break;
    }
    const int key = read_choice_key(2, enter_key, nullptr);
    if (key == 0)
        return false;
    if (key == '*') {
        you.religion = random_chaos_god();
        creation_choices.chaos_knight = random_god;
        return true;
    }
    you.religion = key == 'a' ? GOD_XOM : GOD_MAKHLEB;
    creation_choices.chaos_knight = you.religion;
    return true;
}

bool book_screen(item_record& book, int first_kind, int count) {
    option_values& o = current_options;
    console_clear();
    // These fields are set before the list is drawn because each shown title is made from a copy
    // of this record. They stay set when the player goes back; the kind is what is written last.
    book.item_class = ICLASS_BOOK;
    book.quantity = 1;
    book.plus = 0;
    book.special = 1;
    // The option counts from 1: with book 2 the kind becomes first_kind + 1. random_book is
    // greater than any count used here, so it does not pass as a book.
    if (o.book >= 1 && o.book <= count) {
        book.kind = static_cast<unsigned char>(first_kind + o.book - 1);
        creation_choices.book = o.book;
        return true;
    }
    // With two books offered, a remembered third one is dropped, while the remembered random
    // choice, 4, survives although it too is above the count.
    if (o.prev_book > count && o.prev_book != random_book)
        o.prev_book = 0;
    // Starting from '*' lets a random pick skip the screen and still reach the code below with a
    // valid key.
    int key = '*';
    if (!o.random_pick) {
        console_set_colour(screen_cyan);
        console_printf("\n You have a choice of books:\n");
        console_set_colour(screen_light_grey);
        for (int i = 0; i < count; ++i) {
            item_record shown = book;
            shown.kind = static_cast<unsigned char>(first_kind + i);
            console_printf("%c - %s\n", 'a' + i, item_display_name(shown, DESC_PLAIN).c_str());
        }
        draw_choice_keys();
        int enter_key = 0;
        if (o.prev_book != 0) {
            console_printf("; Enter - %s", book_choice_text(o.prev_book));
            enter_key = o.prev_book == random_book ? '*' : 'a' + o.prev_book - 1;
        }
        console_printf("\n");
        key = read_choice_key(count, enter_key, "\nWhich book? ");
        if (key == 0)
            return false;
    }
    const bool random = o.random_pick || key == '*';
    creation_choices.book = random || o.book == random_book ? random_book : key - 'a' + 1;
    // The recorded choice counts from 1 but this offset from 0: 'b' is recorded as 2 and gives
    // first_kind + 1.
    const int chosen = random ? random2(count) : key - 'a';
    book.kind = static_cast<unsigned char>(first_kind + chosen);
    return true;
}
