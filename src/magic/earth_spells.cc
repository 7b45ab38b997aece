/*
 * Carries out earth magic, much of it by reading and rewriting the level's feature grid.
 * Fragmentation fills one blast_plan, from a special monster or else from the target cell's
 * feature, and explodes it only once the plan is complete. Shatter shakes the caster's own form
 * and then runs three per-cell callbacks over one radius: potions, monsters, walls. Passwall comes
 * in two halves: passwall_at measures the rock and requests the activity, and finish_passwall_at
 * settles the arrival. Features close to the edge of the arrays are never turned into floor.
 */
#include "magic/earth_spells.h"

#include <algorithm>
#include <string>

#include "combat/bolt.h"
#include "combat/explosion.h"
#include "combat/zap_table.h"
#include "core/branch.h"
#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/level_item_removal.h"
#include "items/pack_items.h"
#include "magic/spell_targeting.h"
#include "monsters/hurt_monster_by_index.h"
#include "monsters/monster_death.h"
#include "monsters/monster_name.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_move_near.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_teleport.h"
#include "monsters/noise.h"
#include "names/activity_kinds.h"
#include "names/skill_names.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/square_move.h"
#include "player/player_surroundings.h"
#include "player/trap_effects.h"
#include "player/transformation_type.h"
#include "player/trap_lookup.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "ui/redraw_everything.h"
#include "ui/yes_no_prompt.h"
#include "world/item_record.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/player_activity.h"
#include "world/sight.h"
#include "world/target_result.h"

