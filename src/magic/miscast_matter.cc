// Wild magic of raw energy and the elements: Conjuration, Fire, Ice, Earth and Air.
#include "magic/miscast_schools.h"

#include "combat/bolt.h"
#include "core/random.h"
#include "magic/miscast_harm.h"
#include "magic/miscast_sensations.h"
#include "player/player_armour_class.h"
#include "player/player_elements.h"
#include "player/player_resistances.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/player.h"

namespace {

// The message, the element's harm after resistance, then the element on the pack.
void elemental_blast(const char* message, int element, int amount, int exposure, const std::string& cause) {
    // amount and exposure are set separately: ice_strong, for one, pairs 5 to 16 points of harm
    // with an exposure of 4.
    mpr(message);
    miscast_hurt_by(element, amount, cause);
    expose_player_to_element(element, exposure);
}

// 1 on a coin flip, else 2.
int small_or_wide() { return coinflip() ? 1 : 2; }

// Raw energy has no element, so the direct hits of this school go through miscast_hurt, which is
// given none, and the pack is not exposed to one.
void conjuration_mild(const std::string& cause) {
    if (random2(2) == 0) {
        hands_message("Smoke pours from your ", "!");
        miscast_cloud_patch(CLOUD_GREY_SMOKE, 7 + random2(7));
        return;
    }
    mpr("A wave of violent energy washes through your body!");
    miscast_hurt(6 + random2avg(7, 2), cause);
}

void conjuration_strong(const std::string& cause) {
    if (random2(2) == 0) {
        mpr("Energy rips through your body!");
        miscast_hurt(9 + random2avg(17, 2), cause);
        return;
    }
    mpr("You are caught in a violent explosion!");
    // The fifth argument is the extent of the blast, fixed at 1 here; conjuration_severe lets
    // small_or_wide draw 1 or 2.
    miscast_explosion(3, 12, flav_missile, random_colour(), 1, cause);
}

void conjuration_severe(const std::string& cause) {
    if (random2(2) == 0) {
        mpr("You are blasted with magical energy!");
        miscast_hurt(12 + random2avg(29, 2), cause);
        return;
    }
    mpr("There is a sudden explosion of magical energy!");
    // Drawn into a local because C++ leaves the order of evaluating arguments open: with two
    // random draws inside one call, the same random stream could give different results under
    // different compilers.
    const int colour = random_colour();
    miscast_explosion(3, 20, flav_missile, colour, small_or_wide(), cause);
}

void fire_mild(const std::string& cause) {
    if (random2(2) == 0) {
        hands_message("Smoke pours from your ", "!");
        // Picks one of three neighbouring cloud types, so CLOUD_GREY_SMOKE and the two values
        // after it must stay together in their enum. The separate statement also fixes this draw
        // before the 7 to 13 drawn for the patch.
        const int smoke = CLOUD_GREY_SMOKE + random2(3);
        miscast_cloud_patch(smoke, 7 + random2(7));
        return;
    }
    mpr("Flames sear your flesh.");
    // The pack is exposed whatever the player's resistance. Damage comes only when resistance is
    // below 0, so at 0 or more the flames cost no health here.
    expose_player_to_element(element_fire, 3);
    if (player_fire_resistance(true) < 0)
        miscast_hurt(2 + random2avg(13, 2), cause);
}

void fire_strong(const std::string& cause) {
    if (random2(2) == 0) {
        elemental_blast("You are blasted with fire.", element_fire, 5 + random2avg(29, 2), 5, cause);
        return;
    }
    mpr("You are caught in a fiery explosion!");
    miscast_explosion(3, 14, flav_fire, 4, 1, cause);
}

void fire_severe(const std::string& cause) {
    switch (random2(3)) {
    case 0:
        elemental_blast("You are blasted with searing flames!", element_fire, 9 + random2avg(33, 2), 10, cause);
        break;
    case 1:
        mpr("There is a sudden and violent explosion of flames!");
        // Of the explosions in these five schools, this one alone passes a name of its own after
        // the cause.
        miscast_explosion(3, 20, flav_fire, 4, small_or_wide(), cause, "fireball");
        break;
    default:
        mpr("You are covered in liquid fire!");
        // Adds to whatever time is still running, so a second drenching lengthens the first
        // instead of replacing it.
        you.duration[DURATION_LIQUID_FLAMES] += 1 + random2avg(7, 3);
        break;
    }
}

void ice_mild(const std::string& cause) {
    if (random2(2) == 0) {
        mpr("You feel extremely cold.");
        return;
    }
    mpr("You are covered in a thin layer of ice.");
    expose_player_to_element(element_cold, 2);
    // Same rule as fire_mild: only a player with negative resistance is hurt, and the other mild
    // outcome is a message alone.
    if (player_cold_resistance(true) < 0)
        miscast_hurt(4 + random2avg(5, 2), cause);
}

void ice_strong(const std::string& cause) {
    if (random2(2) == 0) {
        // Two draws, 5 to 10 and then 0 to 6, make 5 to 16 with the middle values likeliest.
        // Separate statements keep their order fixed, which the operands of one sum would not.
        int amount = 5 + random2(6);
        amount += random2(7);
        elemental_blast("Heat is drained from your body.", element_cold, amount, 4, cause);
        return;
    }
    mpr("You are caught in an explosion of ice and frost!");
    miscast_explosion(3, 11, flav_cold, 15, 1, cause);
}

void ice_severe(const std::string& cause) {
    if (random2(2) == 0) {
        elemental_blast("You are blasted with ice!", element_cold, 9 + random2avg(23, 2), 9, cause);
        return;
    }
    hands_message("Freezing gasses pour from your ", "!");
    miscast_cloud_patch(CLOUD_FREEZING_VAPOUR, 8 + random2(4));
}

// Earth's mild outcome is one of its harmless sensations.
void earth_mild(const std::string&) { random_miscast_sensation(MISCAST_EARTH); }

void earth_strong(const std::string& cause) {
    static constexpr const char* blows[] = {"You are hit by flying rocks!", "You are blasted with sand!",
                                            "Rocks fall onto you out of nowhere!"};
    // The choice of blow is only wording; all three share the damage roll below.
    mpr(blows[random2(3)]);
    // Rolled before the armour draw so that the two always happen in this order. Armour takes off
    // 0 up to its full value, which the + 1 makes reachable: with armour 4, a roll of 12 does 8 to
    // 12.
    const int roll = 10 + random2avg(13, 2);
    miscast_hurt(roll - random2(player_armour_class() + 1), cause);
}

void earth_severe(const std::string& cause) {
    mpr("You are caught in an explosion of flying shrapnel!");
    // The nested chances give colour 3 in 80% of blasts, 6 in 16% and 11 in 4% (one in five of one
    // in five). Colour has no bearing on the harm passed.
    int colour = 3;
    if (one_chance_in(5)) {
        colour = 6;
        if (one_chance_in(5))
            colour = 11;
    }
    miscast_explosion(3, 15, flav_fragmentation, colour, 1, cause);
}

void air_mild(const std::string&) {
    if (random2(2) == 0) {
        mpr("There is a short, sharp shower of sparks.");
        return;
    }
    // A howl has to be heard, so in silence the wind whips instead.
    mpr(std::string("The wind ") + (in_silence_radius(you.grid_pos) ? "whips" : "howls") + " around you!");
}

void air_strong(const std::string& cause) {
    if (random2(2) == 0) {
        mpr("Electricity courses through your body.");
        // Calls miscast_hurt_by directly, not elemental_blast, so the pack is not exposed to the
        // electricity.
        miscast_hurt_by(element_electricity, 4 + random2avg(9, 2), cause);
        return;
    }
    hands_message("Noxious gasses pour from your ", "!");
    miscast_cloud_patch(CLOUD_NOXIOUS_FUMES, 9 + random2(4));
}

void air_severe(const std::string& cause) {
    if (random2(2) == 0) {
        mpr("You are caught in an explosion of electrical discharges!");
        // Leans towards the larger extent, 2 in three cases out of four, where small_or_wide would
        // be even.
        miscast_explosion(3, 8, flav_electricity, 9, one_chance_in(4) ? 1 : 2, cause);
        return;
    }
    hands_message("Venomous gasses pour from your ", "!");
    miscast_cloud_patch(CLOUD_POISON_GASES, 8 + random2(5));
}

}  // namespace

// The list holds the outcomes for severities 1, 2 and 3 in that order; severity 0 is a sensation,
// found by the school index passed first. The other schools follow the same pattern.
void miscast_conjuration(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_CONJURATION, severity, cause,
                         {conjuration_mild, conjuration_strong, conjuration_severe});
}

void miscast_fire(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_FIRE, severity, cause, {fire_mild, fire_strong, fire_severe});
}

void miscast_ice(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_ICE, severity, cause, {ice_mild, ice_strong, ice_severe});
}

// Since earth_mild only prints a sensation, Earth does no harm at severity 1 either.
void miscast_earth(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_EARTH, severity, cause, {earth_mild, earth_strong, earth_severe});
}

void miscast_air(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_AIR, severity, cause, {air_mild, air_strong, air_severe});
}
