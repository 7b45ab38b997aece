/*
 * Deals out the harm that the school tables choose: damage, explosions, clouds, hostile summons
 * and contamination, all centred on the player. Elemental damage is first cut by resistance and
 * then takes the same path as plain damage, so one guard and one death type serve both. An empty
 * cause means unnamed damage and an explosion that counts as the player's own. The last function
 * picks which step of a school's table runs.
 */
#include "magic/miscast_harm.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/explosion.h"
#include "magic/body_part_words.h"
#include "magic/cloud_spreading.h"
#include "magic/miscast_sensations.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/player_elements.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Has to stay at 255 or below, since the total is stored in an unsigned char.
constexpr int max_contamination = 250;
// The explosion came from no monster; with a cause it counts as the world's, not the player's.
constexpr int thrower_player = 1;
constexpr int thrower_misc = 6;
constexpr int spread_power = 20;

}  // namespace

void miscast_hurt(int amount, const std::string& cause) {
    // Armour can soak more than the roll; that must not heal.
    if (amount < 0)
        return;
    damage_player(amount, 0, KILLED_BY_WILD_MAGIC, cause.empty() ? nullptr : cause.c_str());
}

void miscast_hurt_by(int flavour, int amount, const std::string& cause) {
    // Resistance is applied first, so the guard against negative amounts sees the reduced figure.
    miscast_hurt(player_elemental_damage(amount, flavour), cause);
}

void miscast_explosion(int count, int sides, int flavour, int colour, int radius, const std::string& cause,
                       const char* name) {
    bolt beam;
    beam.glyph = '+';
    beam.colour = colour;
    beam.flavour = flavour;
    beam.damage = dice_spec(count, sides);
    beam.target_x = you.grid_pos.x;
    beam.target_y = you.grid_pos.y;
    beam.name = name;
    beam.source_monster = NO_MONSTER;
    beam.thrower = cause.empty() ? thrower_player : thrower_misc;
    beam.aux_source = cause;
    // The radius is narrowed to a signed char, so it must not exceed 127.
    beam.explosion_radius = static_cast<signed char>(radius);
    beam.is_explosion = true;
    explode_bolt(beam);
}

void hands_message(const char* text, const char* ending) {
    // No space is added around the hands word; text has to bring its own, as in "pour from your ".
    mpr(text + your_hand(true) + ending);
}

void miscast_cloud_patch(int cloud_type, int cells) {
    spread_cloud(cloud_type, 0, you.grid_pos.x, you.grid_pos.y, spread_power, cells);
}

bool miscast_summon(int type, int summon_degree) {
    return summon_near_player(type, summon_degree, beh_hostile, FOE_PLAYER) != -1;
}

void raise_contamination(int amount) {
    // The sum is capped as an int before it is narrowed: 240 + 30 becomes 250 rather than wrapping
    // to 14. A negative amount counts as 0, so this never lowers the total.
    you.magic_contamination =
        static_cast<unsigned char>(std::min(max_contamination, you.magic_contamination + std::max(0, amount)));
}

void saturate_with_energy(int amount) {
    mpr("You feel saturated with unharnessed energies!");
    raise_contamination(amount);
}

bool player_is_living() { return you.undead_state == 0; }

// The chosen step is called without a null check, so all three must be set.
void run_miscast_severity(int school, int severity, const std::string& cause, const miscast_steps& steps) {
    switch (severity) {
    case 0: random_miscast_sensation(school); break;
    case 1: steps.mild(cause); break;
    case 2: steps.strong(cause); break;
    case 3: steps.severe(cause); break;
    default: break;
    }
}
