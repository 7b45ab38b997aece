#include "monsters/monster_move.h"

#include <bit>

#include "combat/melee_attack.h"
#include "core/game_state.h"
#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_movement.h"
#include "monsters/monster_name.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_split.h"
#include "monsters/monster_state.h"
#include "monsters/monster_step_rules.h"
#include "monsters/monster_turn.h"
#include "monsters/noise.h"
#include "names/activity_kinds.h"
#include "names/feature_names.h"
#include "player/player_monster_visibility.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/player_activity.h"
#include "world/sight.h"
#include "world/terrain_features.h"

namespace {

constexpr int mev_alert = 3;
constexpr int mev_cornered = 7;
constexpr int blocked_score = 1000000;
constexpr int cloud_flame = 1;
constexpr int cloud_foul_pestilence = 9;

// The unit steps counter-clockwise from east: the next place is a sixth of a turn on.
constexpr hex_vec unit_steps[6] = {hex_vec(1, 0, -1), hex_vec(0, 1, -1), hex_vec(-1, 1, 0),
                                   hex_vec(-1, 0, 1), hex_vec(0, -1, 1), hex_vec(1, -1, 0)};

// The cells round the monster by slot 3 (x + 1) + y + 1 of the step: slots 1 to 7 are the
// disc of radius 1 in the order its cells are checked, 0 and 8 the two corners of the box,
// two steps away. Only a cloud or a trap makes a cell's check draw, so such cells are checked
// at once in the fixed order and the rest when first asked, from what was read of them at
// once; an empty cell of open floor needs no check. A door ahead, which the step may open or
// eat (and the eater grows), has every cell checked at once. The slot of the monster's step
// is kept beside it: the step changes only through take_step while the moves are in use.
class good_moves {
public:
    good_moves(const monsters& monster, int lowest_feature);

    bool at(const hex_vec& d) { return in_box(d) && at_slot(slot_of(d)); }
    // at for unit_steps[place].
    bool at_place(int place) { return at_slot(slot_by_place[place]); }
    // at for the monster's step.
    bool step_enterable() { return step_slot >= 0 && at_slot(step_slot); }

    // The storage cell one step d away; those of the disc round the monster are worked out once.
    coord_def cell_at(const hex_vec& d) const { return is_near(d) ? cells[slot_of(d)] : (here + d).cell; }
    // The cell the monster's step leads to.
    coord_def ahead() const {
        return step_slot >= 0 && step_slot % 8 != 0 ? cells[step_slot] : hex_cell_plus(here.cell, monster_move_step);
    }
    // The monster's step becomes d.
    void take_step(const hex_vec& d) {
        monster_move_step = d;
        step_slot = box_slot(d);
    }
    // The offset of the monster's cell from the target.
    hex_vec from_target(const hex_pos& target) const { return here.cube - target.cube; }
    // The place of the monster's step among unit_steps; -1 for any other step.
    int step_place() const { return step_slot >= 0 ? place_by_slot[step_slot] : -1; }
    // The steps of slots 1 to 7, the disc of radius 1 in the order of its checks.
    static hex_vec step_of(int slot) { return hex_vec(slot / 3 - 1, slot % 3 - 1); }
    static constexpr int first_near_slot = 1;
    static constexpr int last_near_slot = 7;
    // The cell of the slot lies in the array and its feature, as it was looked at, is deep water.
    bool deep_water_at(int slot) const { return (in_array & (1u << slot)) != 0 && features[slot] == feat::deep_water; }

    // The step leads to a door in the array, as it did when the cells were looked at.
    bool door_ahead = false;

private:
    static constexpr signed char unchecked = -1;
    static constexpr int slot_by_place[6] = {7, 5, 2, 1, 3, 6};
    static constexpr int place_by_slot[9] = {-1, 3, 2, 4, -1, 1, 5, 0, -1};
    static bool in_box(const hex_vec& d) { return d.x >= -1 && d.x <= 1 && d.y >= -1 && d.y <= 1; }
    // In the box but for its corners, slots 0 and 8: the disc of radius 1.
    static bool is_near(const hex_vec& d) { return in_box(d) && slot_of(d) % 8 != 0; }
    static int slot_of(const hex_vec& d) { return 3 * d.x + d.y + 4; }
    static int box_slot(const hex_vec& d) { return in_box(d) ? slot_of(d) : -1; }

