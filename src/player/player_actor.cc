// The player's bodies of the actor operations.
#include <algorithm>

#include "world/level_state.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "magic/stat_loss.h"
#include "magic/translocations.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "world/player.h"
#include "player/player_armour_class.h"
#include "player/player_armour_weight.h"
#include "player/natural_claws.h"
#include "player/player_berserk.h"
#include "player/player_conditions.h"
#include "player/player_poison.h"
#include "player/player_shield.h"
#include "player/player_body_size.h"
#include "player/player_elements.h"
#include "player/player_evasion.h"
#include "player/player_magic_resistance.h"
#include "player/player_resistances.h"
#include "player/player_rot.h"
#include "player/player_water.h"
#include "player/skills.h"
#include "names/species.h"
#include "player/transformation_type.h"
#include "religion/god_reactions.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "items/item_properties.h"
#include "names/skill_names.h"
#include "ui/view_geometry.h"
#include "world/monster_type_ids.h"
#include "ui/message.h"
#include "names/mutation_type.h"
#include "player/mutations.h"

namespace {

constexpr int conduct_attacked_by_friend = 4;
// Brand 19 is the confusing touch of an unarmed blow, past the weapon brands.
constexpr int brand_confusing_touch = 19;
constexpr int mutation_drain_life = 54;
constexpr int mutation_berserk = 37;
constexpr int damage_crushing = 0x1000;
constexpr int damage_slicing = 0x2000;
constexpr int damage_claws = 0x7000;

int transformation() { return you.attribute[ATTR_TRANSFORMATION]; }

// The cell is drawn in the map view.
bool cell_in_view_window(const coord_def& cell) { return view_geometry.in_view_window(grid_to_view(cell)); }

}  // namespace

int player::monster_type_id() const { return -1; }
int player::actor_kind() const { return ACTOR_KIND_PLAYER; }
int player::kill_category() const { return KC_YOU; }
int player::worshipped_god() const { return religion; }
bool player::is_alive() const { return true; }
coord_def player::position() const { return grid_pos; }
void player::set_position(const coord_def& cell) { grid_pos = cell; }

// Being in water splits on species between this and is_floundering, so in water exactly one of the
// two holds, and out of it neither does.
bool player::is_swimming() const { return player_in_water() && species == SPECIES_MERFOLK; }
bool player::is_submerged() const { return false; }
bool player::is_floundering() const { return player_in_water() && species != SPECIES_MERFOLK; }

int player::body_size(int part, bool base) const { return player_body_size(part, base); }

// The argument is ignored. A wielded weapon decides alone; bare hands slice in the blade-hands
// form only while the glove slot is empty, and otherwise claws come before the crushing default.
int player::damage_type(int) {
    if (const item_record* wielded = equipped_item(EQ_WEAPON))
        return weapon_damage_type(*wielded);
    if (transformation() == TRAN_BLADE_HANDS && !equipped_item(EQ_GLOVES))
        return damage_slicing;
    return claws_usable() ? damage_claws : damage_crushing;
}

// The first source that applies wins: a wielded weapon hides the touch, the mutation and the form,
// even when its own brand is normal. A launcher in hand gives the normal brand, not the one
// weapon_brand would report.
int player::damage_brand(int) {
    if (const item_record* wielded = equipped_item(EQ_WEAPON))
        return item_is_launcher(*wielded) ? SPWPN_NORMAL : weapon_brand(*wielded);
    if (duration[DURATION_CONFUSING_TOUCH] > 0)
        return brand_confusing_touch;
    if (mutation[mutation_drain_life] > 0)
        return SPWPN_DRAINING;
    switch (transformation()) {
    case TRAN_SPIDER: return SPWPN_VENOM;
    case TRAN_ICE_BEAST: return SPWPN_FREEZING;
    case TRAN_LICH: return SPWPN_DRAINING;
    // This case rolls anew on every call, so two calls for the same blow can disagree; a caller
    // that needs one answer must keep the first.
    case TRAN_BAT: return species == SPECIES_VAMPIRE && one_chance_in(5) ? SPWPN_VAMPIRICISM : SPWPN_NORMAL;
    default: return SPWPN_NORMAL;
    }
}

