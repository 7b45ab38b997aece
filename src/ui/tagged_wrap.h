// Line breaking for colour-tagged text: tags take no room and are never cut, "<<" is one
// character, and lines break at blanks where they can.
#pragma once

#include <string>

// No line keeps more than width characters; returns the number of breaks inserted.
// A width below 1 leaves the text alone.
int wrap_tagged_text(std::string& text, int width);

// A blank that comes after more than soft characters becomes a break, and any other
// character after more than hard characters gets a break before it. Negative widths leave
// the text alone.
int wrap_tagged_text_between(std::string& text, int soft, int hard);

// Outside text (a name, an inscription) made safe to splice into tagged text: every '<'
// doubled, so it can open no tag.
std::string escape_tags(const std::string& text);

std::string wrapped_tagged_text(const std::string& text, int width);

// Prints each wrapped line, empty ones too, as a message of its own on the channel.
void mpr_tagged(const std::string& text, int width, int channel);
