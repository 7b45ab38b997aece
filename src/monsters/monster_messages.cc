#include "monsters/monster_messages.h"

#include <string>

#include "monsters/monster_name.h"
#include "player/player_surroundings.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"
#include "ui/message.h"
#include "ui/message_channel.h"

namespace {

// The joined line is built in a kept buffer, so that a name and text longer than a short string
// need no allocation each time. Its text never outlives the message; a message printed while
// another is being printed builds its line apart.
class line_buffer {
public:
    line_buffer() : borrowed(!kept_in_use) {
        if (borrowed)
            kept_in_use = true;
    }
    ~line_buffer() {
        if (borrowed)
            kept_in_use = false;
    }
    line_buffer(const line_buffer&) = delete;
    line_buffer& operator=(const line_buffer&) = delete;

    std::string& line() { return borrowed ? kept : own; }

private:
    static inline std::string kept;
    static inline bool kept_in_use = false;
    bool borrowed;
    std::string own;
};

}  // namespace

bool monster_text_message(const monsters& monster, std::string_view text, int channel, int param,
                          int description_level) {
    // A spell is announced even when its caster cannot be made out.
    if (channel == MSGCH_MONSTER_SPELL ? !monster_near_foe(monster, FOE_PLAYER) : !monster.perceptible_to_player())
        return false;
    line_buffer buffer;
    std::string& line = buffer.line();
    line.clear();
    append_monster_name(line, monster, description_level);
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
