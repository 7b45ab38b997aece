// A clock source that records the sleeps asked of it and never takes them, installed for its lifetime.
#pragma once

#include <ctime>
#include <vector>

#include "platform/clock.h"

// Installed for its lifetime: sleeps are recorded, never taken.
class recorded_sleeps : public clock_source {
public:
    recorded_sleeps() : previous(install_clock_source(this)) {}
    ~recorded_sleeps() override { install_clock_source(previous); }
    recorded_sleeps(const recorded_sleeps&) = delete;
    recorded_sleeps& operator=(const recorded_sleeps&) = delete;

    void sleep_ms(int ms) override { sleeps.push_back(ms); }
    std::time_t now() override { return 0; }

    std::vector<int> sleeps;

private:
    clock_source* previous;
};
