// The player's transformations: starting, extending and ending a form.
#include "player/transformations.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "items/floor_item_copy.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "items/pack_items.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/equipment_removal.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "player/net_search.h"
#include "player/nets.h"
#include "player/player_armour_weight.h"
#include "player/species_genus.h"
#include "player/square_move.h"
#include "player/stat_modify.h"
#include "player/transformation_type.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player_activity.h"

namespace {

constexpr int untransformed_glyph = '@';
constexpr int untransformed_colour = 7;
// Limits extensions only; a first duration is held by the row's cap, which is higher for the
// serpent (120) and air (150).
constexpr int longest_form = 100;
constexpr int fully_undead = 2;
constexpr unsigned hunger_redraw_mask = 0x01;
// Bits 0 to 6, so a form with this mask leaves slots 7 to 9 worn; only air's 0x3FF takes all ten.
constexpr unsigned all_armour_slots = 0x7F;

// One form's numbers, read both when it starts and when it ends. Strength, dexterity and hit
// points are undone from the same row, so the values must not vary while a form runs.
struct form_row {
    int glyph;  // 0 leaves the glyph as it is
    int colour;
    bool two_rolls;
    // Added to one random2(power) roll, or to two when two_rolls is set, before cap cuts the sum.
    int base_turns;
    int cap;
    int strength;
    int dexterity;
    // Factor on hit points in tenths: 16 means x1.6, and 10 skips the scaling.
    int hit_point_tenths;
    // Bit n stands for equipment slot n; converted to equipment_slots in become.
    unsigned falls_away;
    int size;
    bool cuts_bare_handed;
};

constexpr int keep = form_keeps_species_size;

// Forms 0 (none) to 9.
constexpr auto forms = std::to_array<form_row>({
    {'@', 7, false, 0, 0, 0, 0, 10, 0, keep, false},
    {'s', 6, true, 10, 60, 0, 5, 10, all_armour_slots, 0, false},
    {0, 0, false, 10, 100, 0, 0, 10, 0x29, keep, true},
    {'8', 7, true, 20, 100, 2, -2, 15, 0x68, keep, false},
    {'I', 15, true, 30, 100, 0, 0, 12, all_armour_slots & ~0x02u, 4, false},
    {'D', 2, true, 20, 100, 10, 0, 16, all_armour_slots, 7, true},
    {'L', 7, true, 20, 100, 3, 0, 10, 0, keep, false},
    {'S', 4, true, 20, 120, 13, 0, 17, all_armour_slots, 7, true},
    {'#', 8, true, 35, 150, 0, 8, 10, 0x3FF, 3, false},
    {'b', 8, true, 20, 100, -5, 5, 10, all_armour_slots, 0, false},
});
// The table is indexed by the form number, so rows must stay in enum order; this catches a missing
// row but not swapped ones.
static_assert(forms.size() == 10);

// TRAN_NONE and numbers out of range get row 0, whose stat changes are 0 and hit point factor 10,
// so callers need no check of their own.
const form_row& row_of(int form) {
    return form > TRAN_NONE && form <= TRAN_BAT ? forms[static_cast<size_t>(form)] : forms[0];
}

int current_form() { return you.attribute[ATTR_TRANSFORMATION]; }

void say(const char* text) { mpr(text); }

// For a spider, rolls of 30 and 40 give 10 + 30 + 40 = 80, cut to 60; for blade hands the second
// roll is not drawn.
int roll_turns(const form_row& row, int power) {
    int turns = random2(power) + row.base_turns;
    if (row.two_rolls)
        turns += random2(power);
    return std::min(turns, row.cap);
}

void change_stats(int strength, int dexterity) {
    modify_stat(STAT_STRENGTH, strength, true);
    modify_stat(STAT_DEXTERITY, dexterity, true);
}

// Touches the duration alone: going through set_form again would add the stat bonuses a second
// time. With 95 turns left and a roll of 12 the result is 100, not 107.
bool extend_transformation(int power) {
    int& turns = you.duration[DURATION_TRANSFORMATION];
    // Refuses from 100 turns up. Without this, a serpent started at 120 turns would be cut down to
    // 100 by the std::min below.
    if (turns > longest_form - 1) {
        say("You cannot extend your transformation any further!");
        return false;
    }
    say("You extend your transformation's duration.");
    turns = std::min(turns + random2(power), longest_form);
    return true;
}

void end_stoneskin() {
    you.duration[DURATION_STONESKIN] = 0;
    you.redraw_armour_class = true;
    you.redraw_evasion = true;
    you.wield_change = true;
}

// A gnome who loses the coin flip still goes through the dwarf test, and the one-in-ten roll is
// drawn only for species of that genus.
void say_statue_start() {
    if (you.species == SPECIES_GNOME && coinflip())
        say("Look, a garden gnome.  How cute!");
    else if (species_in_genus(GENPC_DWARVEN, you.species) && one_chance_in(10))
        say("You inwardly fear your resemblance to a lawn ornament.");
    else
        say("You turn into a living statue of rough stone.");
}

void say_start(int form) {
    switch (form) {
    case TRAN_SPIDER: say("You turn into a venomous arachnid creature."); break;
    case TRAN_BLADE_HANDS: say("Your hands turn into razor-sharp scythe blades."); break;
    case TRAN_STATUE: say_statue_start(); break;
    case TRAN_ICE_BEAST: say("You turn into a creature of crystalline ice."); break;
    case TRAN_DRAGON:
        say(you.species == SPECIES_MERFOLK && you.is_swimming()
                ? "You fly out of the water as you turn into a fearsome dragon!"
                : "You turn into a fearsome dragon!");
        break;
    case TRAN_SERPENT_OF_HELL: say("You transform into a huge demonic serpent!"); break;
    case TRAN_AIR: say("You feel diffuse..."); break;
    case TRAN_BAT: mpr_fmt("You turn into a %sbat.", you.species == SPECIES_VAMPIRE ? "vampire " : ""); break;
    default: break;
    }
}

// Records form, duration and stat changes together; revert_body later applies the same two stat
// numbers with the sign turned. Must run once per start, after any older form has ended.
void set_form(int form, int power) {
    const form_row& row = row_of(form);
    you.attribute[ATTR_TRANSFORMATION] = static_cast<unsigned char>(form);
    you.duration[DURATION_TRANSFORMATION] = roll_turns(row, power);
    change_stats(row.strength, row.dexterity);
}

void set_glyph(const form_row& row) {
    // Blade hands have no glyph of their own, so the player keeps the one shown before.
    if (row.glyph == 0)
        return;
    you.glyph = row.glyph;
    you.glyph_colour = row.colour;
}

// Clears the held flag even when no net item is found on the cell, so the player is never left
// held by a net that is not there.
void tear_holding_net() {
    say("The net rips apart!");
    you.attribute[ATTR_HELD] = 0;
    const int net = find_net_at(you.grid_pos.x, you.grid_pos.y, true);
    if (net != NO_ITEM)
        destroy_level_item(net, false);
}

void drift_through_net() {
    say("You drift through the net!");
    free_player_from_net();
}

// What the new body does with the armour spells and the net it finds.
void settle_new_body(int form) {
    // Both net cases depend on this flag; a net merely lying on the cell of a player who is not
    // held is left alone.
    const bool held = you.attribute[ATTR_HELD] != 0;
    if (form == TRAN_STATUE && you.duration[DURATION_STONE_MAIL] > 0)
        say("Your new body merges with your stone armour.");
    else if (form == TRAN_ICE_BEAST && you.duration[DURATION_ICY_ARMOUR] > 0)
        say("Your new body merges with your icy armour.");
    else if (form == TRAN_DRAGON && held)
        tear_holding_net();
    else if (form == TRAN_AIR && held)
        drift_through_net();
}

// Reached from become after the curse check. start_transformation lets only a player with
// undead_state 0 get this far, which is why revert_body can put back a plain 0 instead of a saved
// value.
bool become_lich(int power) {
    // Tested before the form, regeneration or poison resistance is touched, so a refusal here
    // leaves those as they were.
    if (you.duration[DURATION_DEATHS_DOOR] > 0) {
        say("The transformation conflicts with an enchantment already in effect.");
        return false;
    }
    say("Your body is suffused with negative energy!");
    if (you.duration[DURATION_REGENERATION] > 0) {
        mpr("You stop regenerating.", MSGCH_DURATION);
        you.duration[DURATION_REGENERATION] = 0;
    }
    you.duration[DURATION_RESIST_POISON] = 0;
    set_form(TRAN_LICH, power);
    set_glyph(row_of(TRAN_LICH));
    you.undead_state = fully_undead;
    you.hunger_state = HS_SATISFIED;
    you.redraw_status_flags |= hunger_redraw_mask;
    return true;
}

// The curse check comes before anything is taken off, so a refusal costs no equipment. Equipment
// then goes before set_form, and hit points are scaled after it, with the new form already
// recorded.
bool become(int form, int power) {
    const form_row& row = row_of(form);
    const equipment_slots slots(row.falls_away);
    if (cursed_equipment_blocks_form(slots))
        return false;
    if (form == TRAN_LICH)
        return become_lich(power);
    say_start(form);
    remove_equipment_for_form(slots);
    // All ten slots were emptied just above, so no slot still points at a pack item when the pack
    // is dropped.
    if (form == TRAN_AIR)
        drop_whole_pack();
    set_form(form, power);
    if (row.hit_point_tenths != 10)
        scale_hit_points_for_form(row.hit_point_tenths);
    set_glyph(row);
    settle_new_body(form);
    return true;
}

void say_end(const char* text) { mpr(text, MSGCH_DURATION); }

// Leaves one turn instead of zero, and the test keeps an effect that is not running from being
// started for a turn.
void shorten_to_one_turn(int duration) {
    if (you.duration[duration] > 0)
        you.duration[duration] = 1;
}

// Takes the form as an argument because end_transformation has already set the attribute to
// TRAN_NONE.
void revert_body(int form) {
    const form_row& row = row_of(form);
    switch (form) {
    case TRAN_BLADE_HANDS: say_end("Your hands revert to their normal proportions."); break;
    case TRAN_STATUE:
        say_end("You revert to your normal fleshy form.");
        shorten_to_one_turn(DURATION_STONE_MAIL);
        shorten_to_one_turn(DURATION_STONESKIN);
        break;
    case TRAN_ICE_BEAST:
        say_end("You warm up again.");
        shorten_to_one_turn(DURATION_ICY_ARMOUR);
        break;
    case TRAN_LICH:
        say_end("You feel yourself come back to life.");
        // Also what lets a lich change straight into another form: start_transformation looks at
        // undead_state only after the old form has ended.
        you.undead_state = 0;
        break;
    case TRAN_AIR: say_end("Your body solidifies."); break;
    default: say_end("Your transformation has ended."); break;
    }
    // Takes back exactly what set_form added, so a bat's -5 strength and +5 dexterity become +5
    // and -5.
    change_stats(-row.strength, -row.dexterity);
    // Water or lava below the dragon acts now.
    if (form == TRAN_DRAGON)
        move_player_to_square(you.grid_pos.x, you.grid_pos.y, false, true, true);
}

// The inverse of scale_hit_points_for_form for a wounded player: 80 hit points as a dragon become
// 80 * 10 / 16 = 50. Nothing is scaled at or above the maximum.
void unscale_hit_points(int tenths) {
    if (tenths == 10 || you.hp >= you.hp_max)
        return;
    // The lower bound matters for small numbers: 1 * 10 / 16 is 0, which would leave the player
    // without hit points. The inner std::max keeps the upper bound from dropping below 1, as
    // std::clamp requires.
    you.hp = std::clamp(you.hp * 10 / tenths, 1, std::max(you.hp_max, 1));
    you.redraw_hit_points = true;
}

}  // namespace

