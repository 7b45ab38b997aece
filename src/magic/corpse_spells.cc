/*
 * Turns corpses on the level, or a skeleton in hand, into monsters, miasma or a bolt. Both ways of
 * raising the dead pick an item and hand it to animate_corpse_stack, which tests it again before
 * using it up. Animate Dead and corpse rot share one walk over the seen cells. Twisted
 * resurrection destroys the corpses underfoot first and then judges the heap it recorded. Item
 * stacks are chains of indices, so a link has to be read before its item is destroyed.
 */
#include "magic/corpse_spells.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/zap_table.h"
#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "items/butchering.h"
#include "items/item_kinds.h"
#include "items/level_item_removal.h"
#include "items/level_item_rot.h"
#include "items/pack_items.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_stats.h"
#include "monsters/monster_type_predicates.h"
#include "names/species.h"
#include "player/canned_messages.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/cloud.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int raised_degree = 0;
constexpr int large_size = 2;
constexpr int small_abomination = 23;
constexpr int large_abomination = 49;
constexpr int rotting_below = 100;
constexpr int corpse_magic_radius = 6;
constexpr int all_rotten_colour = 6;
constexpr int partly_rotten_colour = 4;
constexpr int fresh_colour = 12;
constexpr int most_hit_dice = 30;

// Any size but large_size counts as small, size 0 included, so item_is_animatable has to rule out
// size 0 first.
int raised_type(const item_record& item) {
    const bool large = monster_type_zombie_size(item.plus) == large_size;
    if (item.kind == CORPSE_SKELETON)
        return large ? MONS_LARGE_SKELETON : MONS_SMALL_SKELETON;
    return large ? MONS_LARGE_ZOMBIE : MONS_SMALL_ZOMBIE;
}

int corpse_weight(int type) { return monster_record_or_fallback(type).weight; }

// Every cell the player sees within 6, ring by ring, each ring from its corner 0.
template <class cell_action>
void for_seen_cells_near_player(cell_action action) {
    const hex_pos centre(you.grid_pos);
    for (int radius = 0; radius <= corpse_magic_radius; ++radius)
        for (const hex_vec offset : hex_ring(radius, 0)) {
            const coord_def cell = (centre + offset).cell;
            // The bounds test runs first, so a ring hanging over the level's edge hands no outside
            // cell to see_grid or the action.
            if (inside_array_margin(cell.x, cell.y, 0) && see_grid(cell))
                action(cell);
        }
}

// The first item of the stack that Animate Dead may take, or NO_ITEM.
int first_raisable_item(const coord_def& cell) {
    for (int i = current_level.item_grid(cell); i != NO_ITEM; i = current_level.items[i].link) {
        const item_record& item = current_level.items[i];
        if (item_is_animatable(item) && !item_is_being_butchered(&item))
            return i;
    }
    return NO_ITEM;
}

// What is left to judge once the corpses are gone: their summed weight, their number and how many
// of them were rotting.
struct corpse_heap {
    int mass = 0;
    int corpses = 0;
    int rotting = 0;
};

// Destroys the fleshy corpses of the cell, keeping skeletons and everything else.
corpse_heap gather_corpses(const coord_def& cell) {
    corpse_heap heap;
    for (int i = current_level.item_grid(cell); i != NO_ITEM;) {
        const item_record& item = current_level.items[i];
        // Read before the item can be destroyed, because its link may not survive that.
        const int next = item.link;
        if (item.item_class == ICLASS_CORPSE && item.kind == CORPSE_BODY) {
            heap.mass += corpse_weight(item.plus);
            ++heap.corpses;
            if (item.special < rotting_below)
                ++heap.rotting;
            destroy_level_item(i, false);
        }
        i = next;
    }
    return heap;
}

// A mixed heap compares its rotting count with a draw from 0 to corpses - 1. With 1 rotting of 3,
// draws 0 and 1 give partly_rotten_colour and draw 2 gives fresh_colour.
int abomination_colour(const corpse_heap& heap) {
    if (heap.rotting == heap.corpses)
        return all_rotten_colour;
    return heap.rotting >= random2(heap.corpses) ? partly_rotten_colour : fresh_colour;
}

// Fresher flesh divides the mass by less. A mass of 6000 gives 6000 / 500 + 8 = 20 hit dice when
// fresh, 14 when partly rotten and 10 when all rotten; the fresh one also gains 6 armour.
void strengthen_large_abomination(monsters& monster, int mass, int colour) {
    const int divisor = colour == fresh_colour ? 500 : colour == partly_rotten_colour ? 1000 : 2500;
    monster.hit_dice = std::min(mass / divisor + 8, most_hit_dice);
    // Rolled from the hit dice just set, and stored in both fields so that the monster starts
    // unhurt.
    monster.max_hit_points = monster.hit_points = roll_hit_points(monster.hit_dice, 2, 5);
    if (colour == fresh_colour)
        monster.armour_class += mass / 1000;
}

// The first fleshy corpse of the stack rots away under a cloud of miasma.
void rot_first_corpse(const coord_def& cell) {
    for (int i = current_level.item_grid(cell); i != NO_ITEM; i = current_level.items[i].link) {
        item_record& corpse = current_level.items[i];
        if (corpse.item_class != ICLASS_CORPSE || corpse.kind != CORPSE_BODY)
            continue;
        rot_corpse_to_skeleton(i);
        place_cloud(CLOUD_FOUL_PESTILENCE, cell.x, cell.y, 4 + random2avg(16, 3), KC_YOU);
        // Stopping after one corpse means a cast rots at most one per cell, however deep the
        // stack.
        return;
    }
}

}  // namespace

