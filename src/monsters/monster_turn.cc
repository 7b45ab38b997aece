#include "monsters/monster_turn.h"

#include <optional>

#include "combat/bolt.h"
#include "combat/melee_attack.h"
#include "core/global_resets.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "monsters/monster_behaviour.h"
#include "monsters/monster_cloud_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_explosion.h"
#include "monsters/monster_item_use.h"
#include "monsters/monster_missiles.h"
#include "monsters/monster_move.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reach.h"
#include "monsters/monster_spell_casting.h"
#include "monsters/monster_speed.h"
#include "monsters/monster_state.h"
#include "monsters/monster_step_rules.h"
#include "monsters/monster_terrain_effects.h"
#include "monsters/monster_type_abilities.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/terrain_features.h"

hex_vec monster_move_step;
FixedArray1D<bool, 200> monster_has_moved{false};

namespace {

constexpr int tiamat_colours[] = {4, 15, 8, 2, 5};
// Item-use levels of the types that look at what lies under them.
constexpr int item_use_jelly = 1;
constexpr int item_use_everything = 4;

// Every cell that names a cloud names one in use, so a level whose count is 0 has none under
// any monster: the count is one byte for the whole level, the grid cell a cold read each time.
bool cloud_on(const monsters& monster) {
    return current_level.cloud_count != 0 && current_level.cloud_grid[monster.x][monster.y] != NO_CLOUD;
}

bool explodes(const monsters& monster) {
    return monster.type == MONS_GIANT_SPORE || monster.type == MONS_BALL_LIGHTNING;
}

bool never_heals(int type) {
    switch (type) {
    case MONS_SMALL_ZOMBIE: case MONS_LARGE_ZOMBIE: case MONS_SMALL_SIMULACRUM: case MONS_LARGE_SIMULACRUM:
    case MONS_SMALL_SKELETON: case MONS_LARGE_SKELETON: return true;
    default: return false;
    }
}

void refresh_shapeshifting(monsters& monster) {
    int kind = ench_none;
    if (monster.type == MONS_GLOWING_SHAPESHIFTER)
        kind = ench_glowing_shapeshifter;
    else if (monster.type == MONS_SHAPESHIFTER)
        kind = ench_shapeshifter;
    if (kind == ench_none)
        return;
    monster_enchantment shift;
    shift.kind = kind;
    shift.source = ench_source_other;
    monster_add_enchantment(monster, shift);
}

// A monster that never gains energy still breathes its cloud and ages its enchantments.
bool still_monster_turn(monsters& monster) {
    if (cloud_on(monster) && !monster_is_submerged(monster))
        monster_cloud_damage(monster);
    if (!monster.is_alive())
        return false;
    return !monster_expire_enchantments(monster);
}

void before_actions(monsters& monster) {
    if (monster.foe_memory > 0)
        --monster.foe_memory;
    refresh_shapeshifting(monster);
    if (monster_is_batty(monster) && monster.behaviour == BEH_WANDER && monster.foe != NO_MONSTER)
        monster.behaviour = BEH_SEEK;
    monster_check_speed(monster);
}

void wander_off(monsters& monster) {
    monster.behaviour = BEH_WANDER;
    set_random_monster_target(monster);
}

// The k-th free cell of the disc is kept one time in k; staying put stays likely.
bool confused_step(int index, monsters& monster) {
    const hex_pos here(monster.pos());
    int count = 0;
    for (const hex_vec& offset : hex_disc(1)) {
        const coord_def cell = (here + offset).cell;
        if (in_bounds(cell) && !feature_is_solid(current_level.feature_grid(cell)) && one_chance_in(++count))
            monster_move_step = offset;
    }
    if (random2(count + 2) < 2)
        monster_move_step = hex_zero;
    const coord_def target = (here + monster_move_step).cell;
    if (!inside_array_margin(target.x, target.y, 0) || feature_is_solid(current_level.feature_grid(target)))
        monster_move_step = hex_zero;
    if (monster_move_step == hex_zero)
        return false;
    const int other = current_level.monster_grid(target);
    if (other == NO_MONSTER)
        return false;
    monsters_fight(index, other);
    monster_move_step = hex_zero;
    return true;
}

// Item eaters, jellies and corpse eaters look at what lies under them unless friendly.
bool wants_items_underfoot(const monsters& monster) {
    if (current_level.item_grid[monster.x][monster.y] == NO_ITEM || monster.attitude == ATT_FRIENDLY)
        return false;
    const int use = monster_type_item_use(monster.type);
    return use == item_use_everything || use == item_use_jelly || monster.type == MONS_NECROPHAGE ||
           monster.type == MONS_GHOUL;
}

// The explosion takes the place of death for the bursting kinds.
void burst(monsters& monster) {
    current_level.monster_grid[monster.x][monster.y] = NO_MONSTER;
    monster_explode(monster);
    monster_cleanup(monster);
}

// As !monsters_aligned: a step of a packed crowd lands on another monster nearly every time,
// and the side of a monster slot is its effective attitude.
bool on_other_sides(int index, int other) {
    if (other < 0 || other >= MAX_MONSTERS)
        return !monsters_aligned(index, other);
    return monster_effective_attitude(current_level.mons[index]) !=
           monster_effective_attitude(current_level.mons[other]);
}

// 1: the monster attacked; 2: it is gone; 0: it did not attack.
int melee_step(int index, monsters& monster) {
    const coord_def cell = hex_cell_plus(monster.pos(), monster_move_step);
    if (monster_move_step == hex_zero || !in_bounds(cell))
        return 0;
    const int other = current_level.monster_grid(cell);
    if (other != NO_MONSTER && other != index && on_other_sides(index, other) && monsters_fight(index, other)) {
        if (monster_is_batty(monster))
            wander_off(monster);
        monster_move_step = hex_zero;
        return 1;
    }
    if (cell != you.grid_pos || monster_is_friendly(monster))
        return 0;
    monster_attack(index);
    if (monster_is_batty(monster))
        wander_off(monster);
    if (explodes(monster) && monster.hit_points < 1) {
        burst(monster);
        return 2;
    }
    monster_move_step = hex_zero;
    return monster.type == -1 ? 2 : 1;
}

// 0 the action goes on; 1 it is used; 2 the turn ends. Once the monster stands where it acts
// from, whether the player sees it is asked into player_in_view, for the steps up to its move.
int opening_of_action(monsters& monster, bool& player_in_view) {
    monster.energy -= 10;
    if (cloud_on(monster)) {
        if (monster_is_submerged(monster))
            return 2;
        monster_cloud_damage(monster);
        if (!monster.is_alive()) {
            monster.energy = 1;
            return 2;
        }
    }
    if (monster.type == MONS_TIAMAT && one_chance_in(3))
        monster.colour = tiamat_colours[random2(5)];
    // The action starts alive and, without enchantments, nothing has ended it since.
    if (!monster.enchantments.empty() && monster_expire_enchantments(monster))
        return 2;
    monster_regenerate(monster);
    if (monster_is_paralysed(monster))
        return 1;
    player_in_view = monster_near_foe(monster, FOE_PLAYER);
    update_monster_behaviour(monster, player_in_view);
    if (cloud_on(monster) && monster_can_submerge_in(monster.type, current_level.feature_grid[monster.x][monster.y]))
        monster_add_enchantment(monster, monster_enchantment(ench_submerged, 0, ench_source_other, 0));
    return monster.speed >= 100 ? 1 : 0;
}

// The beam of a ranged action, built only when a step may aim it: most monsters in a crowd
// have nothing to aim, and a bolt costs as much to build and destroy as the rest of their look.
class action_beam final : public bolt_on_demand {
public:
    explicit action_beam(const monsters& monster) : target_(monster.target_x, monster.target_y) {}