    bool at_slot(int slot) {
        if (state[slot] == unchecked)
            check_quiet_slot(slot);
        return state[slot] == 1;
    }
    // Inline where asked: a blocked monster in a crowd asks it of most cells round it.
    void check_quiet_slot(int slot) {
        state[slot] = checker.can_move_to_quiet_cell(cells[slot], features[slot], occupants[slot]) ? 1 : 0;
    }
    void look_at(int slot, bool level_has_clouds);

    const hex_pos here;
    monster_step_checker checker;
    // The slot of the monster's step, kept with it by take_step; -1 outside the box.
    int step_slot;
    // 1 enterable, 0 not (the corners and the cells outside the array never), or unchecked.
    signed char state[9] = {};
    // Bit by slot: the cell lies in the array; its check may draw.
    unsigned in_array = 0;
    unsigned may_draw = 0;
    // The cells of slots 1 to 7, and for those in the array the feature and the monster grid's entry.
    coord_def cells[9];
    int features[9];
    int occupants[9];
};

coord_def ahead(const monsters& monster) { return hex_cell_plus(monster.pos(), monster_move_step); }

int feature_at(const coord_def& cell) { return current_level.feature_grid(cell); }

bool sees_monster(const monsters& monster) {
    return monster_near_foe(monster, FOE_PLAYER) && player_monster_visible(monster);
}

void rage_noise(monsters& monster) {
    if (!monster_has_enchantment(monster, ench_berserk))
        return;
    const int loudness = shout_loudness(monster_type_shout(monster.type));
    if (loudness <= 0)
        return;
    if (sees_monster(monster)) {
        if (one_chance_in(10))
            mpr(monster_name(monster, 0, false) + " rages.", MSGCH_TALK_VISUAL);
        make_noise(loudness, monster.x, monster.y);
    } else if (one_chance_in(5) && game_state.monster_shout_hook) {
        game_state.monster_shout_hook(monster, true);
    } else {
        make_noise(loudness, monster.x, monster.y);
    }
}

void stumble(monsters& monster) {
    if (monster_move_step == hex_zero && !one_chance_in(15))
        return;
    const coord_def cell = ahead(monster);
    if (in_bounds(cell) &&
        (monster_habitat(monster.type) == feat::floor || monster_can_stand_on(monster, feature_at(cell))))
        monster_step_to(monster, monster_move_step, cell);
}

bool is_door(int feature) {
    return feature == feat::closed_door || feature == feat::open_door || feature == feat::secret_door;
}

// Reads what the slot's check needs; an empty cell of open floor without a cloud is enterable
// at once. Only a cloud or a trap's feature (the three kinds, then the undiscovered one) makes
// the check draw. On a level without clouds every slot of the cloud table is free, and a cell
// naming a free slot is checked as one without a cloud, so the cloud grid is not read.
void good_moves::look_at(int slot, bool level_has_clouds) {
    const coord_def there = cells[slot];
    const int feature = current_level.feature_grid(there);
    const int occupant = current_level.monster_grid(there);
    features[slot] = feature;
    occupants[slot] = occupant;
    in_array |= 1u << slot;
    if ((level_has_clouds && current_level.cloud_grid(there) != NO_CLOUD) || feature_may_hide_trap(feature)) {
        may_draw |= 1u << slot;
        state[slot] = unchecked;
    } else {
        const bool empty = occupant == NO_MONSTER || occupant >= MAX_MONSTERS;
        state[slot] = checker.open_floor(feature) && empty ? 1 : unchecked;
    }
}

// The checks that may draw wait until every cell was looked at, so that they are made in the
// order of the slots; none of them changes the level.
good_moves::good_moves(const monsters& monster, int lowest_feature)
    : here(monster.pos()), checker(monster, here, lowest_feature), step_slot(box_slot(monster_move_step)) {
    for (int slot = first_near_slot; slot <= last_near_slot; ++slot)
        cells[slot] = hex_cell_plus(here.cell, step_of(slot));
    const coord_def step_cell = ahead();
    const bool step_in_array = inside_array_margin(step_cell.x, step_cell.y, 0);
    door_ahead = step_in_array && is_door(feature_at(step_cell));
    // The cells round one inside the array's rim all lie in the array; one outside stays not
    // enterable.
    const bool interior = in_array_interior(here);
    const bool level_has_clouds = current_level.cloud_count != 0;
    for (int slot = first_near_slot; slot <= last_near_slot; ++slot)
        if (interior || inside_array_margin(cells[slot].x, cells[slot].y, 0))
            look_at(slot, level_has_clouds);
    for (unsigned left = step_in_array && !door_ahead ? may_draw : in_array; left != 0; left &= left - 1) {
        const int slot = std::countr_zero(left);
        state[slot] = checker.can_move_to_cell(cells[slot], step_of(slot), false) ? 1 : 0;
    }
}

// A zombie kind opens doors as its base type would.
int item_use_for_doors(const monsters& monster) {
    return monster_type_item_use(monster_is_zombie_kind(monster) ? monster.number : monster.type);
}

// True when the monster spent its action opening a door.
bool open_door_ahead(monsters& monster, const good_moves& moves) {
    if (!moves.door_ahead)
        return false;
    const coord_def cell = moves.ahead();
    const int feature = feature_at(cell);
    const int intelligence = monster_type_intelligence(monster.type);
    const bool door = feature == feat::closed_door || (feature == feat::secret_door && intelligence >= 3);
    if (!door || item_use_for_doors(monster) <= 1)
        return false;
    monster_open_door(cell);
    return true;
}

void eat_door_ahead(monsters& monster, const good_moves& moves) {
    if (!moves.door_ahead)
        return;
    const coord_def cell = moves.ahead();
    const int feature = feature_at(cell);
    if ((feature != feat::closed_door && feature != feat::open_door) || monster_type_item_use(monster.type) != 1)
        return;
    current_level.feature_grid(cell) = feat::floor;
    monster_eat_door(monster);
}

bool deep_water_near(const good_moves& moves) {
    for (int slot = good_moves::first_near_slot; slot <= good_moves::last_near_slot; ++slot)
        if (moves.deep_water_at(slot))
            return true;
    return false;
}

void water_retreat(const monsters& monster, good_moves& moves) {
    if (monster_habitat(monster.type) != feat::deep_water || !deep_water_near(moves) ||
        feature_at(monster.pos()) == feat::deep_water || moves.ahead() != you.grid_pos)
        return;
    if (!one_chance_in(3) && monster.hit_points > monster.max_hit_points * 3 / 4)
        return;
    int count = 0;
    for (int slot = good_moves::first_near_slot; slot <= good_moves::last_near_slot; ++slot) {
        const hex_vec d = good_moves::step_of(slot);
        if (!moves.at(d) || feature_at(moves.cell_at(d)) != feat::deep_water)
            continue;
        if (one_chance_in(++count))
            moves.take_step(d);
    }
}

// The distance to the target after the step at place, from the monster's offset from it.
inline int detour_score(good_moves& moves, int place, const hex_vec& from_target, bool fleeing) {
    if (!moves.at_place(place))
        return fleeing ? -blocked_score : blocked_score;
    return (from_target + unit_steps[place]).length();
}

// One pair of detours, k sixths of a turn each way from the step at place, taken in the order
// a coin decides; true when one was taken. A step that is no unit step turns to none of the
// cells round the monster, so both of its detours are blocked.
template <int k>
bool detour_by(good_moves& moves, int place, const hex_vec& from_target, int here, bool fleeing) {
    const bool coin = coinflip();
    if (place < 0)
        return false;
    const int left = place + k < 6 ? place + k : place + k - 6;
    const int right = place >= k ? place - k : place - k + 6;
    const int first = coin ? right : left;
    const int second = coin ? left : right;
    const int a = detour_score(moves, first, from_target, fleeing);
    const int b = detour_score(moves, second, from_target, fleeing);
    if (a == b && (a == blocked_score || a == -blocked_score))
        return false;
    if (!fleeing ? (a <= b && a <= here) : (a >= b && a >= here)) {
        moves.take_step(unit_steps[first]);
        return true;
    }
    if (!fleeing ? (b <= a && b <= here) : (b >= a && b >= here)) {
        moves.take_step(unit_steps[second]);
        return true;
    }
    return false;
}

// 60 degrees each way, then (unless fleeing) 120; the nearer to the target (the farther,
// fleeing) of the two wins when it is no worse than standing here. The offset from the target
// is worked out once, as the checks of the cells may not leave the moves' copy of the cell in
// a register.
void detour(const monsters& monster, good_moves& moves) {
    const bool fleeing = monster.behaviour == BEH_FLEE;
    const hex_vec from_target = moves.from_target(hex_pos(coord_def(monster.target_x, monster.target_y)));
    const int here = from_target.length();
    const int place = moves.step_place();
    if (!detour_by<1>(moves, place, from_target, here, fleeing) && !fleeing)
        detour_by<2>(moves, place, from_target, here, fleeing);
}

void dig(const monsters& monster, good_moves& moves) {
    if (monster.type != MONS_BORING_BEETLE)
        return;
    const coord_def cell = moves.ahead();
    if (feature_at(cell) != feat::rock_wall || !moves.step_enterable())
        return;
    current_level.feature_grid(cell) = feat::floor;
    mark_terrain_changed(cell);
    if (!in_silence_radius(you.grid_pos))
        mpr("You hear a grinding noise.", MSGCH_SOUND);
}

bool holds_for_stairs(monsters& monster) {
    if (!(monster.flags & MF_FOLLOWS_PLAYER))
        return false;
    const int activity = current_activity_kind();
    if (activity == ACT_ASCENDING_STAIRS || activity == ACT_DESCENDING_STAIRS)
        return true;
    monster.flags &= ~MF_FOLLOWS_PLAYER;
    return false;
}

// Fiery and foul monsters leave a cloud on the cell they stand on, before they step, fight
// or swap. Every step asks it: as a switch the four types are told apart in a few tests.
void leave_trail(const monsters& monster) {
    switch (monster.type) {
    case MONS_EFREET:
    case MONS_FIRE_ELEMENTAL:
        place_cloud(cloud_flame, monster.x, monster.y, 2 + random2(4), monster.kill_category());
        break;
    case MONS_ROTTING_DEVIL:
    case MONS_CURSE_TOE:
        place_cloud(cloud_foul_pestilence, monster.x, monster.y, 2 + random2(3), monster.kill_category());
        break;
    default: break;
    }
}

// The good step to the cell ahead: attack the player, hold for the stairs, fight or swap with
// whoever is there. True when the cell was found free, neither the player's nor taken.
bool take_good_step(monsters& monster, const coord_def& cell) {
    leave_trail(monster);
    if (cell == you.grid_pos) {
        if (!monster_is_friendly(monster) || monster_is_confused(monster))
            monster_attack(monster_slot_of(monster));
        monster_move_step = hex_zero;
        return false;
    }
    if (holds_for_stairs(monster)) {
        monster_move_step = hex_zero;
        return false;
    }
    const int other = current_level.monster_grid(cell);
    if (other == NO_MONSTER)
        return true;
    if (other >= MAX_MONSTERS)
        return false;
    if (monsters_aligned(monster_slot_of(monster), other))
        monster_swap_places(monster, monster_move_step);
    else
        monsters_fight(monster_slot_of(monster), other);
    monster_move_step = hex_zero;
    return false;
}

// A unit step to an empty cell of the array with open floor and neither a door, a trap nor a
// cloud, on a level without clouds: the look round the monster would draw nothing, find the
// step enterable and be asked of no other cell, so the step is taken without it.
bool open_step_ahead(const monsters& monster, int lowest_feature, coord_def& cell) {
    const hex_vec& d = monster_move_step;
    if (current_level.cloud_count != 0 || d.x < -1 || d.x > 1 || d.y < -1 || d.y > 1 || d.x == d.y)
        return false;
    cell = hex_cell_plus(monster.pos(), d);
    if (!inside_array_margin(cell.x, cell.y, 0))
        return false;
    // A monster in a crowd, blocked most often, is turned away first. The cell's cloud, as in
    // the look, is none that counts on a level without clouds.
    const int occupant = current_level.monster_grid(cell);
    if (occupant != NO_MONSTER && occupant < MAX_MONSTERS)
        return false;
    const int feature = feature_at(cell);
    return !is_door(feature) && !feature_may_hide_trap(feature) && feature >= monster_open_floor_from(monster, lowest_feature);
}

// The good step to the cell ahead, then the step itself unless the good step ended the move:
// it leaves the step as it was or drops it, so a step left leads to the cell. Onto a cell found
// free the step is the move alone.
void step_ahead(monsters& monster, const coord_def& cell) {
    const bool free = take_good_step(monster, cell);
    if (monster_move_step == hex_zero)
        return;
    if (free)
        monster_step_to_free_cell(monster, cell);
    else
        monster_step_to(monster, monster_move_step, cell);
}

}  // namespace

