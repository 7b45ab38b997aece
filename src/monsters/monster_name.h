// The name of one monster in a message, its pronouns and the verb forms that agree with it.
#pragma once

#include <string>

class monsters;

// Levels 5 and 7 give the possessive of the name at level 1; other levels monster_name_base.
std::string monster_name(const monsters& monster, int level, bool force_visible);
// Appends monster_name (monster, level, false) to text, a kept name without a copy between.
void append_monster_name(std::string& text, const monsters& monster, int level);
// Level 12 is empty; an unseen monster is "It"/"it" unless force_visible; mimics, dancing
// weapons, ghosts and lords by what they show; zombie kinds and draconian classes by their
// base types.
std::string monster_name_base(const monsters& monster, int level, bool force_visible);
// Kind 0 "It"/"He"/"She" .. 4 "itself"/"himself"/"herself" by the type's gender; any other
// kind the empty text.
std::string monster_pronoun_word(int type, int kind);
// "!verb" keeps the verb; "are" becomes "is"; else the third-person singular.
std::string monster_conjugate_verb(const std::string& verb);
