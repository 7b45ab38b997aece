/*
 * Applies the effect of a multi-turn activity whose turns have run out. The queue entry is copied
 * and dispatched on its kind, and each handler reads the entry's two parameters in its own way.
 * Afterwards the status panel is redrawn, the entry is popped if it still heads the queue, and
 * continue_activity steps the next one. That call can come straight back here for an entry with no
 * turns left, so a chain of such entries finishes in one go.
 */
#include "game/activity_finish.h"

#include "world/level_state.h"
#include "names/activity_kinds.h"
#include "game/activity_queue.h"
#include "game/leap_finish.h"
#include "items/butchering.h"
#include "game/stairs_commands.h"
#include "describe/tutorial.h"
#include "items/artefact.h"
#include "items/artefact_equip.h"
#include "items/drop_commands.h"
#include "items/jewellery_commands.h"
#include "items/shield_warnings.h"
#include "items/unequip_effects.h"
#include "items/wielding.h"
#include "player/stat_modify.h"
#include "religion/god_reactions.h"
#include "items/identification.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "magic/earth_spells.h"
#include "magic/spell_letters.h"
#include "names/mutation_type.h"
#include "player/butchery.h"
#include "player/natural_claws.h"
#include "religion/corpse_offerings.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "ui/message.h"
#include "travel/stash_updates.h"
#include "view/view_drawing.h"

namespace {

constexpr int mut_fangs = 60;
constexpr int ego_stat_bonus = 3;
constexpr int tutorial_cursed_item = 33;
constexpr int cursed_armour_interest = 128;

// Slots run from 0 to ENDOFPACK - 1; the armour handlers return without a message for a slot
// outside that range.
bool valid_pack_slot(int slot) { return slot >= 0 && slot < ENDOFPACK; }

void mark_armour_redraws() {
    you.redraw_armour_class = true;
    you.redraw_evasion = true;
}

void finish_eating(const activity& finished) {
    mpr(you.species == SPECIES_VAMPIRE ? "You finish drinking." : "You finish eating.");
    // With parm1 at 0 the meal ends on the plain message, with no verdict on how filling it was.
    if (finished.parm1 == 0)
        return;
    // Integer division by ten in effect: 149 gives 14 and is extremely unsatisfying, 150 gives 15
    // and is not very filling, 350 gives 35 and draws no remark.
    const int share = finished.parm1 * 100 / 1000;
    if (share <= 14)
        mpr("That was extremely unsatisfying.");
    else if (share <= 34)
        mpr("That was not very filling.");
}

void finish_armour_off(int slot) {
    if (!valid_pack_slot(slot))
        return;
    mpr("You finish taking off " + item_display_name(you.inventory[slot], 5) + ".");
    const int eq = armour_slot(you.inventory[slot]);
    // Body armour is cleared whatever its equipment entry holds; slots 1 to 5 are cleared only if
    // they name this pack slot, so another piece worn there stays on. -1 marks an empty slot.
    if (eq == EQ_BODY_ARMOUR)
        you.equipment[EQ_BODY_ARMOUR] = -1;
    else if (eq >= 1 && eq <= 5 && you.equipment[eq] == slot)
        you.equipment[eq] = -1;
    // Called after the equipment entry is emptied, so the effects are undone with the piece
    // already counted as off.
    unwear_armour_effects(slot);
    mark_armour_redraws();
}

void finish_butchering(const activity& finished) {
    // A null corpse is an ordinary case: butcher_step sets the duration to 0 when the corpse is
    // gone, which leads here and to the stop message.
    if (item_record* corpse = corpse_under_player(finished.parm1)) {
        const bool ripping = claws_usable() || you.mutation[mut_fangs] >= 3;
        mpr(std::string("You finish ") + (ripping ? "ripping" : "chopping") + " the corpse into pieces.");
        // A vampire is spared the remark only while praying to a god who accepts corpse offerings;
        // either condition alone is not enough.
        if (you.species == SPECIES_VAMPIRE &&
            !(god_accepts_corpse_offerings(you.religion) && you.duration[DURATION_PRAYER] > 0))
            mpr("What a waste.");
        butcher_corpse(*corpse);
        // A berserk penalty of -1 is left as it stands; other values go back to 0.
        if (you.duration[DURATION_BERSERK] && you.berserk_penalty != -1) {
            mpr("You enjoyed that.");
            you.berserk_penalty = 0;
        }
    } else {
        mpr("You stop butchering the corpse.");
    }
    stash_note_items_here(-1, -1);
}

void finish_memorising(int spell) {
    mpr("You finish memorising.");
    add_known_spell(spell);
}

void finish_passwall(const activity& finished) {
    mpr("You finish merging with the rock.");
    more_prompt();
    finish_passwall_at(finished.parm1, finished.parm2);
}

// Interruptible and uninterruptible waits end silently. A kind without a case of its own gets the
// generic message and no other effect.
void finish_by_kind(const activity& finished) {
    switch (finished.kind) {
    case ACT_EAT: finish_eating(finished); break;
    case ACT_ARMOUR_ON: finish_armour_on(finished.parm1); break;
    case ACT_ARMOUR_OFF: finish_armour_off(finished.parm1); break;
    case ACT_MEMORISE: finish_memorising(finished.parm1); break;
    case ACT_BUTCHER: finish_butchering(finished); break;
    case ACT_PASSWALL: finish_passwall(finished); break;
    case ACT_ASCENDING_STAIRS: go_upstairs(); break;
    // The parameter is narrowed to a signed char, so 255 would arrive as -1.
    case ACT_DESCENDING_STAIRS: go_downstairs(static_cast<signed char>(finished.parm1)); break;
    case ACT_JEWELLERY_ON: put_on_jewellery_command(finished.parm1); break;
    case ACT_WEAPON_SWAP: finish_weapon_swap(finished.parm1); break;
    case ACT_DROP_ITEM: finish_item_drop(finished.parm1, finished.parm2); break;
    case ACT_LEAP_FROM_SHADOWS: finish_leap(finished.parm1, finished.parm2); break;
    case ACT_INTERRUPTIBLE:
    case ACT_UNINTERRUPTIBLE: break;
    default: mpr("You finish doing something."); break;
    }
}

// Holds the egos whose message is fixed. Null sends announce_ego on to those that depend on the
// player's state or change a stat.
const char* ego_message(int ego) {
    switch (ego) {
    case 2: return "You feel resistant to fire.";
    case 3: return "You feel resistant to cold.";
    case 4: return "You feel healthy.";
    case 5: return "You feel perceptive.";
    case 11: return "You feel rather light.";
    case 12: return "You feel resistant to magic.";
    case 13: return "You feel protected.";
    case 14: return "You feel stealthy.";
    case 15: return "You feel resistant to extremes of temperature.";
    case 16: return "Your life-force is being protected.";
    default: return nullptr;
    }
}

void wear_in_slot(int eq, int slot) {
    // The icy armour spell gives way to real body armour: its duration is zeroed here, with its
    // own ending message, before the new piece is recorded.
    if (eq == EQ_BODY_ARMOUR && you.duration[DURATION_ICY_ARMOUR]) {
        mpr("Your icy armour melts away.", MSGCH_DURATION);
        you.redraw_armour_class = true;
        you.duration[DURATION_ICY_ARMOUR] = 0;
    }
    if (eq == EQ_SHIELD && you.duration[DURATION_ICY_SHIELD]) {
        mpr("Your icy shield evaporates.", MSGCH_DURATION);
        you.duration[DURATION_ICY_SHIELD] = 0;
    }
    // An eq outside this range records nothing, though the rest of finish_armour_on still runs.
    if (eq >= 1 && eq <= EQ_BODY_ARMOUR)
        you.equipment[eq] = static_cast<signed char>(slot);
}

void announce_ego(int ego) {
    if (const char* text = ego_message(ego)) {
        mpr(text);
        return;
    }
    switch (ego) {
    case 1:
        if (you.species != SPECIES_NAGA && !you.mutation[MUT_HOOVES])
            mpr("You feel quick on your feet.");
        else
            mpr("You feel quick.");
        break;
    case 6:
        if (!you.duration[DURATION_INVISIBLE])
            mpr("You become transparent for a moment.");
        break;
    case 10:
        mpr("You feel rather ponderous.");
        you.redraw_evasion = true;
        break;
    case 17:
        mpr(you.skills[SKILL_SPELLCASTING] ? "You feel extremely powerful." : "You feel strangely numb.");
        break;
    // These three egos raise a stat by 3 and print no text of their own here.
    case 7: modify_stat(STAT_STRENGTH, ego_stat_bonus, false); break;
    case 8: modify_stat(STAT_DEXTERITY, ego_stat_bonus, false); break;
    case 9: modify_stat(STAT_INTELLIGENCE, ego_stat_bonus, false); break;
    default: break;
    }
}

// Entries carry no identifier, so equality in these four fields stands for being the same entry.
bool same_activity(const activity& a, const activity& b) {
    return a.kind == b.kind && a.duration == b.duration && a.parm1 == b.parm1 && a.parm2 == b.parm2;
}

}  // namespace

