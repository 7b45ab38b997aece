// Raising and lowering one of the player's attributes with its message.
#include "player/stat_modify.h"

#include "core/interrupt_request.h"
#include "core/random.h"
#include "names/activity_kinds.h"
#include "player/burden_update.h"
#include "player/stat_changes.h"
#include "ui/message.h"

namespace {

// Rising word, falling word, by stat.
constexpr const char* stat_words[][2] = {{"stronger.", "weaker."}, {"agile.", "clumsy."}, {"clever.", "stupid."}};

}  // namespace

void modify_stat(int stat, int amount, bool quiet) {
    if (amount == 0)
        return;
    // Comes before the stat is checked, so a loss interrupts even when the number turns out to be
    // invalid.
    if (amount < 0)
        interrupt_activity(AI_STAT_CHANGE);
    // Must precede the range test, which would reject 255.
    if (stat == STAT_RANDOM)
        stat = random2(3);
    if (stat < STAT_STRENGTH || stat > STAT_INTELLIGENCE)
        return;
    // Stat 1 with amount -2 picks the second word of the second pair, "clumsy."
    if (!quiet)
        mpr(std::string("You feel ") + stat_words[stat][amount > 0 ? 0 : 1],
            amount > 0 ? MSGCH_INTRINSIC_GAIN : MSGCH_WARN);
    // The order is strength, intelligence, dexterity, unlike the stat numbers, where dexterity is
    // 1.
    modify_all_stats(stat == STAT_STRENGTH ? amount : 0, stat == STAT_INTELLIGENCE ? amount : 0,
                     stat == STAT_DEXTERITY ? amount : 0);
    if (stat == STAT_STRENGTH)
        update_burden();
}
