// Sleeping and the wall clock, reached through one seam that tests replace so that
// nothing in a test waits or depends on the time of day.
#pragma once

#include <ctime>

class clock_source {
public:
    virtual ~clock_source() = default;
    virtual void sleep_ms(int ms) = 0;
    virtual std::time_t now() = 0;
};

// Sleeps through the installed source; a count below 1 returns at once.
void platform_sleep_ms(int ms);
// The wall-clock time in seconds, as time() gives it.
std::time_t platform_time();

// Installs a source (tests); nullptr goes back to the system's. Returns the one before.
clock_source* install_clock_source(clock_source* source);
