// Rotting flesh and disease on the player.
#include "player/player_rot.h"

#include <algorithm>

#include "describe/tutorial.h"
#include "world/player.h"
#include "ui/message.h"

bool rot_player_flesh(int amount) {
    if (amount <= 0)
        return false;
    // Tested after the amount, so an undead player sees the message only for a positive amount.
    if (you.undead_state != 0) {
        mpr("You feel terrible.");
        return false;
    }
    // The limit is checked before adding, so 39 pending plus 20 makes 59. From 40 on nothing is
    // added, yet the result is still true.
    if (you.rotting <= 39) {
        mpr_fmt_channel(MSGCH_WARN, "You feel your flesh %s away!",
                        you.rotting == 0 ? "start to rot" : "rotting");
        you.rotting += amount;
    }
    return true;
}

bool sicken_player(int amount) {
    if (you.undead_state != 0 || amount < 1)
        return false;
    mpr("You feel ill.");
    // Capped as an int before the cast, so 200 + 100 is stored as 210 and does not wrap in the
    // byte.
    you.disease = static_cast<unsigned char>(std::min(you.disease + amount, 210));
    tutorial_event(31);
    return true;
}
