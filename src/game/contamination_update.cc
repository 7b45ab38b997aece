// Magical contamination during the slow world update: how it grows and how it is released.
#include "game/contamination_update.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/explosion.h"
#include "combat/explosion_spread.h"
#include "core/random.h"
#include "items/artefact.h"
#include "monsters/monster_death.h"
#include "player/magic_contamination.h"
#include "world/monster.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "ui/message.h"
#include "player/mutations.h"
#include "names/mutation_type.h"

namespace {

// The smallest contamination that can be released. It also keeps the quarter taken in
// release_contamination at 1 or more.
constexpr int release_threshold = 5;
constexpr int explosion_threshold = 26;

int contamination_gain() {
    const bool invisible = you.duration[DURATION_INVISIBLE] > 0;
    const bool hasted = you.duration[DURATION_HASTE] > 0;
    int gain = 0;
    // Six of the ten outcomes add a point, and the roll for haste below is separate, so both
    // effects together can add 2.
    if (invisible && random2(10) < 6)
        ++gain;
    if (hasted && !you.duration[DURATION_BERSERK] && random2(10) < 6)
        ++gain;
    if (const int mutagenic = sum_artefact_property(ARTP_MUTAGENIC, true)) {
        // With a property sum of 5 the scale is 700 and the roll runs from 350 to 1049, so about a
        // third of a point to one point is added before the random rounding.
        const int scale = 40 * mutagenic + 500;
        const int roll = random2(scale) + scale / 2;
        gain += divide_random_round(roll, 1000);
    }
    if (!invisible && !hasted && coinflip())
        --gain;
    return gain;
}

// The explosion's size follows the contamination released.
void magical_storm(int contamination) {
    bolt beam;
    beam.glyph = '+';
    beam.colour = 0;
    beam.flavour = flav_random;
    // Contamination 30 gives three dice of 15, power 150 and radius 2. The threshold of 26 ensures
    // a radius of at least 1.
    beam.damage = dice_spec(3, contamination / 2);
    beam.power = 5 * contamination;
    beam.thrower = kill_misc;
    beam.explosion_radius = static_cast<signed char>(std::min(contamination / 15, explosion_max_radius));
    beam.source_monster = NO_MONSTER;
    beam.is_beam = false;
    beam.is_explosion = true;
    beam.name = "magical storm";
    beam.aux_source = "a magical explosion";
    beam.source_x = beam.target_x = you.grid_pos.x;
    beam.source_y = beam.target_y = you.grid_pos.y;
    explode_bolt(beam);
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
    // At 5 the last test passes for 6 rolls in 50; from 49 upward it cannot fail, leaving only the
    // coin.
    if (!coinflip() || contamination < release_threshold || contamination < random2(50))
        return;
    mpr("Your body shudders with the violent release of wild energies!", MSGCH_WARN);
    if (contamination >= explosion_threshold && one_chance_in(3))
        magical_storm(contamination);
    release_mutation();
    // Contamination 40 falls by 1 to 10, and 5 falls by exactly 1. The field is read again for the
    // subtraction, and the floor of 0 keeps the unsigned char from wrapping.
    const int fall = random2(contamination / 4) + 1;
    you.magic_contamination = static_cast<unsigned char>(std::max(you.magic_contamination - fall, 0));
}
