// The words that name colours and message channels, and the look-ups between words and numbers.
#pragma once

#include <array>
#include <string>

#include "ui/message_channel.h"

constexpr int num_console_colours = 16;
constexpr int num_element_colours = 34;
// Element colours are numbered from here; they are resolved to a console colour when drawn.
constexpr int first_element_colour = 32;

// Index = colour number 0-15. Built by the options unit's static initialiser, after
// current_options (see option_values.cc for the order).
extern const std::array<std::string, num_console_colours> colour_names;
// Index = message channel 0-25.
extern const std::array<std::string, num_message_channels> channel_names;

// The colour the text names: a console colour, "lightgray"/"darkgray", an element colour
// (32-65) or, with accept_number, a number 0-15 at its start; otherwise default_colour.
// Matching is exact and case-sensitive.
int str_to_colour(const std::string& text, int default_colour = -1, bool accept_number = true);

// The name of the colour's low eight bits when they are 0-15, else "lightgrey".
const char* colour_to_str(int colour);

// Channel 0-25 whose keyword is exactly the text, or -1.
int str_to_channel(const std::string& keyword);

// Keyword of channel 0-25; empty for any other number.
std::string channel_to_str(int channel);
