/*
 * Keeps a monster's enchantments, one record for each kind, and ties their effects to the life of
 * the record. Adding a kind the monster lacks runs start_effect, adding it again only merges, and
 * removal erases the record and then runs end_effect, so changes to speed and hit points are made
 * and undone in pairs. Wear goes from monster_decay_enchantment through the lessening functions to
 * that same removal. A request with duration 0 gets one rolled from its degree and the monster's
 * speed and hit dice. Ending a summoning kills the monster, so callers must check that it is still
 * there.
 */
#include "monsters/monster_enchantments.h"

#include <algorithm>

#include "world/level_state.h"
#include "core/random.h"
#include "core/interrupt_request.h"
#include "names/activity_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "world/monster.h"
#include "monsters/monster_death.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_name.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "world/monster_species.h"
#include "monsters/monster_speed.h"
#include "monsters/monster_state.h"
#include "player/net_search.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "ui/message.h"
#include "world/sight.h"

namespace {

constexpr int interrupt_monster_uncharmed = 10;
// The floor for rolled durations only; one given in the request may be shorter.
constexpr int minimum_duration = 15;

// Speeds of 100 and more change by the excess only.
int slowed_speed(int speed) { return speed < 100 ? speed / 2 : (speed - 100) / 2 + 100; }
// Speed 10 becomes 20 and 120 becomes 140, and slowed_speed takes these back to 10 and 120. Each
// function ends the effect that the other one starts.
int hasted_speed(int speed) { return speed < 100 ? speed * 2 : 2 * speed - 100; }

// Must run only when a kind is new: a second call for haste would double the speed again, while
// end_effect takes back just one step.
void start_effect(monsters& monster, int kind) {
    switch (kind) {
    case ench_slow: monster.speed = slowed_speed(monster.speed); break;
    case ench_haste: monster.speed = hasted_speed(monster.speed); break;
    case ench_berserk: scale_hit_points(monster, 3, 2); break;
    case ench_charm:
        monster.behaviour = BEH_SEEK;
        monster.target_x = static_cast<unsigned char>(you.grid_pos.x);
        monster.target_y = static_cast<unsigned char>(you.grid_pos.y);
        monster.foe = FOE_PLAYER;
        break;
    default: break;
    }
}

void say(const monsters& monster, bool quiet, const char* text) {
    if (!quiet)
        monster_text_message(monster, text);
}

void reconsider(monsters& monster) { monster_react_event(monster, 0, NO_MONSTER, 0, 0); }

// For a species that is invisible by nature the enchantment is put straight back, so removing it
// does not last.
void end_invisibility(monsters& monster, bool quiet) {
    if (monster_type_flag(monster.type, mf_invisible)) {
        monster_add_enchantment(monster, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
        return;
    }
    if (monster_near_foe(monster, FOE_PLAYER) && !player_sees_invisible() && !monster_is_submerged(monster)) {
        if (!quiet)
            mpr(monster_name(monster, DESC_CAP_A, true) + " appears!");
        // Done even when quiet, since only the message is suppressed.
        mark_monster_seen(monster);
    }
}

void end_summoning(monsters& monster, bool quiet) {
    // Abjuration is present again while kill_monster runs, also when it was the short-lived kind
    // that ended. The kill does not go back through the removal, so this does not loop.
    monster_add_enchantment(monster, monster_enchantment(ench_abjuration, 0, ench_source_other, 0));
    if ((monster.flags & MF_GOD_GIFT) && monster_has_enchantment(monster, ench_berserk))
        say(monster, quiet, " is no longer berserk.");
    kill_monster(monster, quiet ? kill_dismissed : kill_vanish, 0, quiet);
}

void end_backlight(monsters& monster, bool quiet) {
    if (quiet)
        return;
    // The glow has been erased by now, so these tests see the monster without it: either it can
    // still be perceived, or it fades from view beside the player.
    if (monster.perceptible_to_player())
        monster_text_message(monster, " stops glowing.");
    else if (monster.is_invisible() && monster_near_foe(monster, FOE_PLAYER))
        mpr(monster_name(monster, DESC_CAP_THE, true) + " stops glowing and disappears.");
}

void end_charm(monsters& monster, bool quiet) {
    say(monster, quiet, " is no longer charmed.");
    // The player's activity is broken off only for a monster that can be perceived, but the
    // monster reacts in either case.
    if (monster.perceptible_to_player())
        interrupt_activity(interrupt_monster_uncharmed, interrupt_detail(&monster, "uncharm"));
    reconsider(monster);
}

void end_held(monsters& monster, bool quiet) {
    // A net left on the cell no longer counts as holding anything. When tear_at_net has destroyed
    // it, there may be none to find.
    const int net = find_net_at(monster.x, monster.y, true);
    if (net != NO_ITEM)
        clear_net_stationary(current_level.items[net]);
    say(monster, quiet, " breaks free.");
}

void end_effect(monsters& monster, int kind, bool quiet) {
    switch (kind) {
    case ench_slow: monster.speed = hasted_speed(monster.speed); break;
    case ench_haste: monster.speed = slowed_speed(monster.speed); break;
    case ench_fear: say(monster, quiet, " seems to regain its courage."); reconsider(monster); break;
    case ench_confusion: say(monster, quiet, " seems less confused."); reconsider(monster); break;
    case ench_invisible: end_invisibility(monster, quiet); break;
    case ench_poison: say(monster, quiet, " looks more healthy."); break;
    case ench_berserk: scale_hit_points(monster, 2, 3); break;
    case ench_rot: say(monster, quiet, " is no longer rotting."); break;
    case ench_abjuration:
    case ench_short_lived: end_summoning(monster, quiet); break;
    case ench_backlight: end_backlight(monster, quiet); break;
    case ench_charm: end_charm(monster, quiet); break;
    case ench_sticky_fire: say(monster, quiet, " stops burning."); break;
    case ench_paralysis: say(monster, quiet, " is no longer paralysed."); reconsider(monster); break;
    case ench_held: end_held(monster, quiet); break;
    default: break;
    }
}

// The base value of a kind's duration, before the speed and the variance.
int duration_base(int kind, int degree, const monsters& monster) {
    // S adjusts a number for speed and L adds the hit dice first. Both mostly stand in divisors,
    // so kinds that use L wear off sooner on monsters with more hit dice. Examples below take S as
    // leaving its number unchanged.
    auto S = [&](int v) { return monster_speed_scaled(v, monster.speed); };
    auto L = [&](int v) { return S(v + monster.hit_dice); };
    switch (kind) {
    case ench_slow: return 250 / (L(10) + 1);
    case ench_haste:
    case ench_invisible: return 1000 / S(25);
    case ench_fear: return 150 / (L(5) + 1);
    // With 15 hit dice this is 100 / 20 = 5; with 45 it would be 2 and is raised to 3.
    case ench_confusion: return std::max(100 / L(5), 3);
    case ench_poison: return 1000 * degree / S(125);
    // Degree 1 gives 1000 / 250 = 4, and degree 3 adds 2000 / 333 = 6 to that.
    case ench_rot: return (degree > 1 ? (1000 * degree - 1000) / S(333) : 0) + 1000 / S(250);
    case ench_abjuration:
        // Up to degree 4 each degree adds 10; the fifth adds 50 and the sixth 100, so degree 6
        // comes to 190.
        return (degree > 5 ? 1000 / S(10) : 0) + (degree > 4 ? 1000 / S(20) : 0) +
               std::min(4, degree) * 1000 / S(100);
    case ench_backlight: return (degree > 1 ? (1000 * degree - 1000) / S(200) : 0) + 1000 / S(100);
    case ench_charm: return 500 / L(10);
    case ench_sticky_fire: return 1000 * degree / S(200);
    case ench_teleport: return 1000 * degree / S(1000);
    case ench_wary: return 1000 / S(50);
    case ench_short_lived: return 1000 / S(200);
    case ench_paralysis: return std::max(90 / L(5), 3);
    case ench_held: return 120 / S(25);
    // Kinds without a formula are not left at 0, as enchantment_duration raises the base to 2.
    default: return 0;
    }
}

// Asked at every wear of a record: kept inline.
[[gnu::always_inline]] inline monster_enchantment* stored(monsters& monster, int kind) {
    // Null tells the caller that the enchantment has ended meanwhile, which makes updating or
    // lessening it do nothing.
    auto it = monster.enchantments.find(kind);
    return it == monster.enchantments.end() ? nullptr : &it->second;
}

}  // namespace

bool monster_has_enchantment_in_range(const monsters& monster, int first, int last) {
    return monster_get_enchantment(monster, first, last).kind != ench_none;
}

monster_enchantment monster_get_enchantment(const monsters& monster, int first, int last) {
    // A last of 0 asks for the single kind first.
    if (last == 0)
        last = first;
    // Returns on the first pass, so a range yields the lowest kind stored in it, as a copy.
    // Changes to the copy must be written back with monster_update_enchantment.
    for (auto it = monster.enchantments.lower_bound(first); it != monster.enchantments.end() && it->first <= last; ++it)
        return it->second;
    return monster_enchantment();
}

// Overwrites a stored record and never creates one, so no start effect is due.
void monster_update_enchantment(monsters& monster, const monster_enchantment& record) {
    if (record.kind == ench_none)
        return;
    if (monster_enchantment* current = stored(monster, record.kind))
        *current = record;
}

bool monster_add_enchantment(monsters& monster, const monster_enchantment& request) {
    if (request.kind == ench_none)
        return false;
    // One search of the list finds the stored record or the place of the new one.
    const auto [entry, is_new] = monster.enchantments.try_emplace(request.kind, request);
    monster_enchantment* current = &entry->second;
    if (!is_new)
        monster_enchantment_merge(*current, request);
    // A new record starts from 0, while a repeated one has the extra time added to what it has,
    // rolled from the degree of the request. The maximum follows upwards, because the weakening of
    // degrees is measured against it.
    if (request.duration == 0) {
        current->duration += enchantment_duration(*current, monster, is_new ? nullptr : &request);
        current->maximum_duration = std::max(current->maximum_duration, current->duration);
    }
    // Comes after the duration, which depends on monster.speed: slowness or haste must not alter
    // the speed that its own length is worked out from.
    if (is_new)
        start_effect(monster, request.kind);
    return true;
}

bool monster_remove_enchantment(monsters& monster, int kind, bool quiet) {
    auto it = monster.enchantments.find(kind);
    if (it == monster.enchantments.end())
        return false;
    // Erased before the end effect, which may add the same kind again, as end_invisibility does;
    // the other order would wipe out that new record.
    monster.enchantments.erase(it);
    end_effect(monster, kind, quiet);
    return true;
}

bool monster_lessen_enchantment(monsters& monster, const monster_enchantment& record, int amount) {
    if (amount == 0)
        return false;
    // Compared with the caller's record, not the stored one. A duration of 30 lessened by 10 is
    // stored as 20, and lessened by 30 it ends. True means ended.
    if (amount >= record.duration) {
        monster_remove_enchantment(monster, record.kind, false);
        return true;
    }
    if (monster_enchantment* current = stored(monster, record.kind))
        current->duration = record.duration - amount;
    return false;
}

bool monster_lessen_enchantment_degree(monsters& monster, const monster_enchantment& record, int amount) {
    if (amount == 0)
        return false;
    // A degree of 0 ends at any amount above 0. The duration plays no part here.
    if (amount >= record.degree) {
        monster_remove_enchantment(monster, record.kind, false);
        return true;
    }
    if (monster_enchantment* current = stored(monster, record.kind))
        current->degree = record.degree - amount;
    return false;
}

bool monster_decay_enchantment(monsters& monster, const monster_enchantment& current, bool decay_degree) {
    // The values from before this action, even when the caller passed the stored record itself.
    const monster_enchantment record = current;
    if (monster_lessen_enchantment(monster, record, speed_to_duration(monster_action_speed(monster))))
        return true;
    if (!decay_degree || record.degree <= 1)
        return false;
    // Higher degrees fade sooner. Degree 3 gives 6 steps, so with a maximum of 120 it weakens once
    // the duration is below 120 * 5 / 6 = 100; degree 2 gives 3 steps and waits for two thirds.
    // Degree 1 never weakens, it only runs out.
    const int steps = record.degree * (record.degree + 1) / 2;
    if (record.duration >= record.maximum_duration * (steps - 1) / steps)
        return false;
    monster_enchantment weaker = record;
    --weaker.degree;
    // The maximum restarts at the present duration, so the next degree is measured from here. The
    // result is still false, because weakening is not ending and callers act on true.
    weaker.maximum_duration = record.duration;
    weaker.duration = record.duration;
    monster_update_enchantment(monster, weaker);
    return false;
}

int enchantment_duration(const monster_enchantment& record, const monsters& monster,
                         const monster_enchantment* request) {
    // For a repeated enchantment the new request sets the length, not the merged degree. Degree 0
    // counts as 1, or the formulas that multiply by it would give nothing.
    int degree = request ? request->degree : record.degree;
    if (degree == 0)
        degree = 1;
    const int base = std::max(2, duration_base(record.kind, degree, monster));
    const int value = speed_to_duration(monster.speed) * base;
    return std::max(minimum_duration, random_variance(value, 60, 40, 2));
}
