// What a trap does to the player who sets it off, and the ammunition shooting traps leave.
#include "player/trap_effects.h"

#include <string>

#include "combat/bolt.h"
#include "core/branch.h"
#include "magic/translocations.h"
#include "world/level_state.h"
#include "core/random.h"
#include "describe/tutorial.h"
#include "player/player_shield.h"
#include "items/artefact.h"
#include "items/floor_item_copy.h"
#include "items/item_colour.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/item_stacking.h"
#include "world/monster.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/player_armour_weight.h"
#include "player/nets.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "player/player_resistances.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "ui/message.h"
#include "world/map_memory.h"
#include "magic/miscast.h"
#include "magic/spell_schools.h"

namespace {

constexpr int trap_mechanical = 75;
constexpr int trap_magical = 76;
constexpr int floor_feature = 67;
constexpr int tutorial_trap_hint = 16;

// The ammunition a trap leaves and the name and dice of what it shoots.
struct trap_shot {
    // Chooses the item class in place_trap_item, and so whether kind is a missile or a weapon
    // number.
    bool is_missile;
    int kind;  // -1 none
    // Starts with a space or with "n " because it is glued to an article: "A" + "n arrow" gives
    // "An arrow", and "a%s trap" gives "a dart trap".
    const char* beam_name;
    int dice_base;  // sides = depth + base, or depth / 2 + 4 for darts
};

// Indexed directly by trap type, so the rows must follow the enum; a kind of -1 marks traps that
// leave no ammunition.
constexpr trap_shot trap_shots[] = {
    {true, MI_DART, " dart", 4},         // 0 dart: sides depth / 2 + 4
    {true, MI_ARROW, "n arrow", 7},      // 1 arrow
    {false, WPN_SPEAR, " spear", 10},    // 2 spear
    {false, WPN_HAND_AXE, "n axe", 15},  // 3 axe
    {true, -1, "", 0},                   // 4 teleportation
    {true, -1, "", 0},                   // 5 amnesia
    {true, -1, "", 0},                   // 6 blade
    {true, MI_BOLT, " bolt", 13},        // 7 bolt
    {true, MI_THROWING_NET, "", 0},      // 8 net
    {true, -1, "", 0},                   // 9 Vav
    {true, MI_NEEDLE, " needle", 0},     // 10 needle: 1d0
};
static_assert(sizeof(trap_shots) / sizeof(trap_shots[0]) == TRAP_NEEDLE + 1);

int depth() { return current_depth_in_branch(); }

bool is_shooting(int type) {
    return type == TRAP_DART || type == TRAP_ARROW || type == TRAP_SPEAR || type == TRAP_AXE ||
           type == TRAP_BOLT || type == TRAP_NEEDLE;
}

// At depth 9 a dart has 9 / 2 + 4 = 8 sides and an arrow 9 + 7 = 16. Darts and needles return
// early, so their dice_base is not used.
int shot_sides(int type) {
    if (type == TRAP_DART)
        return depth() / 2 + 4;
    if (type == TRAP_NEEDLE)
        return 0;
    return depth() + trap_shots[type].dice_base;
}

int evasion() { return you.evasion_against(nullptr); }

// The chance of a swinging blade or a falling net to miss: higher is safer.
int dodge_roll(bool known) {
    const int evaded = random_successes(evasion(), 40);
    // With 5 successes, a dexterity roll of 11 and a known trap this is 5 + 3 + 3 = 11, enough
    // against the blade (above 8) but not the net (above 12).
    return evaded + random2(you.dex) / 3 + (known ? 3 : 0);
}


void shoot(int type, int slot, bool known) {
    bolt beam;
    beam.name = trap_shots[type].beam_name;
    beam.damage = dice_spec(1, shot_sides(type));
    trap_shoots_player(known, slot, beam, type == TRAP_NEEDLE);
}

// The message appears even when an artefact then prevents the teleport.
void teleport_trap() {
    mpr("You enter a teleport trap!");
    if (sum_artefact_property(ARTP_PREVENT_TELEPORTATION, true) != 0) {
        mpr("You feel a weird sense of stasis.");
        return;
    }
    random_teleport(true, false);
}

void amnesia_trap() {
    mpr("You feel momentarily disoriented.");
    if (!amulet_effect_active(AMU_CLARITY, true))
        fade_map_memory(static_cast<unsigned char>(random2avg(100, 2)));
}

void blade_trap(bool known) {
    // A known trap is avoided outright two times in three; otherwise the dodge roll still follows,
    // with its bonus of 3.
    if (known && !one_chance_in(3)) {
        mpr("You avoid triggering a blade trap.");
        return;
    }
    if (dodge_roll(known) > 8) {
        mpr("A huge blade swings just past you!");
        return;
    }
    mpr("A huge blade swings out and slices into you!");
    // At depth 5 an average of 14 makes a blow of 24; an armour roll of 6 leaves 18 damage.
    const int blow = depth() * 2 + random2avg(29, 2);
    const int damage = blow - random2(you.current_ac() + 1);
    if (damage > 0)
        damage_player(damage, NO_MONSTER, KILLED_BY_TRAP, " blade", true);
}

// Once the net drops, it becomes an item on the cell and the trap is used up, whether or not it
// catches the player. Avoiding a known trap leaves it armed.
void net_trap(int slot, bool known) {
    if (known && !one_chance_in(3)) {
        mpr("A net swings high above you.");
        return;
    }
    if (dodge_roll(known) > 12) {
        mpr("A net drops to the ground!");
    } else {
        mpr("A large net falls onto you!");
        player_caught_in_net();
    }
    const trap_record& trap = current_level.traps[slot];
    place_trap_item(true, MI_THROWING_NET, trap.x, trap.y);
    // Comes after the net is placed, so that the item lies on the cell when the hold is set up.
    if (you.is_caught())
        net_holds_at(trap.x, trap.y);
    remove_trap(slot);
}

void vav_trap(bool known) {
    mpr(known ? "You enter the Vav trap." : "Oh no! You have blundered into a Vav trap!");
    const int level = random2(30) + you.depth;
    const int failure = random2(100) + 75;
    miscast_effect(SCHOOL_RANDOM, level, failure, 3, "a Vav trap");
}

int items_on_cell(int x, int y) {
    int count = 0;
    // The index checks end the walk at any link outside the item table, and the count check ends
    // it even if the links form a loop.
    for (int i = current_level.item_grid[x][y]; i >= 0 && i < MAX_ITEMS && count < MAX_ITEMS;
         i = current_level.items[i].link)
        ++count;
    return count;
}

// At depth 5 a roll of 150 gives 150 * 30 / 100 = 45. Against it, evasion 15 and a dexterity roll
// of 9 make 15 + 3 - 2 = 16, and each remaining turn of repel missiles adds 10. Deflect missiles
// turns any hit into a miss.
bool shot_hits() {
    const int to_hit = random2(200) * (depth() * 2 + 20) / 100;
    const int defence = evasion() + random2(you.dex) / 3 - 2 +
                        10 * you.duration[DURATION_REPEL_MISSILES];
    return to_hit >= defence && you.duration[DURATION_DEFLECT_MISSILES] <= 0;
}

void shot_wounds(const bolt& beam, bool poisoned) {
    const int ac = you.current_ac();
    // Poison is decided apart from the damage, so a needle that does no damage can still poison.
    // Armour 10 leaves a threshold of 35; from armour 34 up it is below zero and poison cannot
    // happen.
    if (poisoned && random2(100) < 50 - (ac * 3) / 2 && player_poison_resistance(true) == 0)
        you.poison(nullptr, random2(3) + 1);
    const int blow = beam.damage.roll();
    const int damage = blow - random2(ac + 1);
    if (damage > 0)
        damage_player(damage, NO_MONSTER, KILLED_BY_TRAP, beam.name.c_str(), true);
}

}  // namespace

