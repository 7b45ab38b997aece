/*
 * Calls creatures to the player from wielded devices, with the Evocations level deciding how well
 * it goes. The flask and the box roll for the creature's attitude, place it beside the player and
 * then check the returned slot, since there may be no room. The elemental devices roll only for
 * success and leave the rest to the summoning spell. The flask and the box change the wielded item
 * itself, so they need the device to be in the weapon slot when called.
 */
#include "items/summoning_devices.h"

#include <array>

#include "core/random.h"
#include "items/evocation_result.h"
#include "items/item_kinds.h"
#include "items/pack_items.h"
#include "magic/elemental_summoning.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_setup.h"
#include "player/canned_messages.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int no_extra = 250;
constexpr int permanent = 0;
constexpr int elemental_power = 100;
constexpr int elemental_hostility = 4;
constexpr int beast_interest = 14;

// The draw uses the array's size, so each entry has one chance in eleven; adding or repeating an
// entry shifts the odds of all the others.
constexpr std::array<int, 11> box_beasts = {
    MONS_GIANT_BAT, MONS_HOUND,        MONS_JACKAL, MONS_RAT,        MONS_ICE_BEAST,    MONS_SNAKE,
    MONS_YAK,       MONS_BUTTERFLY,    MONS_HELL_HOUND, MONS_BROWN_SNAKE, MONS_GIANT_LIZARD,
};


// The equipment entry is used as an index unchecked, so something must be wielded. The reference
// is to the pack's own record, so writing through it changes the item.
item_record& wielded_device() { return you.inventory[you.equipment[EQ_WEAPON]]; }

void release_efreet(monsters& efreet) {
    mpr("...and a huge efreet comes out.");
    holy_aura_enrage(efreet);
    // Friendliness is read after holy_aura_enrage, so the line spoken matches the attitude the
    // efreet is left with, not the one it was summoned with.
    if (monster_is_friendly(efreet))
        mpr("\"Thank you for releasing me!\"", MSGCH_TALK);
    else
        mpr("It howls insanely!");
}

}  // namespace

bool open_efreet_flask() {
    // The slot is noted before anything is summoned, and the same slot loses the flask at the end.
    const int flask_slot = you.equipment[EQ_WEAPON];
    mpr("You open the flask...");
    // The chance is level / 3 + 10 in 20: half at level 0, three quarters at level 15, and certain
    // from level 30.
    const bool friendly = random2(20) < evocations_level() / 3 + 10;
    const int slot = summon_monster_near(MONS_EFREET, permanent, friendly ? beh_friendly : beh_hostile,
                                         you.grid_pos.x, you.grid_pos.y, FOE_PLAYER, no_extra, false, false, true);
    if (summon_placed(slot))
        release_efreet(current_level.mons[slot]);
    else
        print_canned_message(MSG_NOTHING_HAPPENS);
    decrease_pack_item_quantity(flask_slot, 1);
    return true;
}

bool open_box_of_beasts() {
    mpr("You open the lid...");
    // The chance is 60 percent at level 0 and rises a point per level; from level 40 a beast is
    // always tried for, and the box can no longer become empty.
    if (random2(100) < evocations_level() + 60) {
        const int type = box_beasts[static_cast<std::size_t>(random2(static_cast<int>(box_beasts.size())))];
        // Hostility is one chance in level + 5: one in 5 at level 0, one in 20 at level 15.
        const bool hostile = one_chance_in(evocations_level() + 5);
        const int degree = 2 + random2(4);
        const int slot = summon_near_player(type, degree, hostile ? beh_hostile : beh_friendly, hostile ? FOE_PLAYER : you.pet_target);
        // With no room the player sees only the lid open, and the box is kept unchanged.
        if (!summon_placed(slot))
            return false;
        mpr("...and something leaps out!");
        xom_react_to_interest(beast_interest);
        return true;
    }
    // Reached only when the first roll fails. At level 0 that is 40 percent, and a sixth of it,
    // about 7 percent of openings, empties the box.
    if (!one_chance_in(6)) {
        mpr("...but nothing happens.");
        return false;
    }
    mpr("...but the box appears empty.");
    // The kind is changed in place, so the casket keeps the box's pack slot and stays wielded;
    // wield_change is set because the item in hand is now a different one.
    wielded_device().kind = MISC_EMPTY_EBONY_CASKET;
    you.wield_change = true;
    return false;
}

int evoke_elemental_device(int elemental_type) {
    // The roll is 0 to 29 and the level must exceed it, so level 0 always fails, level 15 works
    // half the time and level 30 always works. A failure returns 0, which trains nothing.
    if (evocations_level() <= random2(30)) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return 0;
    }
    // Power and hostility are fixed, so Evocations decides whether the device works but not how
    // strong the call is.
    cast_summon_elemental(elemental_power, elemental_type, elemental_hostility);
    return exercise_one_time_in_five();
}
