#include "player/player_poison.h"

#include "world/player.h"
#include "ui/message.h"

void reduce_player_poison(int amount) {
    int& poison = you.duration[DURATION_POISONED];
    if (poison <= 0 || amount <= 0)
        return;
    poison -= amount;
    if (poison > 0) {
        mpr("You feel a little better.", MSGCH_RECOVERY);
        return;
    }
    poison = 0;
    mpr("You feel better.", MSGCH_RECOVERY);
}
