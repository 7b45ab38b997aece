// The colour, breath and class lines of a draconian's description.
#pragma once

#include <string>

class monsters;

// "A [muscular ]<colour>-scaled humanoid with wings." then, two blanks apart, the breath of
// a coloured draconian and the text of a draconian class.
std::string draconian_description(const monsters& monster);
// What a coloured draconian breathes (313 to 320); empty for any other species.
std::string draconian_breath_text(int species);
// The look of a draconian class (321 to 327); empty for any other type.
std::string draconian_class_text(const monsters& monster);