// The order of the checks matters: water first, then extending the same form, then ending a
// different one, and only then the undead test. A refusal by the later checks therefore leaves the
// player in no form, not in the old one.
bool start_transformation(int power, int form) {
    const int old = current_form();
    if (you.species == SPECIES_MERFOLK && you.is_swimming() && form != TRAN_DRAGON) {
        say("You cannot transform out of your normal form while in water.");
        return false;
    }
    if (old == form && form != TRAN_NONE)
        return extend_transformation(power);
    if (old != TRAN_NONE)
        end_transformation();
    // Ending lich form has just reset undead_state, so what is left here is undeath that does not
    // come from a form. A vampire becoming a bat is the one exception.
    if (you.undead_state != 0 && !(you.species == SPECIES_VAMPIRE && form == TRAN_BAT)) {
        say("Your unliving flesh cannot be transformed in this way.");
        return false;
    }
    end_stoneskin();
    return become(form, power);
}

// Also callable without a running form: revert_body is then skipped and row 0's factor of 10
// leaves hit points alone, while glyph and redraw flags are still set.
void end_transformation() {
    // Kept because the attribute is cleared below, while the stats, messages and hit points still
    // need the old form's row.
    const int old = current_form();
    you.redraw_armour_class = true;
    you.redraw_evasion = true;
    you.wield_change = true;
    you.glyph = untransformed_glyph;
    you.glyph_colour = untransformed_colour;
    you.attribute[ATTR_TRANSFORMATION] = TRAN_NONE;
    you.duration[DURATION_TRANSFORMATION] = 0;
    if (old != TRAN_NONE)
        revert_body(old);
    if (form_cuts_bare_handed(old))
        request_stop_butchering();
    if (you.species == SPECIES_NAGA || you.species == SPECIES_CENTAUR)
        remove_one_equipment(EQ_BOOTS);
    // Must come before the recalculation, since the comparison and the upper bound are meant for
    // the maximum that held during the form.
    unscale_hit_points(row_of(old).hit_point_tenths);
    recalc_max_hit_points();
}