namespace {

// These numbers are compared with the feature grid and cast straight into dungeon_feature_type, so
// they have to agree with that type's values.
enum earth_feature : int {
    rock_wall = 1,
    stone_wall = 2,
    closed_door = 3,
    metal_wall = 4,
    secret_door = 5,
    green_crystal_wall = 6,
    orcish_idol = 7,
    wax_wall = 8,
    permarock_wall = 9,
    silver_statue = 21,
    floor = 67,
    open_door = 72,
    trap_mechanical = 75,
    undiscovered_trap = 78,
    stone_arch = 98,
};

constexpr int target_square_mode = 1;
constexpr int no_restriction = 0;
// Only features this far inside the level's arrays may be destroyed.
constexpr int breakable_margin = 6;
constexpr int shatter_noise = 30;
constexpr int stoneskin_cap = 50;
constexpr int free_trap = 100;
constexpr int dark_grey = 8;

void set_floor(const coord_def& cell) { current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(floor); }

int feature_at(const coord_def& cell) { return current_level.feature_grid(cell); }

// What a fragmentation blast is made of and what it says.
struct blast_plan {
    bolt beam;
    // Still 0 with set_up false means that nothing was affected, and the cast then ends in the
    // fizzle message.
    int dice = 0;
    // Set by blast_of. Without it nothing explodes, even when dice is above 0.
    bool set_up = false;
    // Handed to explode_bolt inverted, as its second argument; doors, arches and traps set it.
    bool hits_centre = false;
    std::string what;  // "The <what> explodes!" when not empty
};

// Overwrites dice and radius, so a caller has to add its bonuses after this call.
void blast_of(blast_plan& plan, const char* name, int colour, int dice, int radius = 1) {
    plan.beam.name = name;
    plan.beam.colour = colour;
    plan.dice = dice;
    plan.beam.explosion_radius = static_cast<signed char>(radius);
    plan.set_up = true;
}

// Rolls the blast's dice on the monster; true when it died.
bool blast_hurts(blast_plan& plan, int slot, int power, int times = 1) {
    // The dice have the same sides as those of the final explosion: a plan of 4 dice at power 60
    // rolls 4d11. The factor times multiplies the rolled total, not the number of dice.
    return hurt_monster_by_index(slot, times * dice_roll_sum(plan.dice, power / 10 + 5));
}

// The special monster types; false for any other, which is hurt and leaves the cell's
// feature to the rest of the spell.
bool fragment_monster(blast_plan& plan, int slot, int power) {
    monsters& monster = current_level.mons[slot];
    // Built before any damage, since the monster may be dead by the time the line is printed.
    const std::string explodes = monster_name(monster, 0, false) + " explodes!";
    switch (monster.type) {
    case MONS_CRYSTAL_GOLEM:
        blast_of(plan, "blast of crystal shards", 15, 4, 2);
        // The golem takes the base 4 dice; if that kills it, the explosion that follows has 6.
        if (blast_hurts(plan, slot, power))
            plan.dice += 2;
        break;
    case MONS_SMALL_SKELETON:
    case MONS_LARGE_SKELETON:
    case MONS_FLYING_SKULL:
        mpr(std::string("The ") + (monster.type == MONS_FLYING_SKULL ? "skull" : "skeleton")
            + " explodes into sharp fragments of bone!");
        blast_of(plan, "blast of bone shards", 7, 2);
        // An outright kill has power / 5 chances in 50, so 20 in 50 at power 100. Dying either way
        // raises the blast from 2 dice to 4.
        if (random2(50) < power / 5) {
            kill_monster(monster, kill_you, NO_MONSTER);
            plan.dice = 4;
        } else if (blast_hurts(plan, slot, power)) {
            plan.dice = 4;
        }
        // Returns past the shared line at the end, because the bone message has already been
        // printed.
        return true;
    case MONS_WOOD_GOLEM:
        mpr(monster_name(monster, 0, false) + " shudders violently!");
        // blast_hurts needs the dice, but blast_of is not called, so the golem is hurt with no
        // explosion and no fizzle message.
        plan.dice = 2;
        blast_hurts(plan, slot, power);
        return true;
    case MONS_CLAY_GOLEM:
    case MONS_STONE_GOLEM:
    case MONS_EARTH_ELEMENTAL:
    case MONS_GARGOYLE:
        blast_of(plan, "blast of rock fragments", 6, 3, 2);
        if (blast_hurts(plan, slot, power))
            plan.dice += 1;
        break;
    case MONS_IRON_GOLEM:
    case MONS_METAL_GARGOYLE:
        blast_of(plan, "blast of metal fragments", 3, 4);
        if (blast_hurts(plan, slot, power))
            plan.dice += 2;
        break;
    case MONS_ICE_BEAST:
    case MONS_SMALL_SIMULACRUM:
    case MONS_LARGE_SIMULACRUM:
    case MONS_ICE_STATUE:
        blast_of(plan, "icy blast", 15, 2);
        // Replaces the fragmentation flavour that cast_fragmentation gave the beam.
        plan.beam.flavour = flav_ice;
        if (blast_hurts(plan, slot, power))
            plan.dice += 1;
        break;
    case MONS_ORANGE_CRYSTAL_STATUE:
    case MONS_SILVER_STATUE: {
        if (monster.type == MONS_ORANGE_CRYSTAL_STATUE)
            blast_of(plan, "blast of orange crystal shards", 12, 6, 2);
        else
            blast_of(plan, "blast of silver fragments", 15, 3, 2);
        // From power 50 on, one cast in ten deals exactly the hit points the statue has left;
        // otherwise the roll counts double.
        const bool died = power >= 50 && one_chance_in(10) ? hurt_monster_by_index(slot, monster.hit_points)
                                                           : blast_hurts(plan, slot, power, 2);
        if (died)
            plan.dice += 2;
        break;
    }
    default:
        // Raising dice from 0 keeps the fizzle message away when the cell's feature sets nothing
        // up, since the monster was hurt all the same. Its damage is a single die, with 100 / 25 +
        // 5 = 9 sides at power 100.
        plan.dice = 1;
        hurt_monster_by_index(slot, dice_roll_sum(1, power / 25 + 5));
        return false;
    }
    mpr(explodes);
    return true;
}

int wall_colour(int colour) { return colour == 0 ? dark_grey : colour; }

// The flag breakable decides only whether the feature gives way to floor; a wall too near the edge
// still explodes but stays standing.
void fragment_feature(blast_plan& plan, const coord_def& cell, int power, bool breakable) {
    const int feature = feature_at(cell);
    switch (feature) {
    case rock_wall:
    case secret_door:
    case stone_wall:
    case orcish_idol:
    case silver_statue: {
        int colour = current_level.rock_colour;
        plan.what = "wall";
        if (feature == stone_wall && !player_in_branch(BRANCH_VAV))
            colour = dark_grey;
        else if (feature == orcish_idol) {
            plan.what = "stone idol";
            colour = dark_grey;
        } else if (feature == silver_statue) {
            plan.what = "statue";
            colour = 7;
        }
        blast_of(plan, "blast of rock fragments", wall_colour(colour), 3);
        // Idols and statues fall whenever the cell is breakable. Rock needs power 40 and a one in
        // three chance, stone power 60 and one in ten. A secret door explodes without falling.
        bool falls = feature == orcish_idol || feature == silver_statue;
        if (feature == rock_wall)
            falls = power >= 40 && one_chance_in(3);
        else if (feature == stone_wall)
            falls = power >= 60 && one_chance_in(10);
        if (breakable && falls) {
            set_floor(cell);
            // A wall that falls throws its fragments one cell further than one that holds.
            plan.beam.explosion_radius = 2;
        }
        break;
    }
    case metal_wall:
        plan.what = "metal wall";
        blast_of(plan, "blast of metal fragments", 3, 4);
        // Even at power 100 this is 20 chances in 500, or 4 per cent.
        if (breakable && power >= 80 && random2(500) < power / 5) {
            plan.dice += 2;
            set_floor(cell);
        }
        break;
    case green_crystal_wall:
        plan.what = "crystal wall";
        blast_of(plan, "blast of crystal shards", 2, 5, 2);
        if (breakable && coinflip()) {
            // The second flip comes only after the wall has fallen, so radius 3 turns up one time
            // in four.
            plan.beam.explosion_radius = coinflip() ? 3 : 2;
            set_floor(cell);
        }
        break;
    case closed_door:
    case open_door:
    case stone_arch:
        // An arch throws fragments like a door but is never removed. For all three, what stays
        // empty and no line names the thing that exploded.
        if (feature != stone_arch && breakable)
            set_floor(cell);
        blast_of(plan, "blast of rock fragments", 7, 2);
        plan.hits_centre = true;
        break;
    case trap_mechanical:
    case undiscovered_trap: {
        const int trap = find_trap_at(cell.x, cell.y);
        // Leaving here keeps the plan empty, so the cast fizzles unless an ordinary monster on the
        // cell was hurt.
        if (trap < 0 || trap_category(current_level.traps[trap].type) != trap_mechanical)
            break;
        // An undiscovered trap is reported as the floor, so the message does not reveal what was
        // there.
        plan.what = feature == trap_mechanical ? "trap" : "floor";
        blast_of(plan, "blast of fragments", current_level.floor_colour, 2);
        plan.hits_centre = true;
        if (breakable) {
            set_floor(cell);
            // The record is freed together with the change of feature; otherwise the trap list
            // would still hold a trap on plain floor.
            current_level.traps[trap].type = free_trap;
        }
        break;
    }
    case permarock_wall:
    case floor:
        mpr(std::string(feature == floor ? "The dungeon floor" : "That wall") + " seems to be unnaturally hard.");
        break;
    default: break;
    }
}

// Damage to the caster's own form from the shaking.
void shatter_own_form(int power) {
    // Stays 0 in any form not listed here, and damage_player is then not called.
    int damage = 0;
    switch (you.attribute[ATTR_TRANSFORMATION]) {
    case TRAN_BLADE_HANDS:
        mpr("Your scythe-like blades vibrate painfully!");
        damage = 2 + random2avg(5, 2);
        break;
    // At power 100 a statue's damage is 15 to 34 and an ice beast's 10 to 19, because the halving
    // applies to the roll alone.
    case TRAN_STATUE: damage = 15 + random2avg(power / 5, 4); break;
    case TRAN_ICE_BEAST: damage = 10 + random2avg(power / 5, 4) / 2; break;
    default: break;
    }
    if (damage > 0)
        damage_player(damage, 0, KILLED_BY_TARGETING);
}

// Dice for Shatter by monster type: {dice, halved sides}; -1 dice when the type has no row.
struct shatter_row {
    int type;
    int dice;
    bool halved = false;
};

// Searched from the top, and the first match wins, so a type needs just one row. A row with 0 dice
// leaves shatter_monster_at no damage to deal.
constexpr shatter_row shatter_rows[] = {
    {MONS_PHANTOM, 0}, {MONS_WRAITH, 0}, {MONS_SHADOW, 0}, {MONS_HUNGRY_GHOST, 0},
    {MONS_FREEZING_WRAITH, 0}, {MONS_FIRE_ELEMENTAL, 0}, {MONS_AIR_ELEMENTAL, 0},
    {MONS_SPECTRAL_WARRIOR, 0}, {MONS_FLAYED_GHOST, 0}, {MONS_INSUBSTANTIAL_WISP, 0},
    {MONS_VAPOUR, 0}, {MONS_SMOKE_DEMON, 0}, {MONS_PLAYER_GHOST, 0}, {MONS_WATER_ELEMENTAL, 0},
    {MONS_ICE_BEAST, 4}, {MONS_SMALL_SIMULACRUM, 4}, {MONS_LARGE_SIMULACRUM, 4}, {MONS_SILVER_STATUE, 4},
    {MONS_JELLY, 1, true}, {MONS_SLIME_CREATURE, 1, true}, {MONS_PULSATING_LUMP, 1, true},
    {MONS_BROWN_OOZE, 1, true}, {MONS_AZURE_JELLY, 1, true}, {MONS_DEATH_OOZE, 1, true},
    {MONS_ACID_BLOB, 1, true}, {MONS_ROYAL_JELLY, 1, true}, {MONS_OOZE, 1, true},
    {MONS_SPECTRAL_THING, 1, true}, {MONS_JELLYFISH, 1, true},
    {MONS_SMALL_SKELETON, 6}, {MONS_LARGE_SKELETON, 6}, {MONS_CLAY_GOLEM, 6}, {MONS_STONE_GOLEM, 6},
    {MONS_IRON_GOLEM, 6}, {MONS_CRYSTAL_GOLEM, 6}, {MONS_EARTH_ELEMENTAL, 6}, {MONS_GARGOYLE, 6},
    {MONS_CURSE_SKULL, 6}, {MONS_SKELETAL_DRAGON, 6}, {MONS_SKELETAL_WARRIOR, 6},
    {MONS_ORANGE_CRYSTAL_STATUE, 6},
    {MONS_DANCING_WEAPON, 2}, {MONS_MOLTEN_GARGOYLE, 2}, {MONS_QUICKSILVER_DRAGON, 2},
};

dice_spec shatter_dice(const monsters& monster, int power) {
    // The starting point for types without a row: at power 60 it is 3 dice of 25 sides.
    dice_spec dice(3, power / 3 + 5);
    for (const shatter_row& row : shatter_rows) {
        if (row.type != monster.type)
            continue;
        dice.count = row.dice;
        if (row.halved)
            dice.sides /= 2;
        return dice;
    }
    // Reached only by types without a row, so a listed monster that flies keeps the dice of its
    // row.
    if (monster_flight_mode(monster) > 0)
        dice.count = 1;
    return dice;
}

}  // namespace

