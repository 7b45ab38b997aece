/*
 * Copies the class name with strnlen, so a field filled without a terminating zero is not overrun.
 */
#include "game/player_class_text.h"

#include <cstring>

#include "world/player.h"

std::string player_class_text() {
    return std::string(you.class_name_text, strnlen(you.class_name_text, sizeof you.class_name_text));
}
