// Wild magic of space and the mind: Summoning, Divination and Translocation.
#include "magic/miscast_schools.h"
#include "magic/forget_spell.h"
#include "magic/stat_loss.h"

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/potion_effects.h"
#include "magic/miscast.h"
#include "magic/miscast_harm.h"
#include "magic/translocations.h"
#include "monsters/monster_family_pickers.h"
#include "ui/message.h"
#include "world/map_memory.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int lesser_demon = 0;
constexpr int common_demon = 1;
constexpr int greater_demon = 2;

// The results of the summons are dropped: space_twists has already printed its message, which
// stands even if no vortex arrives.
void vortices(int count) {
    for (int i = 0; i < count; ++i)
        miscast_summon(MONS_SPATIAL_VORTEX, 3);
}

void space_twists(int count) {
    mpr("Space twists in upon itself!");
    vortices(count);
}

// Passes on whether a demon came, so that callers can announce an arrival only when there is one.
bool summon_demon(int demon_class, int summon_degree) {
    return miscast_summon(random_demon_type(demon_class), summon_degree);
}

// Out of six rolls, three bring distortion, one a vortex and two a lesser demon. The summon itself
// runs inside the last condition, so when no demon comes this outcome ends without a message.
void summoning_mild(const std::string& cause) {
    const int roll = random2(6);
    if (roll <= 2) {
        mpr("You are caught in a localised spatial distortion.");
        miscast_hurt(5 + random2avg(9, 2), cause);
    } else if (roll == 3) {
        space_twists(1);
    } else if (summon_demon(lesser_demon, 5)) {
        mpr("Something appears in a flash of light!");
    }
}

// cause goes unused, since these outcomes harm only through what they summon; the parameter stays
// because the severity list takes functions of one signature.
void summoning_strong(const std::string&) {
    const int roll = random2(6);
    if (roll == 0) {
        space_twists(2 + random2(3));
    } else if (roll <= 2) {
        if (summon_demon(common_demon, 5))
            mpr("Something forms out of thin air!");
    } else {
        // Printed before the summons and whatever they yield. Two lesser demons are certain to be
        // tried, a third half the time and a fourth a quarter of the time, 2.75 on average.
        mpr("A chorus of chattering voices calls out to you!");
        summon_demon(lesser_demon, 5);
        summon_demon(lesser_demon, 5);
        if (coinflip()) {
            summon_demon(lesser_demon, 5);
            if (coinflip())
                summon_demon(lesser_demon, 5);
        }
    }
}

void summoning_severe(const std::string& cause) {
    switch (random2(4)) {
    case 0:
        if (miscast_summon(MONS_SMALL_ABOMINATION, 0))
            mpr("Something forms out of thin air.");
        break;
    case 1:
        if (summon_demon(greater_demon, 0))
            mpr("You sense a hostile presence.");
        break;
    case 2:
        // Here too the message does not wait for an arrival. Two common demons are tried, and a
        // coin flip adds a third.
        mpr("Something turns its malign attention towards you...");
        summon_demon(common_demon, 3);
        summon_demon(common_demon, 3);
        if (coinflip())
            summon_demon(common_demon, 3);
        break;
    default: miscast_banish(cause); break;
    }
}

// percent has to fit an unsigned char; the callers here pass 10 to 19, 40 to 79 or 100.
void forget_map(const char* message, int percent) {
    mpr(message);
    fade_map_memory(static_cast<unsigned char>(percent));
}

// The living lose intelligence; the undead remember.
void damage_brain(int amount, const char* recall) {
    // Tested before any loss, so the undead get the recall text and keep their intelligence.
    if (!player_is_living()) {
        mpr(recall);
        return;
    }
    // The stat may hold in spite of the attempt, and then the player is told of a headache only.
    const bool lost = lose_stat(2, amount, false);
    mpr(lost ? "You have damaged your brain!" : "You have a terrible headache.");
}

