/*
 * Builds one sentence about the player's standing from you.religion and you.piety, with the tense
 * taken from game_state.
 */
#include "religion/god_piety_line.h"

#include "core/game_state.h"
#include "names/god_names.h"
#include "world/player.h"

namespace {

const char* piety_word(int piety) {
    struct step {
        int from;
        const char* word;
    };
    // Must stay in descending order, since the first match wins: piety 100 misses 101 and gets
    // "greatly pleased with you", and 5 matches nothing.
    static constexpr step steps[] = {
        {131, "exalted by your worship"}, {101, "extremely pleased with you"}, {71, "greatly pleased with you"},
        {41, "most pleased with you"},    {21, "pleased with you"},           {6, "noncommittal"},
    };
    for (const step& s : steps) {
        if (piety >= s.from)
            return s.word;
    }
    return "displeased";
}

}  // namespace

std::string god_piety_line() {
    const bool ended = !game_state.game_started && game_state.updating_scores;
    return god_name(you.religion) + (ended ? " was " : " is ") + piety_word(you.piety) + ".";
}
