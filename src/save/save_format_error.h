// The error every save-format reader and writer raises on data it cannot take.
#pragma once

#include <stdexcept>

// Raised when a read or write would pass the data it was given, a stored count, length or
// index does not fit its table, or a stream write fails. The text says what was wrong.
class save_format_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