void cast_stoneskin(int power) {
    const int form = you.attribute[ATTR_TRANSFORMATION];
    if (you.undead_state != 0) {
        mpr("This spell does not affect your undead flesh.");
        return;
    }
    if (form != TRAN_NONE && form != TRAN_BLADE_HANDS && form != TRAN_STATUE) {
        mpr("This spell does not affect your current form.");
        return;
    }
    if (you.duration[DURATION_STONE_MAIL] || you.duration[DURATION_ICY_ARMOUR]) {
        mpr("This spell conflicts with another spell still in effect.");
        return;
    }
    if (you.duration[DURATION_STONESKIN]) {
        mpr("Your skin feels harder.");
    } else {
        mpr(form == TRAN_STATUE ? "Your stone body feels more resilient." : "Your skin hardens.");
        you.redraw_armour_class = true;
    }
    int& turns = you.duration[DURATION_STONESKIN];
    // With 30 turns left and power 20 the sum is 40 to 78, and whatever exceeds 50 is cut off.
    // Recasting therefore extends the spell but cannot stack it without end.
    turns = std::min(turns + 10 + random2(power) + random2(power), stoneskin_cap);
}

void cast_sandblast(int power, bolt& beam) {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot >= 0) {
        const item_record& item = you.inventory[slot];
        // Only a wielded stone or large rock is used up, one per cast. Any other item, or an empty
        // hand, falls through to the blast of dirt.
        if (item.item_class == ICLASS_MISSILE && (item.kind == MI_STONE || item.kind == MI_LARGE_ROCK)) {
            decrease_pack_item_quantity(slot, 1);
            zap_bolt(zap_blast_of_rock, power, beam);
            return;
        }
    }
    zap_bolt(zap_blast_of_dirt, power, beam);
}

