#include "monsters/monster_messages.h"

#include "world/monster.h"
#include "world/sight.h"
#include "ui/message.h"
#include "ui/message_channel.h"

bool monster_text_message(const monsters& monster, const std::string& text, int channel, int param,
                          int description_level) {
    // A spell is announced even when its caster cannot be made out.
    if (channel == MSGCH_MONSTER_SPELL ? !monster_near_foe(monster, FOE_PLAYER) : !monster.perceptible_to_player())
        return false;
    mpr(monster.name(description_level) + text, channel, param);
    return true;
}
