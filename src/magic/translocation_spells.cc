/*
 * Moves the player, monsters and items from cell to cell by magic. The functions that take a cell,
 * a power and an unused last number act on that one cell; the casts hand them to a walker that
 * calls them for a chosen neighbour or for the ring around the player. Their result matters: 0
 * means that nothing took place, and -1 from the neighbour walker means a cancelled prompt, so a
 * callback that did something must return another value. The item spells prompt on their own and
 * run their refusals before anything is changed.
 */
#include "magic/translocation_spells.h"

#include <algorithm>
#include <string>

#include "combat/bolt.h"
#include "core/place.h"
#include "core/random.h"
#include "core/redraw_requests.h"
#include "items/armour_commands.h"
#include "items/item_kinds.h"
#include "items/item_prompts.h"
#include "items/item_properties.h"
#include "items/level_items.h"
#include "items/missile_throw.h"
#include "levelgen/abyss_shift.h"
#include "magic/spell_targeting.h"
#include "monsters/hurt_monster_by_index.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_name.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_type_predicates.h"
#include "monsters/near_space.h"
#include "monsters/player_swap.h"
#include "names/feature_names.h"
#include "player/canned_messages.h"
#include "player/square_move.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/target_result.h"
#include "world/terrain_features.h"

namespace {

// Caps the blink and the bend. At 100 the blink gets 100 * 100 / 500 + 1 = 21 draws for a landing
// cell.
constexpr int strongest_translocation = 100;
// This limit and the next are squared, like the result of hex_distance_sq, and must not be read as
// counts of cells.
constexpr int farthest_aim_sq_distance = 10;
constexpr int nearest_landing_sq_distance = 8;
constexpr int target_cell_mode = 1;
constexpr int no_restriction = 0;
constexpr int name_the_lower_case = 1;
// At this cap the push in cast_portaled_projectile comes to (1500 + 0 to 999) / 2, so an item of
// mass 750 can always be thrown and one above 1249 never.
constexpr int projection_power_cap = 50;

// " is unaffected." for a monster immune to magic, else " resists.".
void report_withstood(const monsters& monster) {
    monster_text_message(monster, std::string(" ") + magic_immunity_word(monster) + ".");
}

void put_player_on(const coord_def& cell) {
    player_set_square_xy(cell.x, cell.y);
    request_view_redraw();
}

// Up to power squared / 500 + 1 draws of a free cell near the aim; the last one found is
// kept even when none was close enough. False when a draw found no cell at all.
bool blink_landing(const coord_def& aim, int power, coord_def& landing) {
    // The integer division keeps weak casts at one draw: power 20 gives 400 / 500 + 1 = 1, power
    // 50 gives 6.
    const int tries = power * power / 500 + 1;
    for (int i = 0; i < tries; ++i) {
        // One failed draw ends the search, even after an earlier draw had found a cell, so the
        // caller must not use landing on false.
        if (!random_near_space(aim.x, aim.y, landing.x, landing.y, false, true))
            return false;
        // A good cell is both close to the aim and far enough from the player. Stopping here keeps
        // it; another round would overwrite it.
        if (hex_distance_sq(landing.x, landing.y, aim.x, aim.y) <= farthest_aim_sq_distance &&
            hex_distance_sq(landing.x, landing.y, you.grid_pos.x, you.grid_pos.y) >= nearest_landing_sq_distance)
            break;
    }
    return true;
}

// At power 100 the frog regains 1 + (0 to 25) + (0 to 14), so 1 to 40 points, cut off at its
// maximum.
void heal_blink_frog(monsters& frog, int power) {
    // Without this test a frog above its maximum would be pulled down to it by the std::min below.
    if (frog.hit_points >= frog.max_hit_points)
        return;
    const int amount = 1 + random2(power / 4 + 1) + random2(power / 7 + 1);
    frog.hit_points = std::min(frog.max_hit_points, frog.hit_points + amount);
}

void bend_message(const char* prefix, const monsters& monster, const char* end) {
    mpr(std::string(prefix) + monster_name(monster, name_the_lower_case, false) + end);
}

// Bend that does no damage: a blink, a teleport, a banishment or nothing.
void bend_without_harm(monsters& monster) {
    // Each test draws anew and is reached only when the ones before it failed, so the odds are 9
    // in 27 for a blink, 6 for a teleport, 4 for a banishment and 8 for nothing.
    if (one_chance_in(3))
        monster_blink(monster);
    else if (one_chance_in(3))
        teleport_monster(monster, coinflip(), false);
    else if (one_chance_in(3))
        monster.banish("");
    else
        mpr("Nothing seems to happen.");
}

// Apportation's refusals before the pull; true when one was printed.
bool apportation_refused(const coord_def& cell) {
    // The player's own terrain counts, not that of the aimed cell, because the item would land
    // under the player.
    const int feature = current_level.feature_grid(you.grid_pos);
    if (feature == feat::lava || feature == feat::deep_water) {
        mpr("That would be silly while over this terrain!");
        return true;
    }
    // Sight is tested before items and monsters, so the messages below give nothing away about a
    // cell out of view.
    if (!see_grid(cell)) {
        mpr("You cannot see there!");
        return true;
    }
    // An item on the cell settles it: the pull goes ahead even when a monster stands there. The
    // monster only decides which refusal is printed for a cell without items.
    if (current_level.item_grid(cell) != NO_ITEM)
        return false;
    const monsters* monster = live_monster_at(cell.x, cell.y);
    if (monster && monster_type_is_mimic(monster->type))
        mpr(monster_name(*monster, 0, false) + " twitches.");
    else if (monster)
        mpr("This spell does not work on creatures.");
    else
        mpr("There are no items there.");
    return true;
}

// A net that held someone on the cell holds nobody once pulled away.
void release_pulled_net(item_record& item, const coord_def& from) {
    if (item.item_class != ICLASS_MISSILE || item.kind != MI_THROWING_NET || item.plus2 == 0)
        return;
    item.plus2 = 0;
    // The holder is looked up on the cell the net came from, since the item itself already lies
    // with the player.
    if (monsters* monster = live_monster_at(from.x, from.y))
        monster_remove_enchantment(*monster, ench_held, true);
}

// The cell must hold an item, which apportation_refused has made sure of; the index is used
// without another test.
int pull_top_item(const coord_def& cell, int power) {
    const int index = current_level.item_grid(cell);
    item_record& item = current_level.items[index];
    const int mass = item_unit_mass(item);
    const int quantity = item.quantity;
    // At power 20 the pull is 600 to 999, so items of mass 100 come 6 to 9 at a time: a stack of 5
    // arrives whole, one of 12 is cut. A mass below 1 takes the whole stack and keeps the division
    // away from zero.
    const int units = mass >= 1 ? (30 * power + random2(20 * power)) / mass : quantity;
    if (units < 1) {
        mpr("The mass is resisting your pull.");
        return 0;
    }
    // Cut before the move, so a stack that merges on arrival loses none of the player's items.
    const bool whole = units >= quantity;
    if (!whole)
        item.quantity = static_cast<short>(units);
    if (!move_top_item_to_cell(cell.x, cell.y, you.grid_pos.x, you.grid_pos.y)) {
        // The cut is undone, so a failed move costs no items.
        item.quantity = static_cast<short>(quantity);
        mpr("The spell fails.");
        return 0;
    }
    if (whole) {
        mpr("Yoink!");
        mpr(quantity >= 2 ? "You pull the items to yourself." : "You pull the item to yourself.");
    } else {
        // The units above the limit are gone for good; they do not stay behind on the old cell.
        mpr("You feel that some mass got lost in the cosmic void.");
    }
    release_pulled_net(item, cell);
    return 1;
}

// False, with its message, when the chosen pack item cannot be projected.
bool projectable(int slot) {
    if (slot == you.equipment[EQ_WEAPON] && item_is_cursed(you.inventory[slot])) {
        mpr("That thing is stuck to your hand! Projecting it would be messy.");
        return false;
    }
    if (item_is_worn(slot)) {
        mpr("You are wearing that object!");
        return false;
    }
    return true;
}

}  // namespace

