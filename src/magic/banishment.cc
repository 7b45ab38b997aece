/*
 * Moves the player through a gate by way of a hook in the game state, with the bookkeeping around
 * it: the Abyss note is written and nets are removed before the move, and the god reacts after it.
 */
#include "magic/banishment.h"

#include "core/game_state.h"
#include "names/feature_names.h"
#include "player/nets.h"
#include "records/notes.h"
#include "religion/god_reactions.h"

namespace {

constexpr int banishment_interest = 255;

}  // namespace

void banish_player(int gate, const std::string& cause) {
    if (gate == feat::enter_abyss) {
        const std::string text = "Cast into the Abyss" + cause_in_parentheses(cause);
        record_note(note_record(nk_user_note, 0, 0, text.c_str()));
    }
    free_player_from_net();
    // With no hook set the player stays put, but the note and the god's reaction still happen.
    if (game_state.descend_by_gate_hook)
        game_state.descend_by_gate_hook(gate);
    if (gate == feat::enter_abyss || gate == feat::enter_pandemonium)
        xom_react_to_interest(banishment_interest);
}

std::string cause_in_parentheses(const std::string& text) { return text.empty() ? std::string() : " (" + text + ")"; }