int trap_category(int type) {
    return type == TRAP_TELEPORT || type == TRAP_AMNESIA || type == TRAP_VAV ? trap_magical
                                                                            : trap_mechanical;
}

// Each type not tested by name ends in vav_trap, so a new trap type needs its own branch. Callers
// have to pass a slot that still holds the trap, because nets and ammunition are worked out from
// it.
void trigger_trap(int type, int slot, bool known) {
    if (is_shooting(type))
        shoot(type, slot, known);
    else if (type == TRAP_TELEPORT)
        teleport_trap();
    else if (type == TRAP_AMNESIA)
        amnesia_trap();
    else if (type == TRAP_BLADE)
        blade_trap(known);
    else if (type == TRAP_NET)
        net_trap(slot, known);
    else
        vav_trap(known);
    // Uses the player's position after the effect, which a teleport trap may have changed.
    tutorial_event(tutorial_trap_hint, you.grid_pos.x, you.grid_pos.y);
}

void trap_shoots_player(bool known, int slot, bolt& beam, bool poisoned) {
    // Even an unknown trap fails to fire one time in five; a known one is avoided four times in
    // five overall (1/5 + 4/5 * 3/4). Nothing is dropped then.
    if (one_chance_in(5) || (known && !one_chance_in(4))) {
        mpr_fmt("You avoid triggering a%s trap.", beam.name.c_str());
        return;
    }
    if (player_shield() && !one_chance_in(3))
        exercise_skill(SKILL_SHIELDS, 1);
    const std::string start = "A" + beam.name + " shoots out and ";
    const int blocks = you.shield_blocks;
    // Earlier blocks make the next one harder: the roll is random2(20) with none, random2(40)
    // after two and random2(65) after three.
    if (random2(blocks * blocks * 5 + 20) < player_shield_class()) {
        ++you.shield_blocks;
        mpr(start + "hits your shield.");
    } else {
        if (shot_hits()) {
            mpr(start + "hits you!");
            shot_wounds(beam, poisoned);
        } else {
            mpr(start + "misses you.");
        }
        if (player_wears_light_armour(true) && coinflip())
            exercise_skill(SKILL_DODGING, 1);
    }
    beam.target_x = you.grid_pos.x;
    beam.target_y = you.grid_pos.y;
    // Drawn for blocked shots, hits and misses alike.
    if (coinflip())
        drop_trap_ammunition(beam, slot);
}