// 50 hit points at 16 tenths become 80, or the maximum if that is lower; hence the maximum is
// brought up to date first.
void scale_hit_points_for_form(int tenths) {
    recalc_max_hit_points();
    you.hp = std::min(you.hp * tenths / 10, you.hp_max);
    you.redraw_hit_points = true;
}

int transformation_size(const player& p) { return row_of(p.attribute[ATTR_TRANSFORMATION]).size; }

bool form_changes_body(bool except_lich_and_statue) {
    const int form = current_form();
    if (form == TRAN_NONE || form == TRAN_BLADE_HANDS)
        return false;
    return !(except_lich_and_statue && (form == TRAN_LICH || form == TRAN_STATUE));
}

bool form_cuts_bare_handed(int form) { return row_of(form).cuts_bare_handed; }

namespace {

// An equipment entry is an index into the inventory, with -1 for an empty slot.
bool worn(int slot) { return you.equipment[slot] != -1; }

// Worn body armour takes the cloak over it along, and worn gloves the weapon they hold.
equipment_slots with_covering_slots(equipment_slots slots) {
    if (slots.test(EQ_BODY_ARMOUR) && worn(EQ_BODY_ARMOUR))
        slots.set(EQ_CLOAK);
    if (slots.test(EQ_GLOVES) && worn(EQ_GLOVES))
        slots.set(EQ_WEAPON);
    return slots;
}

bool species_body_allows(int slot) {
    const int species = you.species;
    if (slot == EQ_BOOTS && (species == SPECIES_NAGA || species == SPECIES_CENTAUR || species == SPECIES_KENKU))
        return false;
    return !(slot == EQ_HELMET && species == SPECIES_KENKU);
}

bool mutations_allow(int slot) {
    if (slot == EQ_HELMET && you.mutation[MUT_HORNS] > 0)
        return false;
    if (slot == EQ_BOOTS && you.mutation[MUT_HOOVES] > 0)
        return false;
    // Claws of level 1 or 2 still fit into gloves; level 3 does not.
    return !(slot == EQ_GLOVES && you.mutation[MUT_CLAWS] >= 3);
}

// Forms not listed, such as spider, dragon and bat, allow no slot, and so would a new form until
// it gets its own case.
bool form_allows(int slot) {
    switch (current_form()) {
    case TRAN_NONE: case TRAN_LICH: return true;
    case TRAN_BLADE_HANDS: return slot != EQ_WEAPON && slot != EQ_GLOVES && slot != EQ_SHIELD;
    case TRAN_STATUE: return slot == EQ_WEAPON || slot == EQ_CLOAK || slot == EQ_HELMET;
    case TRAN_ICE_BEAST: return slot == EQ_CLOAK;
    default: return false;
    }
}

// Not the opposite of form_changes_body with its flag set: statue counts as a changed body here.
bool form_keeps_natural_body() {
    const int form = current_form();
    return form == TRAN_NONE || form == TRAN_BLADE_HANDS || form == TRAN_LICH;
}

}  // namespace

