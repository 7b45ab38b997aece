#include "religion/ability_effects.h"

#include "names/ability_type.h"
#include "names/skill_names.h"
#include "player/hunger.h"
#include "player/player_berserk.h"
#include "player/skills.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// A rage needs a body that is not hungry.
bool too_hungry_to_berserk() {
    if (you.hunger_state >= HS_SATISFIED)
        return false;
    mpr("You're too hungry to berserk.");
    return true;
}

bool evoke_berserk_rage() {
    if (too_hungry_to_berserk() || !player_can_berserk(true))
        return false;
    if (start_berserk(true))
        exercise_skill(SKILL_EVOCATIONS, 1);
    return true;
}

bool trog_berserk() {
    if (too_hungry_to_berserk())
        return false;
    start_berserk(true);
    return true;
}

bool end_duration(const char* message, int duration, int left) {
    mpr(message);
    you.duration[duration] = left;
    return true;
}

}  // namespace

bool perform_ability_effect(int ability) {
    switch (ability) {
    case ABIL_EVOKE_BERSERK: return evoke_berserk_rage();
    case ABIL_TROG_BERSERK: return trog_berserk();
    case ABIL_EVOKE_TURN_VISIBLE: return end_duration("You feel less transparent.", DURATION_INVISIBLE, 1);
    case ABIL_EVOKE_STOP_LEVITATING: return end_duration("You feel heavy.", DURATION_LEVITATION, 1);
    case ABIL_END_TRANSFORMATION: return end_duration("You feel almost normal.", DURATION_TRANSFORMATION, 2);
    default:
        // TODO: the effects of the other abilities (breaths, summons, god powers, Renounce
        // Religion and the rest), with "Angry and generous gods".
        mpr("Sorry, you can't do that.");
        return false;
    }
}
