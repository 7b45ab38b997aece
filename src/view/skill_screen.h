// The skill screen ('m'): levels, progress or aptitudes, and the practise switch of each skill.
#pragma once

#include <string>

#include "ui/keymap.h"

// Draws the page once, from the top left; show_aptitudes replaces progress by the aptitudes.
void display_skill_screen(bool show_aptitudes);
// The screen: a letter switches its skill's practise flag, '!' the display (not for a young
// draconian), any other key leaves.
void show_skills(key_reader reader = nullptr);

// The header line's amount: "no", "1 point of" or "%d points of".
std::string unallocated_experience_words(int amount);
// The progress through a level, 1 to 99, for the points, level and aptitude.
int skill_progress(unsigned int points, int level, int aptitude);
// The skill a screen letter stands for, or -1: letters go a-z then A-Z to the shown skills.
int skill_of_screen_letter(int letter);
