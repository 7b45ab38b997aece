/*
 * Raises a lowered attribute back to its recorded maximum. slot_of gathers the player's fields for
 * one attribute, so a single path serves all three, and the request for all of them calls that
 * path once for each.
 */
#include "player/stat_restore.h"

#include <string>

#include "core/random.h"
#include "player/burden_update.h"
#include "player/stat_modify.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Points into the player's record, so writing through a slot changes the player directly.
struct stat_slot {
    signed char* current;
    signed char* maximum;
    bool* redraw;
    const char* word;
};

stat_slot slot_of(int stat) {
    switch (stat) {
    case STAT_STRENGTH: return {&you.strength, &you.max_strength, &you.redraw_strength, "strength"};
    case STAT_DEXTERITY: return {&you.dex, &you.max_dex, &you.redraw_dexterity, "dexterity"};
    default: return {&you.intel, &you.max_intel, &you.redraw_intelligence, "intelligence"};
    }
}

}  // namespace

bool restore_stat(int stat, bool quiet) {
    if (stat == RESTORE_ALL_STATS) {
        bool changed = false;
        // The call stands left of the ||, so an attribute already restored cannot stop the later
        // ones from being tried.
        for (int each : {STAT_STRENGTH, STAT_DEXTERITY, STAT_INTELLIGENCE})
            changed = restore_stat(each, quiet) || changed;
        return changed;
    }
    if (stat == RESTORE_RANDOM_STAT)
        stat = random2(3);
    if (stat < STAT_STRENGTH || stat > STAT_INTELLIGENCE)
        return false;
    const stat_slot slot = slot_of(stat);
    // An attribute at or above its maximum stays as it is, without message or redraw.
    if (*slot.current >= *slot.maximum)
        return false;
    if (!quiet)
        mpr(std::string("You feel your ") + slot.word + " returning.");
    *slot.current = *slot.maximum;
    *slot.redraw = true;
    if (stat == STAT_STRENGTH)
        update_burden();
    return true;
}
