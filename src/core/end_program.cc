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

// The formatted part, cut to its buffer.
std::string formatted_part(const char* format, va_list args) {
    char buffer[end_message_buffer];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

// The message is the formatted part, when there is a format, then the appended part whole.
[[noreturn]] void end_with(int exit_code, const char* format, const std::string& formatted,
                           const std::string& appended) {
    if (game_state.stop_console_hook)
        game_state.stop_console_hook();
    if (game_state.close_databases_hook)
        game_state.close_databases_hook();

    std::string message = appended;
    if (format)
        message = appended.empty() ? formatted : formatted + ": " + appended;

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

}  // namespace

void end_program(int exit_code, bool show_system_error, const char* format, ...) {
    // Taken first: restoring the console may change errno.
    const std::string system_error = show_system_error ? std::strerror(errno) : "";
    std::string formatted;
    if (format) {
        va_list args;
        va_start(args, format);
        formatted = formatted_part(format, args);
        va_end(args);
    }
    end_with(exit_code, format, formatted, system_error);
}

void end_program_with_reason(int exit_code, const std::string& reason, const char* format, ...) {
    std::string formatted;
    if (format) {
        va_list args;
        va_start(args, format);
        formatted = formatted_part(format, args);
        va_end(args);
    }
    end_with(exit_code, format, formatted, reason);
}
