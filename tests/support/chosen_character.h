// The character the options chose, made by the game's own creation screens.
#pragma once

#include <stdexcept>

#include "game/new_game_setup.h"
#include "platform/headless_host.h"

// Throws when the screens wait for a key (the options left a choice open) or take up a saved
// game instead of making the character.
inline void create_chosen_character(headless_host& host) {
    try {
        if (!create_character())
            throw std::runtime_error("the new-game set-up took up a saved game");
    } catch (const headless_input_exhausted&) {
        throw std::runtime_error("the new-game set-up waited for a key although the options chose everything");
    }
    host.discard_input();
}
