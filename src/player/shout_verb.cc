/*
 * Chooses the shout's word and loudness by the current transformation. Both switches must list the
 * same forms, or the word and the loudness no longer match.
 */
#include "player/shout_verb.h"

#include "player/transformation_type.h"
#include "world/player.h"

const char* player_shout_verb() {
    switch (you.attribute[ATTR_TRANSFORMATION]) {
    case TRAN_DRAGON: return "roar";
    case TRAN_SPIDER: return "hiss";
    default: return "yell";
    }
}

int player_shout_loudness() {
    switch (you.attribute[ATTR_TRANSFORMATION]) {
    case TRAN_DRAGON: return 18;
    case TRAN_SPIDER: return 8;
    default: return 12;
    }
}
