// The gods: their numbers, names with and without titles, colours and classes.
#pragma once

#include <string>

enum god_type : int {
    GOD_NONE = 0,
    GOD_ZIN = 1,
    GOD_SHINING_ONE = 2,
    GOD_KIKUBAAQUDGHA = 3,
    GOD_YREDELEMNUL = 4,
    GOD_XOM = 5,
    GOD_VEHUMET = 6,
    GOD_OKAWARU = 7,
    GOD_MAKHLEB = 8,
    GOD_SIF_MUNA = 9,
    GOD_TROG = 10,
    GOD_NEMELEX_XOBEH = 11,
    GOD_ELYVILON = 12,
    GOD_LUGONU = 13,
    GOD_BEOGH = 14,
    NUM_GODS = 15,
    GOD_RANDOM = 100,
};

// The god's name, with its title when asked; 100 is "random", an unknown number
// "The Buggy One (n)". The chaos god's title is drawn anew at every call.
std::string god_name(int god, bool with_title = false);

// Display colour; 14 for no god, Xom and any number above 14.
int god_colour(int god);

bool is_good_god(int god);
bool is_evil_god(int god);
// Zin, Yredelemnul and Beogh: the gods a priest may start with.
bool god_can_start_priest(int god);
