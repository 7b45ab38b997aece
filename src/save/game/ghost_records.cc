/*
 * Turns the dead player into a ghost record, gathers older ghosts from the level and its transit
 * list, and stores or loads the result as a chunk. A ghost's spells come from ranked lists, and
 * its hit points, evasion and damage are capped. make_bones_ghost_list only returns its list,
 * while tag_write_ghosts writes the shared level_ghosts, so the list has to be put there before
 * writing. Gathering reads the live player and level, so it must run while both are still in
 * memory.
 */
#include "save/game/ghost_records.h"

#include <algorithm>
#include <cstring>

#include "core/branch.h"
#include "core/global_resets.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/item_properties.h"
#include "world/monster_species.h"
#include "monsters/monster_transit.h"
#include "world/player.h"
#include "player/player_armour_class.h"
#include "player/player_evasion.h"
#include "player/player_helpers.h"
#include "player/player_resistances.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "names/species.h"
#include "save/game/item_monster_records.h"
#include "travel/level_identity.h"

// For a player's ghost the order is a ranking, since the first known spell wins. A random demon
// instead draws an entry by index, and may draw the closing 250, which leaves the slot empty.
const short ghost_attack_spells[24] = {54, 53, 148, 151, 17, 79, 60, 18, 161, 15, 16, 6,
                                       11, 35, 128, 129, 26, 27, 67, 115, 132, 5, 188, 250};
const short ghost_summoning_spells[14] = {158, 121, 62, 72, 119, 120, 22, 66, 25, 82, 49, 28, 59, 250};
const short ghost_utility_spells[11] = {148, 113, 23, 24, 30, 21, 20, 37, 14, 188, 250};

std::vector<ghost_record> level_ghosts;

void reset_level_ghosts() { level_ghosts.clear(); }

static const global_reset_registration reset_level_ghosts_registration(
    220, reset_level_ghosts, {"level_ghosts"});

namespace {

constexpr short spell_dig = 14;
constexpr short spell_controlled_blink = 28;
constexpr short spell_blink = 59;
constexpr short spell_teleport_self = 1;
constexpr int max_ghost_hit_points = 400;
constexpr int max_ghost_evasion = 40;
constexpr int max_ghost_damage = 50;
constexpr int unarmed_damage = 4;

// The end marker is skipped like an unknown spell, so passing it as the excluded spell excludes
// nothing.
template <std::size_t N>
short first_known(const short (&list)[N], short excluded) {
    for (short spell : list)
        if (spell != ghost_no_spell && spell != excluded && player_knows_spell(spell))
            return spell;
    return ghost_no_spell;
}

// The defaults are also the result for a wielded item that is neither weapon nor staff.
struct ghost_attack {
    int base_damage = unarmed_damage;
    int brand = 0;
};

ghost_attack player_attack() {
    ghost_attack attack;
    const int slot = you.equipment[EQ_WEAPON];
    // An empty or out-of-range slot and an unused item record all count as fighting unarmed.
    if (slot < 0 || slot >= ENDOFPACK || !item_record_in_use(you.inventory[slot])) {
        // With unarmed skill 8, a troll of level 10 gets 4 + 10 + 8 = 22, another species 12.
        attack.base_damage =
            unarmed_damage + (you.species == SPECIES_TROLL ? you.experience_level : 0) + you.skills[SKILL_UNARMED_COMBAT];
        return attack;
    }
    const item_record& weapon = you.inventory[slot];
    if (weapon.item_class != ICLASS_WEAPON && weapon.item_class != ICLASS_STAFF)
        return attack;
    // The multiplication comes before the division, so little is lost to rounding: a base of 10
    // with skill 10 gives 10 * 35 / 25 = 14.
    attack.base_damage = item_table_property(weapon, 0) * (you.skills[melee_skill_for_item(weapon)] + 25) / 25;
    // A staff keeps brand 0; an artefact takes its brand from its properties, not from the special
    // field.
    if (weapon.item_class == ICLASS_WEAPON)
        attack.brand = item_is_artefact(weapon) ? artefact_property(weapon, ARTP_BRAND) : weapon.special;
    return attack;
}

// The record is tested too because both collectors dereference it without a further check.
bool live_player_ghost(const monsters& mon) { return mon.type == MONS_PLAYER_GHOST && mon.ghost; }

// Up to 9 ghosts where the dead gather; none on the shallow levels; 1 to 3 deeper down.
int haunting_ghosts_for(int level_type, int branch, int depth, int depth_in_branch_) {
    // The first matching rule decides, so the order of these tests matters.
    if (level_type == LEVEL_PANDEMONIUM || level_type == LEVEL_ABYSS)
        return max_haunting_ghosts;
    const bool normal = level_type == LEVEL_DUNGEON;
    if ((normal && (branch == BRANCH_CRYPT || branch == BRANCH_TOMB || branch == BRANCH_VAV ||
                    (branch >= BRANCH_DIS && branch <= BRANCH_UNUSED_20))) ||
        depth > 22)
        return max_haunting_ghosts;
    if (branch == BRANCH_TEMPLE || (branch == BRANCH_DUNGEON && depth <= 8) ||
        ((branch == BRANCH_LAIR || branch == BRANCH_ORCISH_MINES) && depth_in_branch_ == 1))
        return 0;
    if (branch == BRANCH_LAIR || branch == BRANCH_ORCISH_MINES || (branch == BRANCH_DUNGEON && depth <= 14))
        return 1;
    int count = 1;
    // At depth 18 a second ghost has a chance of 18 in 20, and a further one 18 in 40. From depth
    // 20 on the first of these draws cannot fail.
    if (random2(20) < depth)
        ++count;
    if (random2(40) < depth)
        ++count;
    return count;
}

}  // namespace

