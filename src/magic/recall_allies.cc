/*
 * Gathers friendly monsters round the player by walking the level's monster table, testing each
 * slot and moving those that qualify. The monster record and the monster grid both hold a
 * position, and the two are changed together. A single flag gathers whether any arrival was
 * announced and decides the closing message.
 */
#include "magic/recall_allies.h"

#include "core/random.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_queries.h"
#include "names/feature_names.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int recall_radius = 3;
constexpr int name_the_capitalised = 0;

bool answers_call(const monsters& monster, int kind) {
    // The floor test matches the search below, which looks for floor cells only.
    if (!monster.is_alive() || !monster_is_friendly(monster) || !monster_can_stand_on(monster, feat::floor))
        return false;
    switch (kind) {
    // A reaper answers the undead call whatever holiness its type has.
    case RECALL_UNDEAD: return monster.type == MONS_REAPER || monster_type_holiness(monster.type) == MH_UNDEAD;
    case RECALL_ORCISH_FOLLOWERS:
        return monster_type_species(monster.type) == MONS_ORC && monster.attitude == ATT_FRIENDLY;
    default: return true;
    }
}

void move_monster(int index, const coord_def& cell) {
    monsters& monster = current_level.mons[index];
    // The old cell is cleared while pos() still gives it; with x and y written first, the new cell
    // would be cleared and the old one would keep a stale index.
    current_level.monster_grid(monster.pos()) = NO_MONSTER;
    monster.x = static_cast<unsigned char>(cell.x);
    monster.y = static_cast<unsigned char>(cell.y);
    current_level.monster_grid(cell) = static_cast<unsigned char>(index);
}

}  // namespace

void recall_allies(int kind) {
    // The direction decides who comes first when there is too little room for all.
    const bool upwards = coinflip();
    bool announced = false;
    for (int step = 0; step < MAX_MONSTERS; ++step) {
        const int index = upwards ? step : MAX_MONSTERS - 1 - step;
        monsters& monster = current_level.mons[index];
        if (!answers_call(monster, kind))
            continue;
        coord_def spot;
        // The search has the same centre and radius for each ally, so one failure ends the whole
        // recall.
        if (!find_free_spot(you.grid_pos.x, you.grid_pos.y, feat::floor, recall_radius, false, spot))
            break;
        move_monster(index, spot);
        // The message call stands left of ||, so an earlier success cannot skip it.
        announced = monster_text_message(monster, " is recalled.", 0, 0, name_the_capitalised) || announced;
    }
    if (!announced)
        mpr("Nothing appears to have answered your call.");
}
