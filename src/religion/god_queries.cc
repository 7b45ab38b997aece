/*
 * Answers questions about gods, piety and the player's footing from tables and from the state in
 * you, game_state and current_level, without changing that state. The power thresholds also feed
 * the water walking test, and the piety sentence comes in a form for given values and one that
 * fills them in from the player. Two functions do more than look up: the offerings check may print
 * a message, and the servant choice rolls.
 */
#include "religion/god_queries.h"

#include <array>

#include "core/game_state.h"
#include "core/random.h"
#include "names/god_names.h"
#include "names/species.h"
#include "religion/piety_rank.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int deep_water = 62;
constexpr int water_walking_power = 4;

struct mood_band {
    int above;
    const char* text;
};
// The limits are exclusive and must descend: piety 101 is "extremely pleased with you", 100 only
// "greatly pleased with you", and 5 or less falls through to "displeased".
constexpr std::array<mood_band, 6> mood_bands = {{{130, "exalted by your worship"},
                                                  {100, "extremely pleased with you"},
                                                  {70, "greatly pleased with you"},
                                                  {40, "most pleased with you"},
                                                  {20, "pleased with you"},
                                                  {5, "noncommittal"}}};

const char* mood_text(int piety) {
    for (const mood_band& band : mood_bands)
        if (piety > band.above)
            return band.text;
    return "displeased";
}

// The lowest roll of each servant, highest first.
struct servant_band {
    int from;
    int type;
};
// The gap to the entry above is the chance in 100: wraiths take rolls 67 to 99, so 33, and wights
// 53 to 66, so 14. The last entry starts at 0 and catches what is left.
constexpr std::array<servant_band, 9> servant_bands = {{{67, MONS_WRAITH},
                                                        {53, MONS_WIGHT},
                                                        {41, MONS_SPECTRAL_WARRIOR},
                                                        {32, MONS_ROTTING_HULK},
                                                        {24, MONS_SKELETAL_WARRIOR},
                                                        {17, MONS_VAMPIRE},
                                                        {11, MONS_GHOUL},
                                                        {5, MONS_MUMMY},
                                                        {0, MONS_FLAYED_GHOST}}};

}  // namespace

int piety_for_power(int index) {
    static constexpr std::array<int, 5> thresholds = {30, 50, 75, 100, 120};
    // Numbers outside 0 to 4 get 255, well above the highest real threshold.
    if (index < 0 || index >= static_cast<int>(thresholds.size()))
        return 255;
    return thresholds[static_cast<std::size_t>(index)];
}

// A negative piety stands for the player's own.
int piety_star_count(int piety) { return piety_star_level(piety < 0 ? you.piety : piety); }

std::string piety_description(int god, int piety, bool game_over) {
    return god_name(god) + (game_over ? " was " : " is ") + mood_text(piety) + ".";
}

std::string piety_description() {
    const bool game_over = !game_state.game_started && game_state.updating_scores;
    return piety_description(you.religion, you.piety, game_over);
}

bool god_accepts_item_offerings(int god) {
    switch (god) {
    case GOD_ZIN: case GOD_KIKUBAAQUDGHA: case GOD_OKAWARU: case GOD_MAKHLEB: case GOD_SIF_MUNA:
    case GOD_TROG: case GOD_NEMELEX_XOBEH:
        return true;
    // Values that are no actual god are reported on the danger channel; real gods that take no
    // items are refused silently.
    case GOD_NONE: case NUM_GODS: case GOD_RANDOM:
        mpr_fmt_channel(MSGCH_DANGER, "Bad god, no biscuit! %d", god);
        return false;
    default:
        return false;
    }
}

bool player_walks_on_water() {
    // Power 4 means piety of at least 120, and a single point of penance suspends it.
    return you.religion == GOD_BEOGH && you.penance[GOD_BEOGH] == 0 &&
           you.piety >= piety_for_power(water_walking_power);
}

bool player_over_deep_water() {
    // Looks only at flight, species and the cell; walking on water through Beogh is a separate
    // question.
    return !you.is_airborne() && you.species != SPECIES_MERFOLK &&
           current_level.feature_grid(you.grid_pos) == deep_water;
}

bool actor_is_unnatural(const actor& who) {
    const int holiness = who.holiness();
    return holiness != MH_HOLY && holiness != MH_NATURAL;
}

int random_undead_servant_type() {
    const int roll = random2(100);
    for (const servant_band& band : servant_bands)
        if (roll >= band.from)
            return band.type;
    return MONS_FLAYED_GHOST;
}
