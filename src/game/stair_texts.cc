/*
 * Chooses the line the player reads for a change of level, from the feature taken, the direction
 * and the way the player moves. stair_messages tells of the journey and hatch_closes_message adds
 * the hatch's closing; callers use them separately, so the hatch line does not depend on the old
 * level type.
 */
#include "game/stair_texts.h"

#include "core/place.h"
#include "names/feature_names.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "ui/message.h"

namespace {

// "fly", "float" or the walker's own verb.
const char* movement_verb(const char* on_foot) {
    // Flying is tested first because the airborne test below would answer "float" for it.
    if (you.flight_mode() == FL_FLY)
        return "fly";
    return you.is_airborne() ? "float" : on_foot;
}

}  // namespace

void stair_messages(int feature, bool going_up, int old_level_type) {
    if (old_level_type != LEVEL_DUNGEON)
        return;
    // Portals are sorted out first, then ordinary stairs; what remains is a hatch. A walker going
    // up by stairs reads "You climb upwards.", one going down a hatch "You slide downwards."
    if (feature == feat::enter_portal_vault || feature == feat::exit_portal_vault)
        mpr("The world spins around you as you enter the gateway.");
    else if (!feature_is_escape_hatch(feature))
        mpr_fmt("You %s %swards.", movement_verb("climb"), going_up ? "up" : "down");
    else if (going_up)
        mpr("A mysterious force pulls you upwards.");
    else
        mpr_fmt("You %s downwards.", movement_verb("slide"));
}

void hatch_closes_message(int feature, bool) {
    if (feature_is_escape_hatch(feature))
        mpr("The hatch slams shut behind you.");
}
