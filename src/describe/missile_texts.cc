/*
 * Maps missile kind, net wear and brand numbers to fixed texts, returning null where there is
 * nothing to say so that the caller can skip the append.
 */
#include "describe/missile_texts.h"

#include <array>

#include "items/item_kinds.h"

namespace {

// The position of a row is the kind number, so the order must follow the kind constants.
constexpr std::array<const char*, MISSILE_TEXT_ROWS> kind_texts = {
    "A stone. It can be thrown by hand or fired with a sling. ",
    "An arrow, to be shot with a bow. ",
    "A crossbow bolt. ",
    "A small throwing weapon. ",
    "A needle. It can be fired with a blowgun. ",
    "A rock, used by giants as a missile. ",
    "A small heavy projectile made of lead. It can be fired from a sling.",
    "A long, light polearm that can be thrown by hand. ",
    "A throwing net as used by gladiators. ",
    "",
    "A purple vegetable. The presence of this object in the game indicates a bug. ",
};

}  // namespace

const char* missile_kind_text(int kind) {
    if (kind < 0 || kind >= MISSILE_TEXT_ROWS)
        return nullptr;
    return kind_texts[kind];
}

// The tests run from least to most worn, and the first match wins. A plus of -3 fails the -2 test
// and passes the -4 test, giving "slightly damaged"; -7 and below fall through to the last text.
const char* net_condition_word(int plus) {
    if (plus >= 0)
        return nullptr;
    if (plus >= -2)
        return "a little worn";
    if (plus >= -4)
        return "slightly damaged";
    if (plus >= -6)
        return "damaged";
    return "heavily frayed";
}

const char* missile_brand_text(int special) {
    switch (special) {
    case SPMSL_FLAME: return "$When fired from an appropriate launcher, it turns into a bolt of flame. ";
    case SPMSL_ICE: return "$When fired from an appropriate launcher, it turns into a bolt of ice. ";
    case SPMSL_POISONED:
    // The value after it, held by no kind of missile today, reads as poisoned too.
    case SPMSL_POISONED + 1: return "$It is coated with poison. ";
    default: return nullptr;
    }
}
