// Mock-archaic insults built at random from the word tables, for taunting monsters.
#pragma once

#include <cstddef>
#include <string>

// Insults never exceed this many characters; a longer text would be cut, never overrun.
constexpr std::size_t max_insult_length = 79;

// Adjective, compound adjective and noun, drawn in that order and joined by blanks.
std::string make_three_word_insult();
// One insult sentence (the "@demon_taunt@" text): a coin flip for the long form, else one of
// four patterns by random2(4). Upper-case first letter, ends with "!".
std::string make_insult_line();
// A phrase and a three-word insult (the "@imp_taunt@" text): a yield phrase one time in
// seven, else a flee phrase. Upper-case first letter, ends with "!".
std::string make_short_insult();
// The first character made upper-case; an empty text stays empty.
std::string& capitalise_first_letter(std::string& text);
