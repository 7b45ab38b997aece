// Answers for the targeting loop in tests: each call takes the next scripted cell or
// direction, and an empty script cancels, as Escape does.
#pragma once

#include <deque>
#include <string>

#include "core/game_state.h"
#include "core/hex_geometry.h"
#include "target_builder.h"
#include "world/player.h"
#include "world/target_result.h"

inline std::deque<target_result>& scripted_targets() {
    static std::deque<target_result> script;
    return script;
}

// The prompts the loop was called with, newest last (null shown as "").
inline std::deque<std::string>& scripted_target_prompts() {
    static std::deque<std::string> prompts;
    return prompts;
}

inline void answer_scripted_target(target_result& out, int, int, bool, bool, const char* prompt) {
    scripted_target_prompts().push_back(prompt ? prompt : "");
    std::deque<target_result>& script = scripted_targets();
    out.valid = !script.empty();
    out.cancelled = script.empty();
    if (script.empty())
        return;
    out = script.front();
    script.pop_front();
}

inline target_result scripted_target(const coord_def& cell, const hex_vec& direction) {
    target_result t = target_on_cell(cell);
    t.direction = direction;
    return t;
}

// A chosen cell, with the direction from the player toward it when it is a neighbour.
inline void script_cell(const coord_def& cell) {
    const hex_vec step = hex_pos(cell) - hex_pos(you.grid_pos);
    scripted_targets().push_back(scripted_target(cell, step));
}

// A chosen direction from the player.
inline void script_direction(const hex_vec& direction) {
    scripted_targets().push_back(scripted_target((hex_pos(you.grid_pos) + direction).cell, direction));
}

// Installs the scripted answers with an empty script; the fixture's reset removes the hook.
inline void use_scripted_targets() {
    scripted_targets().clear();
    scripted_target_prompts().clear();
    game_state.choose_target_hook = answer_scripted_target;
}
