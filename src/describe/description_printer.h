// The one printer of long descriptions and the number form they use. In a description "$"
// ends a line, "$$" leaves an empty line between paragraphs, and a newline ends a line too.
#pragma once

#include <string>

// Lays the text out from the cursor in light grey, a row per line, wrapped at the last blank
// within the console's width less one; a word longer than that is cut. Every piece is
// written literally: a "%" stays a "%".
void print_description(const std::string& text);

// Appends the decimal value; with plussed a value of 0 or more gets a "+" first.
void append_value(std::string& text, int value, bool plussed);
