/*
 * Draws one of seven outcomes and prints its message, changing nothing on the caster or the
 * player. Texts that continue the caster's name go out through the monster's message, the rest as
 * they stand.
 */
#include "monsters/monster_cantrip.h"

#include "core/random.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/monster.h"

namespace {

constexpr int cantrip_outcomes = 7;

// Texts starting with a blank or an apostrophe follow the caster's name.
void say(const monsters& caster, const char* text, int channel) {
    if (text[0] == ' ' || text[0] == '\'')
        monster_text_message(caster, text, channel);
    else
        mpr(text, channel);
}

const char* resist_text() {
    return one_chance_in(20) ? "You resist (whatever that was supposed to do)." : "You resist.";
}

}  // namespace

void monster_cantrip(const monsters& caster) {
    const int roll = random2(cantrip_outcomes);
    // These are the rolls whose text begins with "You", so the set must be kept in step with the
    // switch below.
    const bool at_player = roll == 1 || roll == 2 || roll == 6;
    if (at_player && monster_is_friendly(caster)) {
        say(caster, " shimmers for a moment.", MSGCH_MONSTER_ENCHANT);
        return;
    }
    switch (roll) {
    case 0: say(caster, " glows brightly for a moment.", MSGCH_MONSTER_ENCHANT); break;
    case 1: say(caster, "You feel troubled.", MSGCH_PLAIN); break;
    case 2: say(caster, "You feel a wave of unholy energy pass over you.", MSGCH_PLAIN); break;
    case 3: say(caster, " looks stronger.", MSGCH_MONSTER_ENCHANT); break;
    case 4: say(caster, " becomes somewhat translucent.", MSGCH_MONSTER_ENCHANT); break;
    case 5: say(caster, "'s eyes start to glow.", MSGCH_MONSTER_ENCHANT); break;
    // Roll 6 alone gets here. Only this outcome makes the second draw in resist_text, and a
    // friendly caster has already returned.
    default: say(caster, resist_text(), MSGCH_PLAIN); break;
    }
}
