// The monster side of the operations that the player and monsters share.
#include "world/monster.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/monster_enchantment_bolts.h"
#include "world/level_state.h"
#include "player/player_surroundings.h"
#include "core/random.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "monsters/monster_attack.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_name.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_type_change.h"
#include "monsters/monster_senses.h"
#include "world/monster_species.h"
#include "monsters/monster_state.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_type_predicates.h"
#include "player/player_monster_visibility.h"
#include "world/terrain_features.h"
#include "ui/message.h"
#include "world/sight.h"

namespace {

constexpr int feat_deep_water = 62;
constexpr int skill_necromancy = 29;
constexpr int unarmed_damage = 0x1000;
constexpr int claw_damage = 0x7000;
constexpr int claw_attack = 7;
constexpr int msgch_sound = 9;

bool has(const monsters& monster, int kind) { return monster_has_enchantment(monster, kind); }

// Reads the grid at the monster's own coordinates with no bounds check, so the monster must stand
// on the map when this runs.
int cell_feature(const monsters& monster) {
    return static_cast<int>(current_level.feature_grid[monster.x][monster.y]);
}

// An index outside 0 to MAX_ITEMS - 1 gives null rather than a read past the array. weapon() and
// equipped_item() pass that null on, so their callers must test for it. The pointer refers into
// the level's own item array and is not the caller's to free.
item_record* level_item(int index) {
    if (index < 0 || index >= MAX_ITEMS)
        return nullptr;
    return &current_level.items[index];
}

// Only the flavour is set on this local bolt, so paralyse, slow_down and confuse differ in that
// one value and the rest comes from the bolt's defaults.
void apply_enchantment_beam(monsters& monster, int flavour) {
    bolt beam;
    beam.flavour = flavour;
    enchant_monster_by_bolt(monster, beam);
}

}  // namespace

int monsters::monster_type_id() const { return type; }
int monsters::actor_kind() const { return ACTOR_KIND_MONSTER; }
int monsters::kill_category() const { return attitude == ATT_FRIENDLY ? KC_FRIENDLY : KC_OTHER; }
int monsters::worshipped_god() const { return god; }
// Both tests count: type -1 marks an empty slot, whatever its hit points still hold.
bool monsters::is_alive() const { return hit_points >= 1 && type != -1; }
coord_def monsters::position() const { return pos(); }

// Each coordinate is narrowed to one byte, so it must lie within 0 to 255. No level grid is
// updated here.
void monsters::set_position(const coord_def& cell) {
    x = static_cast<unsigned char>(cell.x);
    y = static_cast<unsigned char>(cell.y);
}

bool monsters::is_swimming() const {
    return feature_is_watery(cell_feature(*this)) && monster_habitat(type) == feat_deep_water;
}

bool monsters::is_submerged() const { return has(*this, ench_submerged); }

// A monster in flight over water does not flounder, since its flight mode is then not 0.
bool monsters::is_floundering() const {
    return feature_is_water(cell_feature(*this)) && monster_habitat(type) != feat_deep_water &&
           !monster_type_flag(type, mf_amphibious) && flight_mode() == 0;
}

// Both arguments are ignored, and a type without a record counts as size 3. evasion_against uses
// the result as part of a divisor.
int monsters::body_size(int, bool) const {
    const monster_type_record* record = monster_record(type);
    return record ? record->size : 3;
}

int monsters::damage_type(int attack) {
    if (const item_record* item = weapon(attack))
        return weapon_damage_type(*item);
    // Reached only with no weapon for this attack. The fetch may draw a random flavour, so even
    // this query can advance the random sequence.
    return get_monster_attack(*this, attack).type == claw_attack ? claw_damage : unarmed_damage;
}

int monsters::damage_brand(int attack) { return monster_held_item_brand(weapon(attack)); }

item_record* monsters::weapon(int attack) {
    // Later attacks fold onto the two weapon slots: attack 2 becomes 0 and attack 3 becomes 1.
    if (attack > 1)
        attack &= 1;
    // The empty slot is the cheaper test, and the common answer.
    if (attack != 0 && inventory[MSLOT_ALT_WEAPON] != NO_ITEM && monster_is_two_weapon(*this))
        return level_item(inventory[MSLOT_ALT_WEAPON]);
    // Also serves an odd-numbered attack when the alternate slot is empty or the monster does not
    // wield two weapons.
    return level_item(inventory[MSLOT_WEAPON]);
}

