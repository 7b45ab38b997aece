// The Hells' menace during the slow world update: voices and dread, miscasts and demons.
#include "game/hell_menace.h"

#include "core/branch.h"
#include "core/random.h"
#include "magic/miscast.h"
#include "magic/spell_schools.h"
#include "world/monster.h"
#include "monsters/monster_family_pickers.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "player/player_species.h"
#include "ui/message.h"

namespace {

// Also the range of the roll in hell_menace, so it must match the number of texts below.
constexpr int menace_messages = 17;
constexpr int greater_demons = 2;
constexpr int extra_summons = 4;

// Messages 0-6 are voices, 7-9 plain, 10-14 warnings, 15 and 16 sounds.
constexpr const char* menace_texts[menace_messages] = {
    "\"You will not leave this place.\"",
    "\"Die, mortal!\"",
    "\"We do not forgive those who trespass against us!\"",
    "\"Trespassers are not welcome here!\"",
    "\"You do not belong in this place!\"",
    "\"Leave now, before it is too late!\"",
    "\"We have you now!\"",
    "You smell brimstone.",
    "You feel lost and a long, long way from home...",
    "You shiver with fear.",
    "You feel a terrible foreboding...",
    "Something frightening happens.",
    "You sense an ancient evil watching you...",
    "You suddenly feel all small and vulnerable.",
    "You sense a hostile presence.",
    "A gut-wrenching scream fills the air!",
    "You hear words spoken in a strange and terrible language...",
};

// The limits follow the order of menace_texts, so a text that is inserted or moved needs them
// adjusted: roll 9 is still plain, roll 10 already a warning.
int menace_channel(int roll) {
    if (roll <= 6)
        return MSGCH_TALK;
    if (roll <= 9)
        return MSGCH_PLAIN;
    return roll <= 14 ? MSGCH_WARN : MSGCH_SOUND;
}

// The level and failure are drawn now, so the rolls after them stay where they are.
void hell_miscast(unsigned school) {
    // random2(6) gives 0 to 5, so the level runs from 4 to 9. The two draws are separate
    // statements because C++ leaves the order of calls within one argument list open.
    const int level = random2(6) + 4;
    const int failure = random2avg(97, 3);
    miscast_effect(static_cast<int>(school), level, failure, MISCAST_SEVERITY_COMPUTED, "the effects of Hell");
}

// Of the eight rolls, 4 to 7 give necromancy, 2 and 3 summoning, 1 conjuration and 0 enchantment.
unsigned random_hell_school() {
    const int roll = random2(8);
    if (roll >= 4)
        return SCHOOL_NECROMANCY;
    if (roll >= 2)
        return SCHOOL_SUMMONING;
    return roll == 1 ? SCHOOL_CONJURATION : SCHOOL_ENCHANTMENT;
}

// Permanent and hostile, after the player, with nothing extra.
void summon_hell_monster(int type) {
    summon_near_player(type, 0, beh_hostile, FOE_PLAYER);
}

// Only Dis draws a random number for its demon. Gehenna has no case of its own and takes the
// default.
int branch_demon() {
    switch (you.branch) {
    case BRANCH_DIS: return random_demon_type(greater_demons);
    case BRANCH_COCYTUS: return MONS_ICE_FIEND;
    case BRANCH_TARTARUS: return MONS_SHADOW_FIEND;
    default: return MONS_FIEND;
    }
}

// Tartarus takes the default here.
unsigned branch_school() {
    switch (you.branch) {
    case BRANCH_DIS: return SCHOOL_EARTH;
    case BRANCH_GEHENNA: return SCHOOL_FIRE;
    case BRANCH_COCYTUS: return SCHOOL_ICE;
    default: return SCHOOL_NECROMANCY;
    }
}

// Of 27 rolls, 18 to 26 bring a miscast from a random school and 0 to 7 nothing. For 8 to 17 a
// second roll decides: 3 or 4 out of 0 to 4 brings the branch's demon, the rest a miscast of the
// branch's school. That makes 9, 8, 4 and 6 parts in 27.
void miscast_or_demon() {
    const int roll = random2(27);
    if (roll >= 18)
        hell_miscast(random_hell_school());
    else if (roll >= 8 && random2(5) >= 3)
        summon_hell_monster(branch_demon());
    else if (roll >= 8)
        hell_miscast(branch_school());
}

// Two times in three nothing comes. Otherwise one monster is certain to be requested and four more
// have a chance of one in three each, so one to five requests are made.
void summon_hell_monsters() {
    if (!one_chance_in(3))
        return;
    summon_hell_monster(random_monster_request);
    for (int i = 0; i < extra_summons; ++i)
        if (one_chance_in(3))
            summon_hell_monster(random_monster_request);
}

}  // namespace

// The roll indexes menace_texts unchecked, so it must lie in 0 to 16.
menace_message hell_menace_message(int roll, bool smells) {
    if (roll == 7 && !smells)
        return {"Brimstone rains from above.", MSGCH_PLAIN};
    return {menace_texts[roll], menace_channel(roll)};
}

void hell_menace() {
    // The place is tested before the coin, so that no random number is used up outside the Hells.
    if (!player_in_hell_subbranch() || !coinflip())
        return;
    const menace_message message = hell_menace_message(random2(menace_messages), has_sense_of_smell());
    // Printed before the effects, so that the menace reads as their announcement.
    mpr(message.text, message.channel);
    miscast_or_demon();
    summon_hell_monsters();
}