bool item_is_animatable(const item_record& item) {
    return item.item_class == ICLASS_CORPSE && (item.kind == CORPSE_BODY || item.kind == CORPSE_SKELETON)
           && monster_type_zombie_size(item.plus) != 0;
}

int animate_corpse_stack(int item, int x, int y, int behaviour, int foe, bool act) {
    const item_record& corpse = current_level.items[item];
    if (!item_is_animatable(corpse))
        return 0;
    if (act) {
        // Both values are copied out now, since corpse refers to the very slot that is destroyed
        // next.
        const int type = raised_type(corpse);
        const int kind = corpse.plus;
        destroy_level_item(item, false);
        summon_monster_near(type, raised_degree, behaviour, x, y, foe, kind, false, false, false);
    }
    return 1;
}

// Unlike animate_dead, this neither passes over an item being butchered nor asks whether the
// player sees the cell.
int animate_corpses_at(int x, int y, int behaviour, int foe, bool skeletons_only) {
    for (int i = current_level.item_grid[x][y]; i != NO_ITEM; i = current_level.items[i].link) {
        const item_record& item = current_level.items[i];
        if (!item_is_animatable(item) || (skeletons_only && item.kind != CORPSE_SKELETON))
            continue;
        animate_corpse_stack(i, x, y, behaviour, foe, true);
        mpr("The dead are walking!");
        return 1;
    }
    return 0;
}

int animate_dead(int /*power*/, int behaviour, int foe, bool act) {
    // Each cell adds at most 1, so this counts stacks that gave something, not corpses lying
    // about.
    int count = 0;
    for_seen_cells_near_player([&](const coord_def& cell) {
        const int item = first_raisable_item(cell);
        if (item != NO_ITEM)
            count += animate_corpse_stack(item, cell.x, cell.y, behaviour, foe, act);
    });
    if (act && count > 0)
        mpr("The dead are walking!");
    return count;
}

void cast_twisted_resurrection(int power, int behaviour, int foe) {
    const coord_def here = you.grid_pos;
    if (current_level.item_grid(here) == NO_ITEM) {
        mpr("There's nothing here!");
        return;
    }
    // From here on the corpses are gone, even if the spell fails below; skeletons and other items
    // stay on the floor.
    const corpse_heap heap = gather_corpses(here);
    const int mass = heap.mass + dice_roll_sum(20, power);
    const int fewest = coinflip() ? 3 : 2;
    // The mass must reach a bar between 402 and 1400, and the heap must hold 2 or 3 corpses by the
    // coin flip. Missing either one fails the spell.
    if (mass < dice_roll_sum(2, 500) + 400 || heap.corpses < fewest) {
        mpr("The spell fails.");
        const bool single = heap.corpses < 2;
        mpr(std::string("The corpse") + (single ? "" : "s") + " collapse" + (single ? "s" : "")
            + " into a pulpy mess.");
        return;
    }
    // This second bar lies between 503 and 3500, so a mass above 3500 is sure to give the large
    // kind and one of 503 or less the small.
    const int type = dice_roll_sum(3, 1000) + 500 < mass ? large_abomination : small_abomination;
    const int colour = abomination_colour(heap);
    // The colour travels in the argument where animate_corpse_stack passes the corpse's monster
    // kind.
    const int made = summon_monster_near(type, raised_degree, behaviour, here.x, here.y, foe, colour, false,
                                         false, false);
    // Both forms of failure are caught before made is used as an index into mons.
    if (made < 0 || made == NO_MONSTER) {
        mpr("The corpses collapse into a pulpy mess.");
        return;
    }
    mpr("The heap of corpses melds into an agglomeration of writhing flesh!");
    if (type == large_abomination)
        strengthen_large_abomination(current_level.mons[made], mass, colour);
}

void cast_corpse_rot() {
    for_seen_cells_near_player([](const coord_def& cell) {
        // A cell that already has a cloud is skipped, and its corpses stay as they are.
        if (current_level.item_grid(cell) != NO_ITEM && current_level.cloud_grid(cell) == NO_CLOUD)
            rot_first_corpse(cell);
    });
    if (you.species != SPECIES_MUMMY)
        mpr("You smell decay.");
}

bool cast_bone_shards(int power, bolt& beam) {
    const item_record* held = you.equipped_item(EQ_WEAPON);
    if (!held || held->item_class != ICLASS_CORPSE) {
        print_canned_message(MSG_SPELL_FIZZLES);
        return false;
    }
    if (held->kind == CORPSE_BODY) {
        mpr("The corpse collapses into a mass of pulpy flesh.");
        return false;
    }
    mpr("The skeleton explodes into sharp fragments of bone!");
    // Worked out before the item is used up, because held may no longer describe it afterwards.
    // Power 20 and a weight of 500 give 15 * 20 + 500 = 800.
    const int shard_power = 15 * power + corpse_weight(held->plus);
    decrease_pack_item_quantity(you.equipment[EQ_WEAPON], 1);
    zap_bolt(zap_bone_shards, shard_power, beam);
    return true;
}