// A spell without a case of its own, the empty marker included, comes back unchanged.
short ghost_spell_substitute(short spell) {
    switch (spell) {
    case 11: return 6;
    case 28: return 59;
    case 120: return 82;
    case 148:
    case 158: return 158;
    default: return spell;
    }
}

short find_known_attack_spell(short excluded) { return first_known(ghost_attack_spells, excluded); }
short find_known_summoning_spell(short excluded) { return first_known(ghost_summoning_spells, excluded); }
short find_known_utility_spell(short excluded) { return first_known(ghost_utility_spells, excluded); }

// Slots are filled from the ranked lists first, then single known spells override slots 18 and 19,
// and substitution comes last.
void set_ghost_spells_from_player(ghost_record& ghost) {
    auto& v = ghost.values;
    for (int i = GVAL_SPELL_1; i < GVAL_SPELL_1 + 6; ++i)
        v[i] = ghost_no_spell;
    v[14] = find_known_attack_spell();
    v[15] = find_known_attack_spell(v[14]);
    v[16] = find_known_summoning_spell();
    // Digging is left out here because it gets slot 18 below when the player knows it.
    v[17] = find_known_utility_spell(spell_dig);
    // The fallback excludes nothing, so it gives the same spell as slot 14.
    if (v[17] == ghost_no_spell)
        v[17] = find_known_attack_spell();
    v[18] = find_known_utility_spell(v[17]);
    if (v[18] == ghost_no_spell)
        v[18] = find_known_attack_spell(v[17]);
    if (player_knows_spell(spell_dig))
        v[18] = spell_dig;
    if (player_knows_spell(spell_controlled_blink) || player_knows_spell(spell_blink))
        v[19] = spell_controlled_blink;
    // Comes after the blink test, so a player who knows both ends up with this spell in slot 19.
    if (player_knows_spell(spell_teleport_self))
        v[19] = spell_teleport_self;
    // Done last because the exclusions above compare the player's own spell numbers. Were 11
    // already turned into 6 in slot 14, excluding 6 would let 11 be picked again for slot 15. It
    // also turns the 28 stored for blinking into 59.
    for (int i = GVAL_SPELL_1; i < GVAL_SPELL_1 + 6; ++i)
        v[i] = ghost_spell_substitute(v[i]);
}

