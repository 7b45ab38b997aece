/*
 * Keeps play time as a stored total plus the span since a start time, and moves that span into the
 * total whenever the clock is brought up to date, stopped or made to skip.
 */
#include "player/play_clock.h"

#include "platform/clock.h"
#include "world/player.h"

namespace {

// A start time of 0 marks a clock that is not running.
bool running() { return you.start_time > 0; }

}  // namespace

long seconds_played(std::time_t now) {
    if (you.real_time == -1)
        return -1;
    // A system clock set back before the start time adds 0 instead of lowering the total.
    const long since = running() && now > you.start_time ? static_cast<long>(now - you.start_time) : 0;
    return you.real_time + since;
}

long seconds_played() { return seconds_played(platform_time()); }

void start_play_clock(std::time_t now) { you.start_time = now; }

void start_play_clock() { start_play_clock(platform_time()); }

void bring_play_clock_up_to_date(std::time_t now) {
    if (you.real_time == -1 || !running())
        return;
    you.real_time = static_cast<int>(seconds_played(now));
    you.start_time = now;
}

void bring_play_clock_up_to_date() { bring_play_clock_up_to_date(platform_time()); }

void stop_play_clock() {
    // Must come before the reset, as a start time of 0 would discard the unsaved seconds.
    bring_play_clock_up_to_date();
    you.start_time = 0;
}

void skip_play_time(std::time_t from, std::time_t to) {
    if (you.real_time == -1 || !running())
        return;
    bring_play_clock_up_to_date(from);
    you.start_time = to;
}