    bolt& get() override {
        if (!beam_) {
            beam_.emplace();
            beam_->target_x = target_.x;
            beam_->target_y = target_.y;
        }
        return *beam_;
    }
    // Where the beam is aimed, built or not.
    coord_def target() const { return beam_ ? beam_->target() : target_; }

private:
    const coord_def target_;
    std::optional<bolt> beam_;
};

bool type_ability(monsters& monster, action_beam& beam) {
    return monster_has_type_ability(monster) && monster_type_ability(monster, beam.get());
}

bool spells(monsters& monster, action_beam& beam) {
    return monster_may_try_spells(monster.type) && monster_try_spells(monster, beam);
}

// The kind's ability and the spells, in an order a coin decides; true when one was used.
bool magic_action(monsters& monster, action_beam& beam) {
    if (coinflip())
        return type_ability(monster, beam) || spells(monster, beam);
    return spells(monster, beam) || type_ability(monster, beam);
}

// A potion, a scroll or a wand; an empty potion or wand slot refuses before anything else.
bool item_action(monsters& monster, action_beam& beam) {
    if (monster.inventory[MSLOT_POTION] != NO_ITEM && monster_drink_potion(monster, beam.get()))
        return true;
    if (monster_read_scroll(monster))
        return true;
    return monster.inventory[MSLOT_WAND] != NO_ITEM && monster_zap_wand(monster, beam.get());
}

// The roll comes first whatever the monster holds; the bolt only once it may throw.
bool missile_action(monsters& monster, action_beam& beam) {
    return monster_may_throw(monster, beam.target()) && monster_throw_missile(monster, beam.get());
}

// Magic, a reaching blow or a missile, for a friend or a monster the player sees; the one beam
// serves them all, as a spell that fails may have aimed it.
[[gnu::noinline]] bool ranged_action_in_view(monsters& monster) {
    action_beam beam(monster);
    if (magic_action(monster, beam) || item_action(monster, beam) || monster_reach_attack(monster))
        return true;
    return missile_action(monster, beam);
}

// Out of view only a missile is tried; its beam and the frame that holds it come once the roll
// and the checks allow a throw, which most such monsters never reach.
[[gnu::noinline]] bool throw_missile_out_of_view(monsters& monster) {
    action_beam beam(monster);
    return monster_throw_missile(monster, beam.get());
}

// Magic, a reaching blow or a missile in place of closing in; true when it used the action.
bool ranged_action(monsters& monster, bool player_in_view) {
    if (monster.behaviour == BEH_SLEEP || monster.behaviour == BEH_WANDER ||
        monster_has_enchantment(monster, ench_berserk))
        return false;
    if (monster_is_friendly(monster) || player_in_view)
        return ranged_action_in_view(monster);
    return monster_may_throw(monster, coord_def(monster.target_x, monster.target_y)) &&
           throw_missile_out_of_view(monster);
}

// One action; false when the turn ends.
bool monster_action(int index, monsters& monster) {
    // Nothing up to the move carries the monster off its cell or changes the player's view.
    bool player_in_view = false;
    const int opening = opening_of_action(monster, player_in_view);
    if (opening != 0)
        return opening == 1;
    // Whole, the undead's maximum is already its hit points: the kind is asked only once hurt.
    if (monster.hit_points != monster.max_hit_points && never_heals(monster.type))
        monster.max_hit_points = monster.hit_points;
    if (wants_items_underfoot(monster) && monster_eat_items(monster))
        return true;
    const bool held = monster_is_caught(monster);
    if (!held) {
        monster_move_step = monster_step_toward_target(monster);
        if ((monster_is_confused(monster) || (monster.type == MONS_AIR_ELEMENTAL && monster_is_submerged(monster))) &&
            confused_step(index, monster))
            return true;
    }
    monster_special_turn(monster, player_in_view);
    if (ranged_action(monster, player_in_view))
        return true;
    if (held)
        return true;
    const int melee = melee_step(index, monster);
    if (melee == 2)
        return false;
    if (melee == 0 && !monster_is_immobile(monster))
        monster_move(monster);
    if (monster.type != -1)
        update_monster_behaviour(monster, monster_near_foe(monster, FOE_PLAYER));
    return monster.type != -1;
}

void finish_turn(monsters& monster) {
    if (monster.type == -1 || monster.hit_points >= 1)
        return;
    if (explodes(monster))
        burst(monster);
    else
        kill_monster(monster, kill_misc, NO_MONSTER);
}

void reset_monster_turn_state() {
    monster_move_step = hex_zero;
    monster_has_moved.init(false);
}

}  // namespace