void drop_trap_ammunition(const bolt& beam, int slot) {
    const int type = current_level.traps[slot].type;
    // The range test must come first, as it guards the table index; a slot already freed by
    // remove_trap no longer tells which ammunition to drop.
    if (type < 0 || type > TRAP_NEEDLE || trap_shots[type].kind < 0)
        return;
    place_trap_item(trap_shots[type].is_missile, trap_shots[type].kind, beam.target_x,
                    beam.target_y);
}

bool place_trap_item(bool is_missile, int kind, int x, int y) {
    item_record item;
    item.item_class = is_missile ? ICLASS_MISSILE : ICLASS_WEAPON;
    item.kind = static_cast<unsigned char>(kind);
    item.quantity = 1;
    item.special = is_missile && kind == MI_NEEDLE ? SPMSL_POISONED : 0;
    set_item_colour(item);
    const int first = current_level.item_grid[x][y];
    // Only the first item of the cell is compared. A match returns before the limit of three, so a
    // crowded cell can still take more of the same kind on top.
    if (first >= 0 && first < MAX_ITEMS && items_can_stack(item, current_level.items[first], false)) {
        ++current_level.items[first].quantity;
        return true;
    }
    if (items_on_cell(x, y) >= 3 && !(is_missile && kind == MI_THROWING_NET))
        return false;
    return copy_item_to_grid(item, x, y, 1, false);
}

// The cell is found through the record's own coordinates, which stay in the freed slot; TRAP_NONE
// alone marks it as free.
void remove_trap(int slot) {
    trap_record& trap = current_level.traps[slot];
    current_level.feature_grid[trap.x][trap.y] = static_cast<dungeon_feature_type>(floor_feature);
    trap.type = TRAP_NONE;
}
