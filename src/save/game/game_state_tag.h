// Tag 3 of the character file: the game-wide tables (uniques in play, branch entrances,
// levels visited, the dungeon overview, place statistics, the maps placed).
#pragma once

#include "world/place_stats.h"
#include "save/tag_marshall.h"

void tag_write_game_state(tag_cursor& th);
// A count beyond its table or a bad overview entry raises save_format_error.
void tag_read_game_state(tag_cursor& th);

// 15 longs, then the 6 times as floats.
void marshall_place_stats(tag_cursor& th, const place_stats& stats);
place_stats unmarshall_place_stats(tag_cursor& th);