int semi_controlled_blink_toward(int x, int y, int power, int) {
    const hex_vec direction = hex_pos(coord_def(x, y)) - hex_pos(you.grid_pos);
    if (direction == hex_zero)
        return 0;
    // The Abyss is handled before the dice, so neither power nor distance plays a part there.
    if (you.level_type == LEVEL_ABYSS) {
        abyss_relocate_player(false);
        you.pet_target = NO_MONSTER;
        return 1;
    }
    power = std::min(power, strongest_translocation);
    // The one-cell step to the neighbour is stretched to 2 to 7 steps. The result is only the
    // centre of the search, and the player may land beside it.
    const int distance = 2 + random2(6);
    const coord_def aim = (hex_pos(you.grid_pos) + direction * distance).cell;
    coord_def landing;
    if (!blink_landing(aim, power, landing))
        return 0;
    put_player_on(landing);
    return 1;
}

int swap_with_monster_at(int x, int y, int power, int) {
    monsters* monster = live_monster_at(x, y);
    if (!monster)
        return 0;
    // A blink frog withstands the swap without a resistance roll. Withstanding still returns 1, as
    // a monster was there.
    if (monster->type == MONS_BLINK_FROG || monster_resists_magic(*monster, power)) {
        report_withstood(*monster);
        return 1;
    }
    // Saved before the swap, which may change the monster's position; the player then takes the
    // cell it left.
    const coord_def old_cell(monster->x, monster->y);
    if (swap_with_monster(*monster))
        put_player_on(old_cell);
    return 1;
}

