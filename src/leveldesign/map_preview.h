// A map as the level shows it on screen: its glyphs laid on the hexagonal grid in every
// orientation its tags allow, and what each of its glyphs stands for.
#pragma once

#include <string>
#include <vector>

#include "leveldesign/map_def.h"

// One way the map can come out on screen: the rows of the screen, each cell a glyph with a
// blank between neighbours, and how the map was turned to get there.
struct map_drawing {
    std::string how;
    std::vector<std::string> rows;
};

// Prepares a working copy as a placement does (Lua run, rows padded, transforms applied);
// the error text, empty on success. Draws random numbers as the map's Lua and specs do.
std::string prepare_map_copy(const map_def& registered, map_def& copy);

// Every distinct drawing of a prepared map: each mirror and quarter turn its tags allow, then
// each sixth of a turn on the grid, in that order; a drawing reached again is listed once.
std::vector<map_drawing> map_drawings(const map_def& prepared);

// The glyphs of a prepared map in reading order, one line each: the glyph and its meaning.
std::vector<std::string> map_glyph_legend(map_def& prepared);

// The whole preview of one prepared map: its name, the legend, then every drawing.
std::string map_preview_text(map_def& prepared);