void cast_fragmentation(int power) {
    target_result target;
    if (!run_targeting(target, target_square_mode, no_restriction, true, "Fragment what (e.g. a wall or monster)?")) {
        print_canned_message(MSG_SPELL_FIZZLES);
        return;
    }
    const coord_def cell = target.target();
    blast_plan plan;
    plan.beam.source_x = you.grid_pos.x;
    plan.beam.source_y = you.grid_pos.y;
    plan.beam.source_monster = FOE_PLAYER;
    plan.beam.thrower = kill_you;
    plan.beam.explosion_radius = 1;
    plan.beam.glyph = '#';
    plan.beam.flavour = flav_fragmentation;
    plan.beam.to_hit = bolt_never_misses;
    plan.beam.target_x = cell.x;
    plan.beam.target_y = cell.y;
    const bool breakable = inside_array_margin(cell.x, cell.y, breakable_margin);
    // On the player's own cell no monster is looked up, so there the feature alone shapes the
    // blast.
    const int slot = cell == you.grid_pos ? NO_MONSTER : current_level.monster_grid(cell);
    const bool special_monster = slot != NO_MONSTER && fragment_monster(plan, slot, power);
    if (!special_monster)
        fragment_feature(plan, cell, power, breakable);
    if (plan.set_up && plan.dice >= 1) {
        // The monster cases have already printed a line of their own and leave what empty.
        if (!plan.what.empty())
            mpr("The " + plan.what + " explodes!");
        // Set last, because the dice bonuses for kills and broken walls must be in. A crystal
        // golem killed at power 60 gives 6d11.
        plan.beam.damage = dice_spec(plan.dice, power / 10 + 5);
        explode_bolt(plan.beam, !plan.hits_centre, true);
    } else if (!plan.set_up && plan.dice == 0) {
        print_canned_message(MSG_SPELL_FIZZLES);
    }
}

