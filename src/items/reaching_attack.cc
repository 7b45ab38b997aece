// The reaching weapon's attack, declared with the evoke command that makes it.
#include "items/evoke_command.h"

#include "combat/melee_attack.h"
#include "core/random.h"
#include "items/item_properties.h"
#include "magic/spell_targeting.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/target_result.h"

namespace {

constexpr int target_a_monster = 1;
constexpr int start_on_enemies = 1;
constexpr int reach = 2;

// 3n + 5 per cent, n the player's level in the weapon's melee skill.
int reach_chance() {
    const item_record* weapon = you.equipped_item(EQ_WEAPON);
    const int level = weapon ? you.skills[melee_skill_for_item(*weapon)] : 0;
    return 3 * level + 5;
}

int monster_on(const coord_def& cell) { return current_level.monster_grid(cell); }

// Two cells out along an axis the blow may fall on whoever stands between; a miss with nobody
// there strikes nothing.
void reach_along_axis(const coord_def& target, const hex_vec& offset) {
    if (random2(100) < reach_chance()) {
        mpr("You reach to attack!");
        you_attack(monster_on(target), false);
        return;
    }
    mpr("You could not reach far enough!");
    const coord_def middle = (hex_pos(you.grid_pos) + offset / 2).cell;
    if (monster_on(middle) != NO_MONSTER)
        you_attack(monster_on(middle), false);
}

bool on_an_axis(const hex_vec& offset) { return offset.x == 0 || offset.y == 0 || offset.z == 0; }

}  // namespace

void reaching_attack() {
    mpr("Attack whom?", MSGCH_PROMPT);
    target_result target;
    if (!run_targeting(target, target_a_monster, start_on_enemies, true, nullptr))
        return;
    const coord_def cell = target.target();
    if (target.is_self || cell == you.grid_pos) {
        mpr("Why would you want to do that?");
        return;
    }
    const hex_vec offset = hex_pos(cell) - hex_pos(you.grid_pos);
    const int distance = offset.length();
    if (distance > reach) {
        mpr("Your weapon cannot reach that far!");
        return;
    }
    if (!in_bounds(cell) || monster_on(cell) == NO_MONSTER) {
        mpr("You attack empty space.");
        return;
    }
    if (distance < reach) {
        you_attack(monster_on(cell), true);
        return;
    }
    if (on_an_axis(offset)) {
        reach_along_axis(cell, offset);
        return;
    }
    mpr("You reach to attack!");
    you_attack(monster_on(cell), false);
}
