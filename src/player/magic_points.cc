// The player's magic points: their maximum from the modifiers, spending and gaining.
#include "player/magic_points.h"

#include <algorithm>

#include "core/number_helpers.h"
#include "items/item_kinds.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "names/skill_names.h"
#include "records/notes.h"
#include "ui/message.h"

namespace {

void note_magic() { record_note(note_record(nk_magic_points, you.magic_points, you.max_magic_points)); }
void note_max_magic() { record_note(note_record(nk_max_magic_points, you.max_magic_points, 0)); }

void cut_magic_to_maximum() {
    if (you.magic_points > you.max_magic_points)
        you.magic_points = you.max_magic_points;
}

bool wears_ring_of_magical_power(int slot) {
    const item_record* ring = player_equipped_item(slot);
    return ring && ring->item_class == ICLASS_JEWELLERY && ring->kind == RING_MAGICAL_POWER;
}

// The bonuses add up: the staff with a ring on each hand gives 13 + 9 + 9 = 31.
int magic_item_bonus() {
    int bonus = 0;
    const item_record* wielded = player_equipped_item(EQ_WEAPON);
    if (wielded && wielded->item_class == ICLASS_STAFF && wielded->kind == STAFF_POWER)
        bonus += 13;
    for (const int slot : {EQ_LEFT_RING, EQ_RIGHT_RING})
        if (wears_ring_of_magical_power(slot))
            bonus += 9;
    return bonus;
}

}  // namespace

int max_magic_points_for(const magic_point_inputs& in, bool skip_item_bonus) {
    // Only the better skill counts, not their sum: at level 12, spellcasting 8 gives 24 and
    // invocations 10 gives 20, so 24 goes on.
    const int from_spells = in.experience_level * in.spellcasting / 4;
    const int from_invocations = in.experience_level * in.invocations / 6;
    // Modifiers are stored 5000 too high, so 4997 takes three points away.
    int m = (in.inner_modifier - 5000) + std::max(from_spells, from_invocations);
    m = diminishing_value(m, 9, 18, 45, 100);
    // The cap of 50 comes before the items are added, so equipment can still lift a character who
    // has reached it.
    m = std::min(m + in.outer_modifier - 5000, 50);
    if (!skip_item_bonus)
        m += in.item_bonus;
    // What lies above 50 counts half, rounded down: 50 with an item bonus of 31 makes 81, which
    // becomes 50 + 31 / 2 = 65.
    if (m > 50)
        m = 50 + (m - 50) / 2;
    return std::max(m, 0);
}

// Reads the equipment and skills as they are now, so a change to either reaches the stored maximum
// only at the next recalc_max_magic_points.
magic_point_inputs current_magic_point_inputs() {
    magic_point_inputs in;
    in.inner_modifier = you.base_magic_points;
    in.outer_modifier = you.base_magic_points2;
    in.experience_level = you.experience_level;
    in.spellcasting = you.skills[SKILL_SPELLCASTING];
    in.invocations = you.skills[SKILL_INVOCATIONS];
    in.item_bonus = magic_item_bonus();
    return in;
}

int recalc_max_magic_points(bool skip_item_bonus) {
    you.max_magic_points = max_magic_points_for(current_magic_point_inputs(), skip_item_bonus);
    cut_magic_to_maximum();
    you.redraw_magic_points = true;
    return you.max_magic_points;
}

// Without set_max the maximum stays as it is, and a value above it is trimmed to it.
void set_magic_points(int value, bool set_max) {
    you.magic_points = value;
    if (set_max && you.max_magic_points != value) {
        you.base_magic_points = value + 5000;
        recalc_max_magic_points();
    }
    cut_magic_to_maximum();
    note_magic();
    if (set_max)
        note_max_magic();
    you.redraw_magic_points = true;
}

// The amount may be negative, which is how reduce_max_magic_points works. It enters before the
// diminishing step, so the maximum can move by less than the amount.
void raise_max_magic_points(int amount) {
    you.base_magic_points += amount;
    recalc_max_magic_points();
    note_max_magic();
    you.redraw_magic_points = true;
}

void reduce_max_magic_points(int amount) { raise_max_magic_points(-amount); }

// This modifier is applied after the diminishing step, so a loss here is not shrunk by it, though
// the cap of 50 and the halving above 50 can still absorb part of it.
void lower_magic_capacity(int amount) {
    you.base_magic_points2 -= amount;
    recalc_max_magic_points();
    you.redraw_magic_points = true;
}

void gain_magic_points(int amount, bool raise_max) {
    if (amount < 1)
        return;
    // The points go in before the maximum is raised, because the recalculation already trims to
    // the new maximum and the cut below repeats that for the plain gain.
    you.magic_points += amount;
    if (raise_max)
        raise_max_magic_points(amount);
    cut_magic_to_maximum();
    note_magic();
    you.redraw_magic_points = true;
}

void spend_magic_points(int amount) {
    if (amount < 1)
        return;
    you.magic_points = std::max(you.magic_points - amount, 0);
    const int warning = current_options.magic_point_warning;
    // The threshold is rounded down and must be undercut: with a maximum of 15 and a warning of 30
    // it is 4, so the message comes at 3 points or fewer. An option of 0 turns it off.
    if (warning != 0 && you.magic_points < you.max_magic_points * warning / 100)
        mpr("* * * LOW MAGIC WARNING * * *", MSGCH_DANGER);
    note_magic();
    you.redraw_magic_points = true;
}