int bend_space_at(int x, int y, int power, int) {
    monsters* monster = live_monster_at(x, y);
    if (!monster)
        return 0;
    power = std::min(power, strongest_translocation);
    if (monster->type == MONS_BLINK_FROG) {
        mpr("The blink frog basks in the translocular energy.");
        heal_blink_frog(*monster, power);
        return 1;
    }
    // Half of the bends are mild and deal 1 to 9 at power 100, a quarter are horrible and deal 3
    // to 17, and the last quarter goes to bend_without_harm.
    int damage = 0;
    if (coinflip()) {
        bend_message("Space bends around ", *monster, ".");
        damage = 1 + random2avg(7, 2) + random2(power) / 40;
    } else if (coinflip()) {
        bend_message("Space warps horribly around ", *monster, "!");
        damage = 3 + random2avg(12, 2) + random2(power) / 25;
    } else {
        bend_without_harm(*monster);
        return 1;
    }
    // The monster may be dead after this call, so it is not touched again. The damage is at least
    // 1 in both branches and cannot be mistaken for the 0 of an empty cell.
    hurt_monster_by_index(monster_slot_of(*monster), damage);
    return damage;
}

int disperse_monster_at(int x, int y, int power, int) {
    monsters* monster = live_monster_at(x, y);
    if (!monster)
        return 0;
    if (monster->type == MONS_BLINK_FROG) {
        monster_text_message(*monster, " resists.");
    } else if (!monster_resists_magic(*monster, power)) {
        // A failed resistance teleports the monster; a successful one still leaves an even chance
        // of a short blink.
        teleport_monster(*monster, true, false);
    } else if (coinflip()) {
        monster_text_message(*monster, " partially resists.");
        monster_blink(*monster);
    } else {
        monster_text_message(*monster, " resists.");
    }
    return 1;
}

bool cast_semi_controlled_blink(int power) {
    // Only -1 is a cancelled prompt. A blink that found no landing returns 0 and still counts as
    // cast.
    return apply_to_chosen_neighbour(semi_controlled_blink_toward, power) != -1;
}

int cast_swap(int power) { return apply_to_chosen_neighbour(swap_with_monster_at, power); }

bool cast_bend(int power) { return apply_to_chosen_neighbour(bend_space_at, power) != -1; }

void cast_dispersal(int power) {
    if (apply_to_ring_around(disperse_monster_at, you.grid_pos.x, you.grid_pos.y, power) == 0)
        mpr("There is a brief shimmering in the air around you.");
}

int cast_apportation(int power) {
    target_result target;
    if (!run_targeting(target, target_cell_mode, no_restriction, false, "Pull items from where?")) {
        print_canned_message(MSG_OK);
        return -1;
    }
    const coord_def cell = target.target();
    if (cell == you.grid_pos) {
        mpr("That's just silly.");
        return -1;
    }
    if (apportation_refused(cell))
        return 0;
    return pull_top_item(cell, power);
}

bool cast_portaled_projectile(int power, bolt& beam) {
    power = std::min(power, projection_power_cap);
    // A solid target is turned down before the item prompt, and false tells the caller that
    // nothing was attempted.
    if (grid_is_solid_xy(beam.target_x, beam.target_y)) {
        mpr("You can't shoot at gazebos.");
        return false;
    }
    const int slot = prompt_for_inventory_item("Project which item? (* to show all)", MENU_INVENTORY,
                                               ICLASS_MISSILE, true, true, true, 0, nullptr, 't');
    if (slot < 0) {
        print_canned_message(MSG_OK);
        return false;
    }
    if (!projectable(slot))
        return false;
    // Too heavy an item returns true: the attempt was made, though nothing flies. An item whose
    // mass equals the push still goes.
    if ((30 * power + random2(20 * power)) / 2 < item_unit_mass(you.inventory[slot])) {
        mpr("The mass resists your push.");
        return true;
    }
    throw_item(beam, slot, true, random2(power / 4), nullptr);
    return true;
}
