// The one way the program ends: for fatal errors and for the normal end.
#pragma once

#include <string>

// Restores the console, closes the description databases, writes the message
// (the formatted text, cut to 99 characters, then ": " and the system's error text
// when show_system_error is set) to the error stream and exits with exit_code.
// For an exit code other than 0 it first waits for Enter on the standard input,
// when there is one and no hang-up was recorded. Never returns.
[[noreturn]] void end_program(int exit_code, bool show_system_error, const char* format = nullptr, ...)
    __attribute__((format(printf, 3, 4)));

// The same with the reason as the appended part in place of the system's error text: never
// cut, after the formatted text and ": ", or alone without a format. For reasons of no known
// length, such as an error text or what a save tried.
[[noreturn]] void end_program_with_reason(int exit_code, const std::string& reason, const char* format = nullptr, ...)
    __attribute__((format(printf, 3, 4)));