void finish_armour_on(int slot) {
    if (!valid_pack_slot(slot))
        return;
    item_record& armour = you.inventory[slot];
    // Set before the name is built, so the message below describes the item with its
    // identification bits already in place.
    set_ident_bits(armour, 0xf);
    mpr("You finish putting on " + item_display_name(armour, 5) + ".");
    wear_in_slot(armour_slot(armour), slot);
    announce_ego(armour_ego(armour));
    // The artefact effects are looked up by pack slot and run once wear_in_slot has recorded the
    // piece as worn.
    if (item_is_random_artefact(armour) || item_is_unrandom_artefact(armour) || item_is_fixed_artefact(armour))
        artefact_equip_effects_by_slot(slot);
    if (item_is_cursed(armour)) {
        mpr("Oops, that feels deathly cold.");
        tutorial_event(tutorial_cursed_item);
        xom_react_to_interest(cursed_armour_interest);
    }
    if (armour_is_shield(armour))
        warn_shield_after_wield();
    mark_armour_redraws();
}

void finish_activity(const activity& finished) {
    const activity copy = finished;  // the queue may change under the reference
    finish_by_kind(copy);
    you.wield_change = true;
    update_status_panel();
    // A message of the finish may have halted this activity already; popping again would
    // drop the next one unfinished.
    if (!you.activity_queue.empty() && same_activity(you.activity_queue.front(), copy))
        pop_activity();
    // Returns at once on an empty queue; otherwise the next entry gets its first step without
    // waiting for another cycle.
    continue_activity();
}
