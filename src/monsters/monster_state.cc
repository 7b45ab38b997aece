#include "monsters/monster_state.h"

#include <algorithm>
#include <iterator>

#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "monsters/monster_type_predicates.h"
#include "records/notes.h"

namespace {

constexpr int hide_types[] = {29, 45, 50, 75, 101, 122, 132, 146, 155, 171};
constexpr int regenerating_types[] = {8, 45, 76, 106, 135, 160, 168, 221, 227, 234, 292, 378};
constexpr int no_wound_text_types[] = {25, 43, 51, 78, 107, 108, 191, 192};

template <std::size_t N>
bool listed(const int (&types)[N], int type) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

}  // namespace

bool monster_type_trait(int type, int trait) {
    switch (trait) {
    case MTRAIT_HIDE: return listed(hide_types, type);
    case MTRAIT_REGENERATES: return listed(regenerating_types, type);
    case MTRAIT_NO_WOUND_TEXT: return listed(no_wound_text_types, type);
    default: return false;
    }
}

int hurt_monster(monsters& monster, int damage) {
    damage = std::clamp(damage, 0, std::max(0, monster.hit_points));
    monster.hit_points -= damage;
    return damage;
}

bool heal_monster(monsters& monster, int amount, bool may_raise_maximum) {
    if (monster_type_is_statue(monster.type) || amount < 1)
        return false;
    if (!may_raise_maximum && monster.hit_points >= monster.max_hit_points)
        return false;
    monster.hit_points += amount;
    if (monster.hit_points > monster.max_hit_points) {
        if (may_raise_maximum)
            ++monster.max_hit_points;
        monster.hit_points = monster.max_hit_points;
    }
    return true;
}

int monster_slot_of(const monsters& monster) {
    const monsters* first = &current_level.mons[0];
    if (&monster < first || &monster >= first + MAX_MONSTERS)
        return -1;
    return static_cast<int>(&monster - first);
}

void mark_monster_seen(monsters& monster) {
    if (monster.flags & MF_SEEN)
        return;
    monster.flags |= MF_SEEN;
    if (!(monster.flags & MF_INTERESTING) || monster_type_is_mimic(monster.type) ||
        monster.type == MONS_PLAYER_GHOST || monster.type == MONS_PANDEMONIUM_LORD)
        return;
    const std::string name = monster.name(3);
    record_note(note_record(nk_monster_noticed, monster.type, 0, name.c_str()));
}
