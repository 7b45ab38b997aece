#include "platform/console_host.h"

#include <unistd.h>

#include "platform/terminal_host.h"

namespace {

// Set only by tests; the game never installs a host.
console_host* installed_host = nullptr;

}  // namespace

console_host* current_console_host() {
    if (installed_host)
        return installed_host;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        return &terminal_console_host();
    return nullptr;
}

console_host* install_console_host(console_host* host) {
    console_host* previous = installed_host;
    installed_host = host;
    return previous;
}
