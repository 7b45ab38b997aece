// Writes the help's table of aptitudes to standard output: docs/tables.txt is its output.
#include <cstdio>

#include "game/help_aptitude_table.h"

int main() {
    const std::string text = aptitude_table_text();
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