// Gives 0 when the target is no rock wall or the rock runs out of bounds, and 1 once the attempt
// was declined, proved fatal or got under way.
int passwall_at(int x, int y, int power, int /*extra*/) {
    const coord_def first(x, y);
    if (!in_bounds(first) || feature_at(first) != rock_wall) {
        mpr("That's not a passable wall.");
        return 0;
    }
    // The direction from the player to the chosen wall; adding it again and again walks straight
    // on through the rock.
    const hex_vec step = hex_pos(first) - hex_pos(you.grid_pos);
    hex_pos at(first);
    int depth = 0;
    // Each pass moves one step further or leaves, and the bounds test stops a run that meets
    // nothing but rock.
    for (;;) {
        if (!in_bounds(at)) {
            mpr("You sense an overwhelming volume of rock.");
            return 0;
        }
        const int feature = feature_at(at.cell);
        // Stone, metal and crystal walls end the count just as open floor does. The player then
        // sets out for that cell, and finish_passwall_at deals the petrification damage there.
        if (feature != rock_wall && feature != secret_door && feature != orcish_idol && feature != silver_statue)
            break;
        ++depth;
        at = at + step;
    }
    const int range = you.skills[SKILL_EARTH_MAGIC] / 8 + 1;
    // Earth Magic 16 gives a range of 3, and power 100 adds 0 to 3 to form the limit. Rock up to 3
    // deep is passed without a question; at depth 5 the player is asked, and lives if the limit
    // came out as 5 or 6.
    const int limit = range + random2(power) / 25;
    if (depth > range) {
        mpr("This rock feels deep.");
        if (!ask_yes_no("Try anyway?", true, 'n', true)) {
            if (one_chance_in(30))
                mpr("Wuss.");
            else
                print_canned_message(MSG_OK);
            return 1;
        }
        if (depth > limit) {
            // One point more than the player has left, so that the damage is enough to kill.
            damage_player(you.hp + 1, 0, KILLED_BY_PETRIFICATION);
            return 1;
        }
    }
    // By now at is the first cell beyond the counted rock, and it becomes the destination. Three
    // cells of rock ask for 3 + 2 = 5.
    request_activity(ACT_PASSWALL, depth + 2, at.cell.x, at.cell.y);
    return 1;
}

