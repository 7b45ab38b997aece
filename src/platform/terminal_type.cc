#include "platform/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

std::string terminal_type_refusal(const char* term) {
    if (term == nullptr || *term == '\0')
        return "The TERM variable is not set.";
    const std::string name = term;
    int status = 0;
    // Given a status to fill, setupterm reports instead of printing and ending the program.
    if (setupterm(term, STDOUT_FILENO, &status) != OK)
        return "Unknown terminal type '" + name + "'.";
    const char* move = tigetstr("cup");
    const bool moves = move != nullptr && move != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    // Without cursor addressing curses writes every row after the last one: a screen on one line.
    if (!moves)
        return "The terminal type '" + name +
               "' cannot move the cursor; the game needs one that can, such as xterm-256color.";
    return "";
}
