// The player's real-time play clock: the seconds counted so far (-1 when play time is not
// counted) and the time from which it counts on. It runs from the start or restore of a game
// to the game's end; the time is read through the platform's clock, which tests replace.
#pragma once

#include <ctime>

// The counted seconds plus, while the clock runs, those since it was last brought up to date;
// -1 when play time is not counted.
long seconds_played(std::time_t now);
long seconds_played();

// The clock counts on from now (the start or restore of a game).
void start_play_clock(std::time_t now);
void start_play_clock();

// The seconds since the clock was last brought up to date join the count, which then counts
// on from now; nothing when it is not counted or not running.
void bring_play_clock_up_to_date(std::time_t now);
void bring_play_clock_up_to_date();

// At the end of the game: the count brought up to date, and no second counted after it.
void stop_play_clock();

// The seconds from `from` to `to` are left out of the count (a key wait beyond the part that
// counts); nothing when it is not counted or not running.
void skip_play_time(std::time_t from, std::time_t to);
