/*
 * Sleeps and reads the time through the installed clock source, or through a built-in one on
 * nanosleep and time() while none is installed.
 */
#include "platform/clock.h"

#include <cerrno>

namespace {

class system_clock_source final : public clock_source {
public:
    void sleep_ms(int ms) override {
        // nanosleep rejects a nanosecond part of a full second, hence the split: 1500 ms becomes 1
        // s and 500000000 ns.
        timespec left{ms / 1000, (ms % 1000) * 1000000L};
        // A signal (a window resize) must not cut the pause short.
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
    std::time_t now() override { return std::time(nullptr); }
};

system_clock_source system_source;
clock_source* installed_source = nullptr;

clock_source& active_source() {
    return installed_source ? *installed_source : system_source;
}

}  // namespace

void platform_sleep_ms(int ms) {
    if (ms > 0)
        active_source().sleep_ms(ms);
}

std::time_t platform_time() {
    return active_source().now();
}

clock_source* install_clock_source(clock_source* source) {
    clock_source* previous = installed_source;
    installed_source = source;
    return previous;
}
