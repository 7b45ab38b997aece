#include "monsters/monster_messages.h"

#include <string>

#include "player/player_surroundings.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"
#include "ui/message.h"
#include "ui/message_channel.h"

bool monster_text_message(const monsters& monster, std::string_view text, int channel, int param,
                          int description_level) {
    // A spell is announced even when its caster cannot be made out.
    if (channel == MSGCH_MONSTER_SPELL ? !monster_near_foe(monster, FOE_PLAYER) : !monster.perceptible_to_player())
        return false;
    std::string line = monster.name(description_level);
    line += text;
    mpr(line, channel, param);
    return true;
}

void monster_slurping_noise(const monsters& monster) {
    if (in_silence_radius(you.grid_pos) || in_silence_radius(monster.pos()))
        return;
    mpr(std::string("You hear a") + (monster_near_foe(monster, FOE_PLAYER) ? "" : " distant") + " slurping noise.",
        MSGCH_SOUND);
}