ghost_record ghost_from_player() {
    ghost_record ghost;
    ghost.name = you.name_text();
    auto& v = ghost.values;
    v[GVAL_MAX_HP] = static_cast<short>(std::min(you.hp_max, max_ghost_hit_points));
    v[GVAL_EV] = static_cast<short>(std::min(player_evasion(), max_ghost_evasion));
    v[GVAL_AC] = static_cast<short>(player_armour_class());
    v[GVAL_SEE_INVIS] = you.sees_invisible() ? 1 : 0;
    v[GVAL_RES_FIRE] = static_cast<short>(player_fire_resistance(true));
    v[GVAL_RES_COLD] = static_cast<short>(player_cold_resistance(true));
    v[GVAL_RES_ELEC] = static_cast<short>(player_electricity_resistance(true));
    v[GVAL_SPEED] = static_cast<short>(player_speed_value());

    const ghost_attack attack = player_attack();
    // A base of 14 with fighting 15 and strength 16 gives 14 * 45 / 30 + 4 = 25; the next line
    // caps the result at 50.
    const int damage = attack.base_damage * (you.skills[SKILL_FIGHTING] + 30) / 30 + you.strength / 4;
    v[GVAL_DAMAGE] = static_cast<short>(std::min(damage, max_ghost_damage));
    v[GVAL_BRAND] = static_cast<short>(attack.brand);

    v[GVAL_SPECIES] = static_cast<short>(you.species);
    const int skill = best_skill(0, 39);
    // In a player's ghost this value holds the number of the best skill, and value 11 the player's
    // figure for that skill. A random demon fills the same two values differently.
    v[GVAL_FLIES] = static_cast<short>(skill);
    v[11] = you.skills[skill];
    v[GVAL_HIT_DICE] = static_cast<short>(you.experience_level);
    v[13] = static_cast<short>(you.char_class);
    set_ghost_spells_from_player(ghost);
    return ghost;
}

int ghost_count_for_place() {
    // One is added to the stored depth, so a stored 8 is judged as 9 and is past the shallow limit
    // of the main dungeon.
    return haunting_ghosts_for(you.level_type, you.branch, you.depth + 1, current_depth_in_branch());
}

int collect_level_ghosts(std::vector<ghost_record>& list, int n) {
    int added = 0;
    for (const monsters& mon : current_level.mons)
        if (added < n && live_player_ghost(mon)) {
            // The record is copied, so the monster on the level keeps its own.
            list.push_back(*mon.ghost.get());
            ++added;
        }
    return added;
}

int collect_transit_ghosts(std::vector<ghost_record>& list, int n) {
    int added = 0;
    // A level nobody is waiting for may have no list; then nothing is added.
    if (const monster_transit_list* waiting = monster_transit_list_for(current_level_id()))
        for (const monster_in_transit& follower : *waiting)
            if (added < n && live_player_ghost(follower.monster)) {
                list.push_back(*follower.monster.ghost.get());
                ++added;
            }
    return added;
}

std::vector<ghost_record> make_bones_ghost_list() {
    std::vector<ghost_record> list{ghost_from_player()};
    int n = ghost_count_for_place();
    // Monsters on the level go before those in transit: with room for 3 and 2 found here, 1 place
    // is left. With at most 9 places, the list never exceeds the 10 that the reader accepts.
    n -= collect_level_ghosts(list, n);
    collect_transit_ghosts(list, n);
    return list;
}

void tag_write_ghosts(tag_cursor& th) {
    marshall_short(th, static_cast<int>(level_ghosts.size()));
    for (const ghost_record& ghost : level_ghosts)
        marshall_ghost(th, ghost);
}

void tag_read_ghosts(tag_cursor& th, int /*minor*/) {
    const int count = unmarshall_short(th);
    // A count outside the range raises no error; the list simply stays as it was.
    if (count < 1 || count > max_bones_ghosts)
        return;
    // Records are added behind those already in the list, so a caller who wants only the file's
    // ghosts has to clear it first.
    for (int i = 0; i < count; ++i)
        level_ghosts.push_back(unmarshall_ghost(th));
}