item_record* player::weapon(int) { return equipped_item(EQ_WEAPON); }
item_record* player::shield() { return equipped_item(EQ_SHIELD); }

// Gives a pointer straight into the player's inventory, so changes through it change the carried
// item and the caller must not free it. A slot out of range gives null, just as an empty slot
// does.
item_record* player::equipped_item(int slot) {
    if (slot < 0 || slot >= NUM_EQUIP)
        return nullptr;
    // The equipment array holds pack positions, not items. A negative entry means nothing is worn
    // there, and the upper check keeps a bad entry from indexing past the inventory.
    const int pack_slot = equipment[slot];
    if (pack_slot < 0 || pack_slot >= ENDOFPACK)
        return nullptr;
    return &inventory[pack_slot];
}

int player::current_hunger_state() const { return hunger_state; }

// A positive amount uses up nutrition and a negative one adds it. The sign is turned for the
// second case, so both helpers receive a positive number, and 0 does nothing.
void player::change_hunger(int amount, bool quiet) {
    if (amount > 0)
        use_nutrition(amount, quiet);
    else if (amount < 0)
        add_nutrition(-amount, quiet);
}

// Levels 0 and 2 give the capitalised subject, 4 and 5 or 7 the possessive, 12 an empty string.
// Any other level falls back to the lower-case "you".
std::string player::name(int level) const {
    switch (level) {
    case 0: case 2: return "You";
    case 4: return "Your";
    case 5: case 7: return "your";
    case 12: return "";
    default: return "you";
    }
}

// Unlike name, an unlisted kind, 0 included, gives the capitalised "You".
std::string player::pronoun(int kind) const {
    switch (kind) {
    case 1: return "you";
    case 2: return "Your";
    case 3: return "your";
    case 4: return "yourself";
    default: return "You";
    }
}

// The verb goes back unchanged because the second person takes the plain form: "you hit", not "you
// hits".
std::string player::conjugate_verb(const std::string& verb) const { return verb; }

// No dice are rolled unless the player is floundering. The dexterity roll comes first and the flat
// one-in-five chance only if it passes, so high dexterity lowers the risk but cannot remove it.
bool player::fumbles_attack(bool verbose) {
    if (!is_floundering() || !(random2(dex) < 4 || one_chance_in(5)))
        return false;
    if (verbose)
        mpr("Unstable footing causes you to fumble your attack.");
    return true;
}

bool player::is_stationary() const { return false; }

// Two independent parts: the first needs a monster as attacker, while the rage roll at the end
// runs for any attacker, null included.
void player::react_to_attack(actor* attacker) {
    if (attacker && attacker->actor_kind() == ACTOR_KIND_MONSTER) {
        const auto* monster = static_cast<const monsters*>(attacker);
        if (monster_is_friendly(*monster))
            god_conduct(conduct_attacked_by_friend, 5, monster);
        else
            pet_target = static_cast<unsigned char>(monster - &current_level.mons[0]);
    }
    // The threshold is 5, 15 or 25 for mutation levels 1, 2 and 3. The rage is not voluntary, so a
    // refusal by player_can_berserk prints nothing.
    const int rage = mutation[mutation_berserk];
    if (rage >= 1 && random2(100) < 10 * rage - 5)
        become_berserk(false);
}

bool player::berserk_possible() const { return player_can_berserk(false); }

bool player::sees_invisible() const { return player_see_invisible(true) > 0; }

// A glow cancels invisibility without ending it: the duration keeps its value, and the player is
// unseen again if the glow fades first.
bool player::is_invisible() const { return duration[DURATION_INVISIBLE] > 0 && !is_glowing(); }

// A monster observer is judged by its own senses alone. Any other observer, null included, falls
// to the last line, where the player's own ability to see invisible decides.
bool player::perceptible_to(const actor* observer) const {
    if (observer && observer->actor_kind() == ACTOR_KIND_MONSTER)
        return monster_sees_invisible_player(*static_cast<const monsters*>(observer));
    return !is_invisible() || sees_invisible();
}