// Forgets part of the map or confuses, not both. The two higher severities add a little confusion
// to whichever outcome was drawn.
void divination_mild(const std::string&) {
    if (random2(2) == 0)
        forget_map("You feel slightly disoriented.", 10 + random2(10));
    else
        apply_potion_effect(POT_CONFUSION, 10);
}

void divination_strong(const std::string&) {
    if (random2(2) == 0)
        damage_brain(1 + random2(3), "You suddenly recall your previous life!");
    else
        forget_map("You feel lost.", 40 + random2(40));
    // Outside the branches, so it also reaches an undead player whose brain took no damage.
    apply_potion_effect(POT_CONFUSION, 1);
}

void divination_severe(const std::string&) {
    switch (random2(3)) {
    case 0: {
        // The call does the forgetting and reports it; if no spell was lost, the headache stands
        // in.
        mpr(forget_random_spell() ? "You have forgotten a spell!" : "You get a splitting headache.");
        break;
    }
    case 1: forget_map("You feel completely lost.", 100); break;
    default: damage_brain(3 + random2(3), "You suddenly recall your previous life."); break;
    }
    apply_potion_effect(POT_CONFUSION, 1);
}

// Keeps the two flags the same for both severities that teleport.
void random_teleport_player() { random_teleport(true, false); }

void translocation_mild(const std::string& cause) {
    const int roll = random2(6);
    if (roll <= 2) {
        mpr("You are caught in a localised field of spatial distortion.");
        miscast_hurt(4 + random2avg(9, 2), cause);
    } else if (roll <= 4) {
        mpr("Space bends around you!");
        // The result of the blink is not looked at: the harm below follows even if the player has
        // not moved.
        random_blink(false, false);
        miscast_hurt(4 + random2avg(7, 2), cause);
    } else {
        space_twists(1);
    }
}

// Out of seven rolls, three bring plain distortion, two a warp, one a twist with 2 to 4 vortices
// and one banishment. A third of the warps teleport, so that is 2 in 21 overall against 4 in 21
// for a blink.
void translocation_strong(const std::string& cause) {
    const int roll = random2(7);
    if (roll <= 2) {
        mpr("You are caught in a strong localised spatial distortion.");
        miscast_hurt(9 + random2avg(23, 2), cause);
    } else if (roll <= 4) {
        mpr("Space warps around you!");
        if (one_chance_in(3))
            random_teleport_player();
        else
            random_blink(false, false);
        miscast_hurt(5 + random2avg(9, 2), cause);
        apply_potion_effect(POT_CONFUSION, 40);
    } else if (roll == 5) {
        space_twists(2 + random2(3));
    } else {
        miscast_banish(cause);
    }
}

void translocation_severe(const std::string& cause) {
    switch (random2(4)) {
    case 0:
        mpr("You are caught in an extremely strong localised spatial distortion!");
        miscast_hurt(15 + random2avg(29, 2), cause);
        break;
    case 1:
        mpr("Space warps crazily around you!");
        // Always a teleport at this severity, where translocation_strong mostly blinks, and the
        // confusion rises from 40 to 60.
        random_teleport_player();
        miscast_hurt(9 + random2avg(17, 2), cause);
        apply_potion_effect(POT_CONFUSION, 60);
        break;
    case 2: miscast_banish(cause); break;
    default:
        // No fixed amount is added to the roll, unlike the harm in the cases above, and no cause
        // is passed on.
        saturate_with_energy(random2avg(19, 3));
        break;
    }
}

}  // namespace

void miscast_summoning(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_SUMMONING, severity, cause, {summoning_mild, summoning_strong, summoning_severe});
}

void miscast_divination(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_DIVINATION, severity, cause, {divination_mild, divination_strong, divination_severe});
}

void miscast_translocation(int severity, const std::string& cause) {
    run_miscast_severity(MISCAST_TRANSLOCATION, severity, cause,
                         {translocation_mild, translocation_strong, translocation_severe});
}
