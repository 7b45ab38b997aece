/*
 * Keeps shared wordings in one switch, so callers pass an id and the text stays the same
 * everywhere. Only the first message varies, with the player's feet; the others are fixed strings.
 * bug_message stands apart: it prints its lines and returns to the caller.
 */
#include "player/canned_messages.h"

#include "world/player.h"
#include "names/species.h"
#include "ui/message.h"

namespace {

// Whether the player has no feet for things to appear at: a naga (species 11)
// or mutation 59.
bool things_appear_before_the_player() {
    // Any positive level of the mutation is enough, whatever the species.
    return you.species == SPECIES_NAGA || you.mutation[59] > 0;
}

}  // namespace

void print_canned_message(int id) {
    switch (id) {
    case MSG_SOMETHING_APPEARS:
        mpr_fmt("Something appears %s!", things_appear_before_the_player() ? "before you" : "at your feet");
        break;
    case MSG_NOTHING_HAPPENS: mpr("Nothing appears to happen."); break;
    case MSG_YOU_RESIST: mpr("You resist."); break;
    case MSG_TOO_BERSERK: mpr("You are too berserk!"); break;
    case MSG_PRESENT_FORM: mpr("You can't do that in your present form."); break;
    case MSG_NOTHING_CARRIED: mpr("You aren't carrying anything."); break;
    case MSG_CANNOT_DO_YET: mpr("You can't do that yet."); break;
    case MSG_OK: mpr("Okay, then."); break;
    case MSG_UNTHINKING_ACT: mpr("Why would you want to do that?"); break;
    case MSG_SPELL_FIZZLES: mpr("The spell fizzles."); break;
    case MSG_HUH: mpr("Huh?"); break;
    case MSG_EMPTY_HANDED: mpr("You are now empty-handed."); break;
    // A new enum value stays silent until it gets a case above.
    default: break;
    }
}

void bug_message() {
    mpr("Oh dear. There appears to be a bug in the program.");
    mpr("I suggest you leave this level then save as soon as possible.");
}