// The player as target skips the view check and asks only whether an unseen player can see
// invisible. For others a null target gives false before its position is read.
bool player::can_perceive(const actor* target) const {
    if (target == this)
        return perceptible_to(this);
    return target && cell_in_view_window(target->position()) && target->perceptible_to(this);
}

bool player::made_of_ice() const { return transformation() == TRAN_ICE_BEAST; }

void player::become_berserk(bool voluntary) { start_berserk(voluntary); }

// One call in five may give any mutation; the other four go to the bad ones. The result is that of
// whichever helper ran.
bool player::mutate() {
    if (one_chance_in(5))
        return gain_mutation(RANDOM_MUTATION);
    return add_bad_mutation(false, true);
}

// Works out whom to blame before handing the damage to damage_player. A monster of the current
// level is named by its index, and every other source, null included, is recorded as
// KILLED_BY_SOMETHING.
void player::take_damage(actor* source, int amount) {
    if (source && source->actor_kind() == ACTOR_KIND_MONSTER) {
        // Only a monster record names itself a monster.
        const auto* mon = static_cast<const monsters*>(source);
        // The offset counts as an index only if it falls within the level's monster array; a
        // monster record kept elsewhere drops through to the unnamed source below.
        const auto index = mon - &current_level.mons[0];
        if (index >= 0 && index < MAX_MONSTERS) {
            damage_player(amount, static_cast<int>(index), KILLED_BY_MONSTER, "",
                          can_perceive(source));
            return;
        }
    }
    damage_player(amount, 0, KILLED_BY_SOMETHING, nullptr, true);
}

void player::heal(int amount, bool raise_max) { heal_player(amount, raise_max); }

// Only records the banishment and who caused it; nothing here moves the player.
void player::banish(const std::string& by) {
    banished = true;
    banished_by = by;
}

void player::blink() { random_blink(true, false); }

// The new_abyss_area choice matters only for an immediate teleport; the delayed one drops it.
void player::teleport(bool now, bool new_abyss_area) {
    if (now)
        random_teleport(true, new_abyss_area);
    else
        toggle_delayed_teleport();
}

void player::poison(actor*, int amount) { add_player_poison(amount, false); }

bool player::sicken(int amount) { return sicken_player(amount); }

// The message depends on the old duration, so it must be chosen before the new one is stored.
void player::paralyse(int turns) {
    mpr(std::string("You ") + (duration[DURATION_PARALYSED] > 0 ? "still haven't" : "suddenly lose") +
        " the ability to move!");
    // Durations do not add up: the longer one stays, with a ceiling of 13. With 5 turns left, a
    // call for 8 gives 8, and a call for 20 gives 13.
    duration[DURATION_PARALYSED] = std::min(std::max(duration[DURATION_PARALYSED], turns), 13);
}

void player::slow_down(int turns) { slow_down_player(turns); }

void player::confuse(int turns) { add_player_confusion(turns, true); }

// The undead are spared all three effects. For others, flesh rot and the immediate loss of maximum
// hit points are separate, and either may be 0 to skip it.
void player::rot(actor*, int rotting_points, int immediate) {
    if (undead_state != 0)
        return;
    if (rotting_points > 0)
        rot_player_flesh(rotting_points);
    if (immediate > 0)
        rot_max_hit_points(immediate);
    // Sickness goes with rotting points only, on one call in four; an immediate loss by itself
    // does not bring it.
    if (rotting_points > 0 && one_chance_in(4))
        sicken_player(50 + random2(100));
}

void player::expose_to_element(int flavour, int strength) { expose_player_to_element(flavour, strength); }

void player::reduce_stat(int stat, int amount) { lose_stat(stat, amount, false); }

bool player::has_light_armour(bool with_skill) const { return player_wears_light_armour(with_skill); }

