// The words for the player's body parts in the current form.
#include "magic/body_part_words.h"

#include "player/natural_claws.h"
#include "player/transformation_type.h"
#include "world/player.h"

// The claws flag matters only in the default case; the listed forms have a fixed word whatever the
// player's natural hands are.
std::string hand_word_for(int transformation, bool claws, bool plural) {
    std::string word;
    switch (transformation) {
    case TRAN_SPIDER: word = "front leg"; break;
    case TRAN_BLADE_HANDS: word = "scythe-like blade"; break;
    case TRAN_ICE_BEAST: word = "hand"; break;
    case TRAN_DRAGON: case TRAN_SERPENT_OF_HELL: case TRAN_BAT: word = "foreclaw"; break;
    case TRAN_AIR: word = "misty tendril"; break;
    default: word = claws ? "claw" : "hand"; break;
    }
    // Adding an s is enough because each phrase ends in a regular noun, as in "front legs".
    return plural ? word + "s" : word;
}

std::string your_hand(bool plural) {
    const int form = you.attribute[ATTR_TRANSFORMATION];
    // Only these three forms keep the player's own hands, so natural claws are considered for them
    // alone; another form without a word of its own gets "hand".
    const bool natural_form = form == TRAN_NONE || form == TRAN_STATUE || form == TRAN_LICH;
    return hand_word_for(form, natural_form && claws_usable(), plural);
}
