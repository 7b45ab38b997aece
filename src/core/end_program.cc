#include "core/end_program.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>

#include "core/game_state.h"
#include "platform/hangup_state.h"

namespace {

constexpr int end_message_buffer = 100;

bool standard_input_open() {
    return fcntl(0, F_GETFD) != -1;
}

}  // namespace

void end_program(int exit_code, bool show_system_error, const char* format, ...) {
    // Taken first: restoring the console may change errno.
    const std::string system_error = show_system_error ? std::strerror(errno) : "";

    if (game_state.stop_console_hook)
        game_state.stop_console_hook();
    if (game_state.close_databases_hook)
        game_state.close_databases_hook();

    std::string message;
    if (format) {
        char buffer[end_message_buffer];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        message = buffer;
        if (!system_error.empty())
            message += ": " + system_error;
    } else {
        message = system_error;
    }

    if (!message.empty()) {
        if (message.back() != '\n')
            message += '\n';
        std::fputs(message.c_str(), stderr);
    }

    // Without a standard input (CI, a detached run), or after a hang-up, nobody can press Enter.
    if (exit_code != 0 && standard_input_open() && !hangup_recorded()) {
        std::fputs("Hit Enter to continue...\n", stderr);
        std::fflush(stderr);
        std::getchar();
    }
    std::exit(exit_code);
}
