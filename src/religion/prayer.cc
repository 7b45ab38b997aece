/*
 * Runs the pray command from the silence check to the start of the prayer. A prayer already
 * running is ended, kept or renewed first; then an altar underfoot is dealt with, which may mean
 * joining its god, and only then does the player's own religion matter. The turn is marked as
 * spent early, and the paths that should cost nothing take that back. The length of the prayer
 * comes from piety and penance, and a gift is tried last.
 */
#include "religion/prayer.h"

#include <string>

#include "names/god_names.h"
#include "names/species.h"
#include "player/player_surroundings.h"
#include "religion/altars.h"
#include "religion/god_queries.h"
#include "religion/god_speech.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "core/random.h"

namespace {

constexpr int flight_levitate = 2;
constexpr int tripled_from = 131;
constexpr int doubled_from = 71;

// Asked while a prayer runs: true to go on praying (a renewal), false when the command ends.
bool renew_running_prayer() {
    mpr("Stop praying? ('y' ends prayer, 'r' will renew prayer)", MSGCH_PROMPT);
    const int key = getch();
    if (key == 'y' || key == 'Y') {
        mpr("Your prayer is over.", MSGCH_PRAY, you.religion);
        you.duration[DURATION_PRAYER] = 0;
        return false;
    }
    if (key == 'r' || key == 'R')
        return true;
    // Any other key leaves the prayer running and gives the turn back, while ending it with 'y'
    // costs the turn.
    you.turn_is_over = false;
    mesclr();
    return false;
}

// False when the prayer stops at the altar (a levitating player, joining another god).
bool pray_on_altar(int altar_god) {
    if (you.flight_mode() == flight_levitate) {
        mpr("You are floating high above the altar.");
        you.turn_is_over = false;
        return false;
    }
    if (altar_god == you.religion) {
        pray_at_own_altar();
        return true;
    }
    if (you.species == SPECIES_DEMIGOD) {
        mpr("Sorry, a being of your status cannot worship here.");
        you.turn_is_over = false;
        return false;
    }
    join_religion_at_altar(altar_god);
    return false;
}

}  // namespace

int prayer_duration_for_piety(int piety) {
    // Piety 100 gives 9 plus two draws of 0 to 4, so 9 to 17, doubled to 18 to 34. With penance
    // the length is not multiplied.
    int duration = 9 + random2(piety) / 20;
    duration += random2(piety) / 20;
    if (you.penance[you.religion] == 0) {
        if (piety >= tripled_from)
            duration *= 3;
        else if (piety >= doubled_from)
            duration *= 2;
    }
    return duration;
}

void pray_command() {
    if (in_silence_radius(you.grid_pos)) {
        mpr("You are unable to make a sound!");
        return;
    }
    you.turn_is_over = true;
    bool renewal = false;
    if (you.duration[DURATION_PRAYER] > 0) {
        if (!renew_running_prayer())
            return;
        renewal = true;
    }
    // Comes before the test for having no god, so that a player without one can join at an altar.
    const int altar_god = feature_altar_god(current_level.feature_grid(you.grid_pos));
    if (altar_god != GOD_NONE && !pray_on_altar(altar_god))
        return;
    if (you.religion == GOD_NONE) {
        mpr(std::string("You spend a moment contemplating the meaning of ") + (you.undead_state != 0 ? "un" : "") +
                "life.",
            MSGCH_PRAY);
        you.turn_is_over = false;
        return;
    }
    if (you.religion == GOD_XOM) {
        mpr("Xom ignores you.");
        return;
    }
    const bool nemelex_away = you.religion == GOD_NEMELEX_XOBEH && altar_god == GOD_NONE;
    if (nemelex_away && !confirm_nemelex_offering()) {
        you.turn_is_over = false;
        return;
    }
    mpr("You offer a prayer to " + god_name(you.religion) + ".", MSGCH_PRAY, you.religion);
    if (nemelex_away)
        offer_items_on_altar();
    int duration = prayer_duration_for_piety(you.piety);
    if (you.penance[you.religion] > 0)
        god_speaks(" demands penance!");
    else
        mpr(piety_description(), MSGCH_PRAY, you.religion);
    // The length was drawn for Nemelex too; skipping that call would shift the random draws that
    // follow.
    if (you.religion == GOD_NEMELEX_XOBEH)
        duration = 1;
    you.duration[DURATION_PRAYER] = duration;
    // A renewal brings no gift try, so renewing over and over cannot be used to ask for more
    // gifts.
    if (!renewal)
        try_god_gift(true);
}
