#include "monsters/monster_messages.h"

#include "world/monster.h"
#include "ui/message.h"

bool monster_text_message(const monsters& monster, const std::string& text, int channel, int param,
                          int description_level) {
    if (!monster.perceptible_to_player())
        return false;
    mpr(monster.name(description_level) + text, channel, param);
    return true;
}