int monster_lowest_passable_feature(const monsters& monster) {
    // The flight mode, which sums carried artefacts, is asked last.
    if (monster_habitat(monster.type) != feat::floor || monster_type_flag(monster.type, mf_amphibious) ||
        monster_flight_mode(monster) >= 1)
        return 31;
    if (monster.type == MONS_FIRE_ELEMENTAL || one_chance_in(5))
        return feat::floor - 1;
    return feat::shallow_water;
}

void monster_move(monsters& monster) {
    rage_noise(monster);
    if (monster.is_confused()) {
        stumble(monster);
        return;
    }
    if (monster_move_step == hex_zero)
        return;
    const int lowest_feature = monster_lowest_passable_feature(monster);
    coord_def open_cell;
    if (open_step_ahead(monster, lowest_feature, open_cell)) {
        step_ahead(monster, open_cell);
        return;
    }
    good_moves moves(monster, lowest_feature);
    if (open_door_ahead(monster, moves))
        return;
    eat_door_ahead(monster, moves);
    water_retreat(monster, moves);
    if (!moves.step_enterable())
        detour(monster, moves);
    dig(monster, moves);
    if (!moves.step_enterable()) {
        monster_move_step = hex_zero;
        if (monster.behaviour == BEH_FLEE)
            monster_react_event(monster, mev_cornered, NO_MONSTER, 0, 0);
        return;
    }
    step_ahead(monster, moves.ahead());
}

