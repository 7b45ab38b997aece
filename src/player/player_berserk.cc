#include "player/player_berserk.h"

#include "ui/message.h"
#include "world/player.h"

namespace {

bool refuse(bool verbose, const char* why) {
    if (verbose)
        mpr(why);
    return false;
}

}  // namespace

bool player_can_berserk(bool verbose) {
    if (you.duration[DURATION_BERSERK] > 0)
        return refuse(verbose, "You're already berserk!");
    if (you.duration[DURATION_EXHAUSTED] > 0)
        return refuse(verbose, "You're too exhausted to go berserk.");
    if (you.undead_state != 0)
        return refuse(verbose, "You cannot raise a blood rage in your lifeless body.");
    return true;
}
