/*
 * Measures text by its byte count unless a hook is set.
 */
#include "ui/text_width.h"

#include "core/game_state.h"

int text_display_width(const std::string& text) {
    if (game_state.text_width_hook)
        return game_state.text_width_hook(text);
    return static_cast<int>(text.size());
}