item_record* monsters::shield() { return nullptr; }

item_record* monsters::equipped_item(int equipment_slot) {
    constexpr int eq_weapon = 0;
    constexpr int eq_body_armour = 6;
    if (equipment_slot == eq_weapon)
        return level_item(inventory[MSLOT_WEAPON]);
    if (equipment_slot == eq_body_armour)
        return level_item(inventory[MSLOT_ARMOUR]);
    return nullptr;
}

std::string monsters::name(int description_level) const { return monster_name(*this, description_level, false); }
std::string monsters::pronoun(int kind) const { return monster_pronoun_word(type, kind); }
std::string monsters::conjugate_verb(const std::string& verb) const { return monster_conjugate_verb(verb); }

// The one-in-four chance is drawn only for a floundering monster. The verbose flag governs the
// messages, not the result.
bool monsters::fumbles_attack(bool verbose) {
    if (is_floundering() && one_chance_in(4)) {
        if (verbose) {
            // A monster the player perceives is named; otherwise the splash is reported as a
            // sound, and only where hearing is possible.
            if (perceptible_to_player())
                mpr(name(DESC_CAP_THE) + " splashes around in the water.");
            else if (hearing_possible(x, y))
                mpr("You hear a splashing noise.", msgch_sound);
        }
        return true;
    }
    // A submerged monster fumbles every attack, without a message.
    return is_submerged();
}

bool monsters::is_stationary() const {
    return monster_type_flag(type, mf_inanimate) || monster_type_is_statue(type);
}

void monsters::react_to_attack(actor*) {}

bool monsters::berserk_possible() const {
    if (monster_holiness(*this) != MH_NATURAL || has(*this, ench_fatigue) || has(*this, ench_berserk))
        return false;
    // Only the first attack is examined: it needs both a type and some damage, so a monster
    // without a real first blow cannot go berserk.
    const monster_attack_record attack = get_monster_attack(*this, 0);
    return attack.type != 0 && attack.damage != 0;
}

bool monsters::sees_invisible() const { return monster_sees_invisible(*this); }
// Backlight cancels invisibility while it lasts, without removing the enchantment.
bool monsters::is_invisible() const { return has(*this, ench_invisible) && !is_glowing(); }

// A null observer stands for the player. Any other observer that is not the player is cast to
// monsters without a further check, so those two actor kinds must be the only ones passed in.
bool monsters::perceptible_to(const actor* observer) const {
    if (observer == this)
        return !is_invisible() || sees_invisible();
    if (observer == nullptr || observer->actor_kind() == ACTOR_KIND_PLAYER)
        return player_monster_visible(*this);
    return monster_perceives_monster(*static_cast<const monsters*>(observer), *this);
}

bool monsters::can_perceive(const actor* target) const {
    if (target == nullptr)
        return false;
    if (target == this)
        return perceptible_to(this);
    if (!target->perceptible_to(this))
        return false;
    if (target->actor_kind() == ACTOR_KIND_PLAYER)
        return monster_near_foe(*this, FOE_PLAYER);
    const coord_def cell = target->position();
    // This compares a squared distance, so 64 passes and 65 fails. No line of sight is tested at
    // this step.
    return hex_distance_sq(x, y, cell.x, cell.y) < 65;
}

bool monsters::made_of_ice() const { return monster_type_made_of_ice(type); }

bool monsters::mutate() {
    if (monster_holiness(*this) != MH_NATURAL)
        return false;
    return change_monster_type(*this, RANDOM_MONSTER, 2);
}

// Zero or negative amounts are ignored, so this cannot be used to heal.
void monsters::take_damage(actor* source, int amount) {
    if (amount < 1)
        return;
    hit_points -= amount;
    // Death follows when either hit points or hit dice have run out. An empty slot returns early,
    // so that it is not killed a second time.
    if ((hit_points > 0 && hit_dice > 0) || type == -1)
        return;
    // A monster's kill is credited to its slot; a null source goes the same way as the player.
    if (source && source->actor_kind() == ACTOR_KIND_MONSTER)
        kill_monster(*this, kill_mon, monster_slot_of(*static_cast<monsters*>(source)));
    else
        kill_monster(*this, kill_you, 0);
}

