#include "describe/item_text_tables.h"

// Each row completes the sentence "A magical device which ".
const std::array<const char*, NUM_WAND_TEXTS> wand_kind_texts = {
    "throws little bits of flame. ",
    "throws little bits of frost. ",
    "slows the movements of a creature. ",
    "speeds the movements of a creature. ",
    "throws small darts of magical energy that never miss. ",
    "heals a creature's wounds. ",
    "holds a creature fast, leaving it unable to move. ",
    "throws great bolts of fire. ",
    "throws great bolts of cold. ",
    "muddles the mind of a creature. ",
    "makes a creature invisible. ",
    "drills tunnels through unworked rock. ",
    "throws a ball of flame that explodes on impact. ",
    "teleports a creature away to another part of the level. ",
    "throws bolts of lightning, which may bounce off walls. ",
    "causes a creature to be transmogrified into another form. It doesn't work on you, so don't even "
    "try. ",
    "can bring a creature under the wielder's command. ",
    "drains the life from a living creature. ",
    "can produce a variety of effects. ",
    "tears a creature apart with a burst of raw force. ",
};