// The set is widened first, so a cloak goes with worn body armour even if the form's mask lacks
// it. remove_one_equipment is also called for slots of the set that are empty.
bool remove_equipment_for_form(equipment_slots slots) {
    slots = with_covering_slots(slots);
    for (int slot = EQ_WEAPON; slot < NUM_EQUIP; ++slot)
        if (slots.test(static_cast<size_t>(slot)))
            remove_one_equipment(slot);
    return true;
}

bool cursed_equipment_blocks_form(equipment_slots slots) {
    for (int slot = EQ_WEAPON; slot < NUM_EQUIP; ++slot) {
        // The empty-slot test must precede the curse test, because -1 would index before the start
        // of the inventory.
        if (!slots.test(static_cast<size_t>(slot)) || !worn(slot))
            continue;
        if (item_is_cursed(you.inventory[you.equipment[slot]])) {
            say("Your cursed equipment won't allow you to complete the transformation.");
            return true;
        }
    }
    return false;
}

void drop_whole_pack() {
    // Avoids the message when there is nothing to drop.
    if (count_pack_items() == 0)
        return;
    say("You find yourself unable to carry your possessions!");
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        const item_record& item = you.inventory[slot];
        if (!item_record_in_use(item))
            continue;
        // What the floor has no room for stays with the player rather than vanish.
        if (copy_item_to_grid(item, you.grid_pos.x, you.grid_pos.y, -1, false))
            decrease_pack_item_quantity(slot, item.quantity);
    }
}

// Species limits count only while the natural body remains. A Kenku in statue form may wear a
// helmet, which form_allows grants, yet is refused one with ignore_temporary set. Mutations count
// in both cases, so horns still rule the helmet out.
bool can_equip_slot(int slot, bool ignore_temporary) {
    if ((ignore_temporary || form_keeps_natural_body()) && !species_body_allows(slot))
        return false;
    if (!mutations_allow(slot))
        return false;
    return ignore_temporary || form_allows(slot);
}

// The form ends first, so the armour is judged with no form running. The evasion redraw is
// requested here as well because end_transformation is skipped when there was no form.
void merfolk_grow_tail() {
    if (current_form() != TRAN_NONE)
        end_transformation();
    remove_one_equipment(EQ_BOOTS);
    if (!player_wears_light_armour(false))
        remove_one_equipment(EQ_BODY_ARMOUR);
    you.redraw_evasion = true;
}
