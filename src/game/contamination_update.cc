// Magical contamination during the slow world update: how it grows and how it is released.
#include "game/contamination_update.h"

#include <algorithm>

#include "core/random.h"
#include "items/artefact.h"
#include "player/magic_contamination.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "ui/message.h"
#include "player/mutations.h"
#include "names/mutation_type.h"

namespace {

constexpr int release_threshold = 5;
constexpr int explosion_threshold = 26;

int contamination_gain() {
    const bool invisible = you.duration[DURATION_INVISIBLE] > 0;
    const bool hasted = you.duration[DURATION_HASTE] > 0;
    int gain = 0;
    if (invisible && random2(10) < 6)
        ++gain;
    if (hasted && !you.duration[DURATION_BERSERK] && random2(10) < 6)
        ++gain;
    if (const int mutagenic = sum_artefact_property(ARTP_MUTAGENIC, true)) {
        const int scale = 40 * mutagenic + 500;
        const int roll = random2(scale) + scale / 2;
        gain += divide_random_round(roll, 1000);
    }
    if (!invisible && !hasted && coinflip())
        --gain;
    return gain;
}

// The explosion's size follows the contamination released.
void magical_storm([[maybe_unused]] int contamination) {
    // TODO: explode_bolt of a "magical storm" once beams explode: glyph '+', colour 0, flavour
    // random (28), 3 dice of contamination / 2, power 5 x contamination, thrower 6, radius
    // contamination / 15 (at most 9), no source monster (201), an explosion and not a beam,
    // cause "a magical explosion", at the player's cell.
}

void release_mutation() {
    if (one_chance_in(5)) {
        gain_mutation(RANDOM_MUTATION, true, false, false);
        return;
    }
    const bool forced = coinflip();
    add_bad_mutation(forced, true);
}

}  // namespace

void gain_contamination() { contaminate_player(contamination_gain(), false); }

void release_contamination() {
    const int contamination = you.magic_contamination;
    if (!coinflip() || contamination < release_threshold || contamination < random2(50))
        return;
    mpr("Your body shudders with the violent release of wild energies!", MSGCH_WARN);
    if (contamination >= explosion_threshold && one_chance_in(3))
        magical_storm(contamination);
    release_mutation();
    const int fall = random2(contamination / 4) + 1;
    you.magic_contamination = static_cast<unsigned char>(std::max(you.magic_contamination - fall, 0));
}
