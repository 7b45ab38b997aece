// The one error that ends the reading of a level-design file.
#pragma once

#include <stdexcept>
#include <string>

// Raised while a level-design file is read; whoever started the reading reports it and
// ends the program. located: the text is written as it stands, without file and line.
struct des_fatal_error : std::runtime_error {
    des_fatal_error(const std::string& text, bool located_) : std::runtime_error(text), located(located_) {}
    bool located;
};