void monster_swap_places(monsters& monster, const hex_vec& direction) {
    if (direction == hex_zero)
        return;
    const coord_def there = hex_cell_plus(monster.pos(), direction);
    const int other_slot = current_level.monster_grid(there);
    if (other_slot == NO_MONSTER || other_slot >= MAX_MONSTERS)
        return;
    monsters& other = current_level.mons[other_slot];
    if (!monster_may_swap(monster, other))
        return;
    if (monster_is_asleep(other)) {
        if (one_chance_in(2))
            monster_react_event(other, mev_alert, NO_MONSTER, 0, 0);
        return;
    }
    const coord_def here = monster.pos();
    if (!monster_can_stand_on(monster, feature_at(there)) || !monster_can_stand_on(other, feature_at(here)))
        return;
    monster.set_position(there);
    other.set_position(here);
    current_level.monster_grid(there) = static_cast<unsigned char>(monster_slot_of(monster));
    current_level.monster_grid(here) = static_cast<unsigned char>(other_slot);
    monster_has_moved[other_slot] = true;
    monster_redraw_move(monster, here);
    monster_redraw_move(other, there);
    monster_after_move(monster);
    monster_after_move(other);
}

void monster_eat_door(monsters& monster) {
    monster_slurping_noise(monster);
    monster.hit_points += 5;
    monster.max_hit_points += 5;
    const int split_at = monster.hit_dice < 6 ? 50 : 8 * monster.hit_dice;
    if (monster_type_flag(monster.type, mf_eats_items) && monster.hit_points >= split_at)
        monster_split(monster);
}
