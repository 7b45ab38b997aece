// Magical contamination of the player: its level and the changes to it.
#include "player/magic_contamination.h"

#include <algorithm>

#include "world/player.h"
#include "ui/message.h"

namespace {

constexpr int most_contamination = 250;

void describe_contamination(int level) {
    if (level >= 5)
        mpr("You are engulfed in a nimbus of crackling magics!");
    else if (level == 4)
        mpr("Your entire body has taken on an eerie glow!");
    else if (level >= 1) {
        // Indexed by level - 1, so the three texts serve levels 1 to 3 and must stay in rising
        // order.
        static const char* const states[] = {"contaminated", "heavily infused", "practically glowing"};
        mpr_fmt("You are %s with residual magics%s", states[level - 1], level == 3 ? "!" : ".");
    }
}

}  // namespace

int contamination_level(int value) {
    if (value <= 5)
        return 0;
    if (value <= 15)
        return 1;
    if (value <= 25)
        return 2;
    if (value <= 40)
        return 3;
    if (value <= 60)
        return 4;
    // This carries on from the bands above without a gap: 61 gives 61 / 20 + 2 = 5, and the cap of
    // 250 gives 14.
    return value / 20 + 2;
}

int contaminate_player(int change, bool describe) {
    const int old_level = contamination_level(you.magic_contamination);
    // The sum is made and clamped as an int before it is narrowed to a byte, so 3 with a change of
    // -10 becomes 0 instead of wrapping round.
    you.magic_contamination =
        static_cast<unsigned char>(std::clamp(you.magic_contamination + change, 0, most_contamination));
    const int level = contamination_level(you.magic_contamination);
    // In the branches without describe the level must have moved, so a change below 1 there means
    // that it fell.
    if (describe)
        describe_contamination(level);
    else if (level != old_level && change < 1)
        mpr("You feel less contaminated with magical energies.", MSGCH_RECOVERY);
    else if (level != old_level)
        mpr("You feel more contaminated with magical energies.", MSGCH_WARN);
    return level;
}