void monsters::heal(int amount, bool raise_max) {
    hit_points += amount;
    // The maximum must rise before the cap is applied. At 8 of 10 hit points, healing 5 gives 10
    // of 10, or 13 of 15 with raise_max.
    if (raise_max)
        max_hit_points += amount;
    hit_points = std::min(hit_points, max_hit_points);
}

void monsters::banish(const std::string&) { kill_monster(*this, kill_vanish, 0); }
void monsters::blink() { monster_blink(*this); }
void monsters::teleport(bool now, bool) { teleport_monster(*this, now, false); }

void monsters::poison(actor* agent, int amount) {
    if (amount <= 0)
        return;
    const int source = agent ? agent->kill_category() : KC_OTHER;
    // Half the amount is applied, rounded down but at least 1: an amount of 7 gives 3, and 1 still
    // gives 1.
    poison_monster(*this, source, std::max(1, amount / 2), false, true);
}

void monsters::paralyse(int) { apply_enchantment_beam(*this, flav_paralysis); }
void monsters::slow_down(int) { apply_enchantment_beam(*this, flav_slow); }
void monsters::confuse(int) { apply_enchantment_beam(*this, flav_confusion); }
void monsters::expose_to_element(int, int) {}

int monsters::skill_level(int skill, bool) const {
    if (skill != skill_necromancy)
        return 0;
    // With 12 hit dice an undead monster has skill 6 and any other has 4.
    return monster_holiness(*this) == MH_UNDEAD ? hit_dice / 2 : hit_dice / 3;
}

int monsters::current_hp() const { return hit_points; }
int monsters::maximum_hp() const { return max_hit_points; }
int monsters::current_ac() const { return armour_class; }

int monsters::evasion_against(const actor*) const {
    // The random draw comes last, so a paralysed or sleeping monster uses none. For the others,
    // one time in twenty evasion fails entirely.
    if (is_paralysed() || is_asleep() || one_chance_in(20))
        return 0;
    // Larger bodies lose more: evasion 15 at size 3 becomes 15 / 5 = 3. This is tested before
    // confusion, so the two reductions do not stack.
    if (is_caught())
        return evasion / (body_size(0, false) + 2);
    return is_confused() ? evasion / 2 : evasion;
}

int monsters::shield_block_value() { return -100; }
int monsters::repeat_block_penalty() const { return 0; }
// Integer division comes before the addition: 10 hit dice give 20 / 3 = 6, then 21.
int monsters::shield_bypass(int) const { return 2 * hit_dice / 3 + 15; }
int monsters::as_monster_species() const { return monster_type_species(type); }
int monsters::holiness() const { return monster_holiness(*this); }
int monsters::fire_resistance() const { return monster_res_fire(*this); }
int monsters::cold_resistance() const { return monster_res_cold(*this); }
int monsters::electricity_resistance() const { return monster_res_elec(*this); }
int monsters::poison_resistance() const { return monster_res_poison(*this); }
int monsters::negative_energy_resistance() const { return monster_res_negative_energy(*this); }
int monsters::flight_mode() const { return monster_flight_mode(*this); }
bool monsters::is_levitating() const { return flight_mode() == 2; }

bool monsters::is_airborne() const {
    const int mode = flight_mode();
    // Paralysis brings down a flyer but not a levitating monster.
    return mode == FL_LEVITATE || (mode == FL_FLY && !is_paralysed());
}
bool monsters::is_paralysed() const { return has(*this, ench_paralysis); }
bool monsters::is_confused() const { return monster_is_confused(*this); }
bool monsters::is_caught() const { return has(*this, ench_held); }
bool monsters::is_asleep() const { return behaviour == BEH_SLEEP; }
bool monsters::is_glowing() const { return has(*this, ench_backlight); }

int monsters::holy_aura_strength() const {
    return type == MONS_DAEVA || type == MONS_ANGEL ? hit_dice : 0;
}

bool monsters::perceptible_to_player() const {
    // Stricter than perceptible_to with the player as observer, which leaves out the nearness
    // test.
    return monster_near_foe(*this, FOE_PLAYER) && player_monster_visible(*this);
}