void finish_passwall_at(int x, int y) {
    // A 0 in either coordinate is taken as no destination, and nothing happens.
    if (x == 0 || y == 0)
        return;
    const coord_def cell(x, y);
    // The cell is looked at afresh on arrival, as it may have changed since passwall_at chose it.
    switch (feature_at(cell)) {
    case rock_wall:
    case stone_wall:
    case metal_wall:
    case green_crystal_wall:
    case wax_wall: damage_player(you.hp + 1, 0, KILLED_BY_PETRIFICATION); break;
    case closed_door:
    case secret_door: current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(open_door); break;
    default: break;
    }
    const int slot = current_level.monster_grid(cell);
    if (slot != NO_MONSTER) {
        monsters& monster = current_level.mons[slot];
        // The occupant is moved before the player, so that the two do not share a cell. A nearby
        // move is tried first, then a blink, and teleporting is the last resort.
        if (!move_monster_near(monster, 0, 0) && !monster_blink(monster))
            teleport_monster(monster, true, true);
    }
    move_player_to_square(x, y, false, true, true);
    redraw_everything();
}

int cast_passwall(int power) { return apply_to_chosen_neighbour(passwall_at, power); }

int shatter_potions_at(int x, int y, int /*power*/, int /*extra*/) {
    bool broke = false;
    for (int index = current_level.item_grid(coord_def(x, y)); index != NO_ITEM;) {
        // Saved first, because destroying the item may take its link with it.
        const int next = current_level.items[index].link;
        // The draw is made per item record, so a pile of equal potions breaks whole or not at all,
        // nine times in ten.
        if (current_level.items[index].item_class == ICLASS_POTION && !one_chance_in(10)) {
            destroy_level_item(index, false);
            broke = true;
        }
        index = next;
    }
    // The sound needs both ends free of silence, the cell where the glass breaks and the player's
    // own.
    if (broke && !in_silence_radius(x, y) && !in_silence_radius(you.grid_pos))
        mpr("You hear glass break.", MSGCH_SOUND);
    return broke ? 1 : 0;
}

