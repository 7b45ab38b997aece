// The creature interface that the player and monsters share, for code that works on either.
#pragma once

#include <string>

#include "core/hex_geometry.h"
#include "world/item_record.h"

// actor_kind().
constexpr int ACTOR_KIND_PLAYER = 0;
constexpr int ACTOR_KIND_MONSTER = 1;

// kill_category(): whose kill a death caused by the creature counts as.
enum kill_category_type : int {
    KC_YOU = 0,
    KC_FRIENDLY = 1,
    KC_OTHER = 2,
};

// holiness().
enum holiness_type : int {
    MH_HOLY = 0,
    MH_NATURAL = 1,
    MH_UNDEAD = 2,
    MH_DEMONIC = 3,
    MH_NONLIVING = 4,
    MH_PLANT = 5,
};

// flight_mode().
enum flight_type : int {
    FL_NONE = 0,
    FL_FLY = 1,
    FL_LEVITATE = 2,
};

// Abstract base of player and monsters: no data, 78 virtual operations in a fixed order.
// Pure operations are the derived classes'; the few bodies here are the shared defaults.
class actor {
public:
    actor() = default;
    virtual ~actor() = default;

    // Monster type number; -1 for the player.
    virtual int monster_type_id() const = 0;
    // ACTOR_KIND_PLAYER or ACTOR_KIND_MONSTER.
    virtual int actor_kind() const = 0;
    virtual int kill_category() const = 0;
    // God 0-14, 0 none.
    virtual int worshipped_god() const = 0;
    virtual bool is_alive() const = 0;
    virtual coord_def position() const = 0;
    // Stores the cell in the creature's own record only; the grids and the view are untouched.
    virtual void set_position(const coord_def& cell);
    virtual bool is_swimming() const = 0;
    virtual bool is_submerged() const = 0;
    virtual bool is_floundering() const = 0;
    // Size class 0-7, 3 man-sized; part picks the body part, base ignores a transformation.
    virtual int body_size(int part = 0, bool base = false) const = 0;
    // Damage-type bits of the attack: unarmed 0x1000, blade hands 0x2000, claws 0x7000.
    virtual int damage_type(int attack) = 0;
    // Brand of the attack, 0 none.
    virtual int damage_brand(int attack) = 0;
    // Null when unarmed.
    virtual item_record* weapon(int attack = 0) = 0;
    virtual item_record* shield() = 0;
    // Equipment slot 0-9; null when empty.
    virtual item_record* equipped_item(int slot) = 0;
    // Hunger state 1 starving .. 8 engorged.
    virtual int current_hunger_state() const;
    // Positive uses up nutrition, negative adds it.
    virtual void change_hunger(int amount, bool quiet);
    // Description level of the item names: 0 "The", 1 "the", 2 "A", 3 "a", 4 "Your", ...
    virtual std::string name(int description_level) const = 0;
    // 0 capitalised subject, 1 subject, 2 capitalised possessive, 3 possessive, 4 reflexive.
    virtual std::string pronoun(int kind) const = 0;
    virtual std::string conjugate_verb(const std::string& verb) const = 0;
    virtual bool fumbles_attack(bool verbose) = 0;
    virtual bool is_stationary() const = 0;
    virtual void react_to_attack(actor* attacker) = 0;
    virtual bool berserk_possible() const = 0;
    virtual bool sees_invisible() const = 0;
    virtual bool is_invisible() const = 0;
    // Invisibility and submersion only; range and line of sight are not considered.
    virtual bool perceptible_to(const actor* observer) const = 0;
    virtual bool can_perceive(const actor* target) const = 0;
    virtual bool made_of_ice() const = 0;
    virtual void become_berserk(bool voluntary) = 0;
    // True when something changed.
    virtual bool mutate() = 0;
    // source must not be null.
    virtual void take_damage(actor* source, int amount) = 0;
    virtual void heal(int amount, bool raise_max) = 0;
    virtual void banish(const std::string& by) = 0;
    virtual void blink() = 0;
    virtual void teleport(bool now, bool new_abyss_area) = 0;
    // agent decides whose kill a death counts as.
    virtual void poison(actor* agent, int amount) = 0;
    // True when the disease took.
    virtual bool sicken(int amount) = 0;
    virtual void paralyse(int turns) = 0;
    virtual void slow_down(int turns) = 0;
    virtual void confuse(int turns) = 0;
    virtual void rot(actor* agent, int rotting, int immediate) = 0;
    virtual void expose_to_element(int flavour, int strength) = 0;
    // Stat 0 strength, 1 dexterity, 2 intelligence, -1 random.
    virtual void reduce_stat(int stat, int amount);
    virtual bool has_light_armour(bool with_skill) const;
    virtual int skill_level(int skill, bool boosted) const;
    virtual void train_skill(int skill, int amount);
    virtual int current_hp() const = 0;
    virtual int maximum_hp() const = 0;
    virtual int current_ac() const = 0;
    virtual int evasion_against(const actor* attacker) const = 0;
    // -100 without a shield.
    virtual int shield_block_value() = 0;
    virtual int repeat_block_penalty() const = 0;
    virtual int shield_bypass(int to_hit) const = 0;
    virtual void note_shield_block();
    virtual int as_monster_species() const = 0;
    virtual int holiness() const = 0;
    // Resistance levels: 0 none, positive resists, negative is a vulnerability.
    virtual int fire_resistance() const = 0;
    virtual int cold_resistance() const = 0;
    virtual int electricity_resistance() const = 0;
    virtual int poison_resistance() const = 0;
    virtual int negative_energy_resistance() const = 0;
    virtual int flight_mode() const = 0;
    virtual bool is_levitating() const = 0;
    // Levitating, or flying and not paralysed.
    virtual bool is_airborne() const;
    virtual bool is_paralysed() const = 0;
    virtual bool is_confused() const = 0;
    virtual bool is_caught() const = 0;
    virtual bool is_asleep() const;
    // Outlined in light, which cancels invisibility.
    virtual bool is_glowing() const = 0;
    virtual void report_conduct(int conduct, int level);
    // Paralysed, confused or caught, asked in that order.
    virtual bool is_incapacitated() const;
    virtual int holy_aura_strength() const;
    virtual int warding_strength() const;
    virtual bool perceptible_to_player() const;

protected:
    // Copies nothing: an actor holds no data; derived copies call these first.
    actor(const actor&) = default;
    actor& operator=(const actor&) { return *this; }
};