// An index outside the skill table gives 0 instead of reading past it.
int player::skill_level(int skill, bool boosted) const {
    if (skill < 0 || skill >= NUM_SKILLS)
        return 0;
    const int level = skills[skill];
    if (!boosted)
        return level;
    // The boost doubles levels below 3 and adds 3 from there on, so level 1 becomes 2 and level 10
    // becomes 13. The two rules meet at 3, where both give 6, and level 0 stays 0.
    return level < 3 ? level * 2 : level + 3;
}

void player::train_skill(int skill, int amount) { exercise_skill(skill, amount); }

int player::current_hp() const { return hp; }
int player::maximum_hp() const { return hp_max; }

int player::current_ac() const { return player_armour_class(); }

// The two penalties add up, so an unseen attacker striking a busy player meets 15 less evasion.
// The result is not clamped and can be negative. A null attacker brings no sight penalty.
int player::evasion_against(const actor* attacker) const {
    int evasion = player_evasion();
    if (attacker && !attacker->perceptible_to_player())
        evasion -= 10;
    if (activity_in_progress())
        evasion -= 5;
    return evasion;
}

int player::shield_block_value() { return player_shield_block_value(); }

// Grows with the square of the blocks counted by note_shield_block: 0, 5, 20, then 45 after three.
int player::repeat_block_penalty() const { return 5 * shield_blocks * shield_blocks; }
int player::shield_bypass(int to_hit) const { return 2 * to_hit + 10; }

// The count goes up on each block, while the skill is exercised on about half of them.
void player::note_shield_block() {
    ++shield_blocks;
    if (coinflip())
        exercise_skill(SKILL_SHIELDS, 1);
}

// The four elven species share one monster type, hill orcs have theirs, and every other species,
// however unlike one, counts as human.
int player::as_monster_species() const {
    switch (species) {
    case SPECIES_HIGH_ELF: case SPECIES_GREY_ELF: case SPECIES_DEEP_ELF: case SPECIES_SLUDGE_ELF: return MONS_ELF;
    case SPECIES_HILL_ORC: return MONS_ORC;
    default: return MONS_HUMAN;
    }
}

int player::holiness() const { return undead_state != 0 ? MH_UNDEAD : MH_NATURAL; }

int player::fire_resistance() const { return player_fire_resistance(true); }
int player::cold_resistance() const { return player_cold_resistance(true); }
// Doubled, unlike the resistances around it: a level of 1 is reported as 2.
int player::electricity_resistance() const { return 2 * player_electricity_resistance(true); }
int player::poison_resistance() const { return player_poison_resistance(true); }
int player::negative_energy_resistance() const { return player_negative_energy_resistance(true); }

// The amulet only turns levitation into controlled flight; it lifts nobody by itself, because the
// levitation check comes first.
int player::flight_mode() const {
    if (!is_levitating())
        return FL_NONE;
    return amulet_effect_active(AMU_CONTROLLED_FLIGHT, true) ? FL_FLY : FL_LEVITATE;
}

// Dragon and bat forms are airborne for as long as they last, with no levitation duration needed.
bool player::is_levitating() const {
    return transformation() == TRAN_DRAGON || transformation() == TRAN_BAT ||
           duration[DURATION_LEVITATION] > 0;
}

bool player::is_paralysed() const { return duration[DURATION_PARALYSED] > 0; }
bool player::is_confused() const { return duration[DURATION_CONFUSED] > 0; }
bool player::is_caught() const { return attribute[ATTR_HELD] != 0; }

// Also used by is_invisible, so contamination of 5 or more, or an outline, makes an invisible
// player visible.
bool player::is_glowing() const {
    return magic_contamination > 4 || duration[DURATION_OUTLINED] > 0;
}

void player::report_conduct(int conduct, int level) { god_conduct(conduct, level); }

// The strength is the current piety, so it moves with piety while the effect runs, and is 0
// without it.
int player::holy_aura_strength() const {
    return duration[DURATION_REPEL_UNDEAD] > 0 ? piety : 0;
}

int player::warding_strength() const { return player_warding_strength(); }