int shatter_monster_at(int x, int y, int power, int /*extra*/) {
    const coord_def cell(x, y);
    // The caster is dealt with in shatter_own_form instead.
    if (cell == you.grid_pos)
        return 0;
    const int slot = current_level.monster_grid(cell);
    if (slot == NO_MONSTER || !current_level.mons[slot].is_alive())
        return 0;
    monsters& monster = current_level.mons[slot];
    // Armour takes off 0 to armour_class - 1. If nothing is left, the monster is neither hurt nor
    // counted.
    const int damage = shatter_dice(monster, power).roll() - random2(monster.armour_class);
    if (damage <= 0)
        return 0;
    hurt_monster_by_index(slot, damage);
    return 1;
}

int shatter_wall_at(int x, int y, int power, int /*extra*/) {
    const coord_def cell(x, y);
    if (!inside_array_margin(x, y, breakable_margin))
        return 0;
    bool falls = false;
    switch (feature_at(cell)) {
    // At power 100 rock falls 25 times in 100 and stone 16. Doors fall at any power, and crystal,
    // idols and statues on an even chance.
    case rock_wall: falls = random2(100) < power / 4; break;
    case stone_wall: falls = random2(100) < power / 6; break;
    case closed_door:
    case open_door:
        // Sight decides the message alone; an unseen door falls just the same.
        if (see_grid(cell))
            mpr("A door shatters!");
        falls = true;
        break;
    case secret_door:
        if (see_grid(cell))
            mpr("A secret door shatters!");
        falls = true;
        break;
    case green_crystal_wall:
    case orcish_idol:
    case silver_statue: falls = random2(100) < 50; break;
    default: break;
    }
    if (!falls)
        return 0;
    set_floor(cell);
    // Each fallen cell makes its own noise where it stood, so silence round the player does not
    // muffle it.
    if (!in_silence_radius(x, y))
        make_noise(shatter_noise, x, y);
    return 1;
}

void cast_shatter(int power) {
    const bool silenced = in_silence_radius(you.grid_pos);
    if (!silenced) {
        make_noise(shatter_noise, you.grid_pos.x, you.grid_pos.y);
        mpr("The dungeon rumbles!", MSGCH_SOUND);
    } else {
        mpr("The dungeon shakes!");
    }
    shatter_own_form(power);
    // Earth Magic 15 gives 15 / 5 + 3 = 6. Power plays no part in the reach, only in what happens
    // to each cell.
    const int radius = you.skills[SKILL_EARTH_MAGIC] / 5 + 3;
    apply_within_radius(shatter_potions_at, you.grid_pos.x, you.grid_pos.y, power, radius, 0);
    apply_within_radius(shatter_monster_at, you.grid_pos.x, you.grid_pos.y, power, radius, 0);
    // Only this pass has its result kept, so broken potions and hurt monsters alone bring no
    // crash.
    const int fallen = apply_within_radius(shatter_wall_at, you.grid_pos.x, you.grid_pos.y, power, radius, 0);
    if (fallen > 0 && !silenced)
        mpr("Ka-crash!", MSGCH_SOUND);
}

void cast_detect_secret_doors(int power) {
    int found = 0;
    for (const hex_vec& offset : hex_disc(8)) {
        const hex_pos at = hex_pos(you.grid_pos) + offset;
        // The margin test comes first and guards the lookups after it; it also means that a secret
        // door near the edge is not found.
        if (!inside_array_margin(at, breakable_margin) || !see_grid(at.cell) || feature_at(at.cell) != secret_door)
            continue;
        // Each door gets its own pair of draws. At power 1 the second draw is 0 and nothing is
        // found; higher power makes success likelier.
        if (random2(15) < random2(power)) {
            current_level.feature_grid(at.cell) = static_cast<dungeon_feature_type>(closed_door);
            ++found;
        }
    }
    // Finding nothing ends the cast without a message.
    if (found == 0)
        return;
    redraw_everything();
    mpr(found == 1 ? "You detect a secret door." : "You detect some secret doors.");
}