void monster_take_turn(int index, monsters& monster) {
    if (monster.hit_points > monster.max_hit_points)
        monster.hit_points = monster.max_hit_points;
    if (monster.flags & MF_JUST_SUMMONED) {
        monster.flags &= ~MF_JUST_SUMMONED;
        return;
    }
    monster_gain_energy(monster);
    if (monster.speed == 0 && !still_monster_turn(monster))
        return;
    before_actions(monster);
    while (monster.energy > 79 && monster.is_alive())
        if (!monster_action(index, monster))
            break;
    finish_turn(monster);
}

void run_monster_turns() {
    monster_has_moved.init(false);
    for (int index = 0; index < MAX_MONSTERS; ++index) {
        monsters& monster = current_level.mons[index];
        if (monster.type == -1 || monster_has_moved[index])
            continue;
        const coord_def cell = monster.pos();
        monster_take_turn(index, monster);
        if (monster.type != -1 && monster.pos() != cell)
            monster_has_moved[index] = true;
        if (you.banished)
            break;
    }
    for (monsters& monster : current_level.mons)
        monster.flags &= ~MF_JUST_SUMMONED;
}

static const global_reset_registration reset_monster_turn_registration(
    120, reset_monster_turn_state, {"monster_move_step", "monster_has_moved"});
