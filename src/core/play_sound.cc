/*
 * Rejects null and empty names; the std::string argument then selects the other overload, avoiding
 * recursion.
 */
#include "core/play_sound.h"

#include <string>

bool play_sound(const char* file) {
    if (!file || !*file)
        return false;
    return play_sound(std::string(file));
}
