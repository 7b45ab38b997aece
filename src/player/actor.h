// The operations the player and a monster share, so that melee, beams, clouds and gods can
// work on either kind of creature.
#pragma once

#include <string>

#include "core/hex_geometry.h"
#include "items/item_record.h"

// actor_kind
constexpr int ACTOR_PLAYER = 0;
constexpr int ACTOR_MONSTER = 1;

// kill_category
constexpr int KC_YOU = 0;
constexpr int KC_FRIENDLY = 1;
constexpr int KC_OTHER = 2;

// Holds no data: the two derived classes, player and monsters, override every pure operation.
// The order of the declarations is the order of the table of virtual operations.
class actor {
public:
    actor() = default;
    actor(const actor&) = default;
    // Copies nothing; the derived copies call it first.
    actor& operator=(const actor&) { return *this; }
    virtual ~actor() = default;

    virtual int monster_type_id() const = 0;
    // 0 the player, 1 a monster.
    virtual int actor_kind() const = 0;
    // Whose kill a death caused by this creature is: 0 the player's, 1 an ally's, 2 another's.
    virtual int kill_category() const = 0;
    // God 0-14, 0 none.
    virtual int worshipped_god() const = 0;
    virtual bool is_alive() const = 0;
    virtual coord_def position() const = 0;
    // The creature's own record only: the monster grid and the view are not touched.
    virtual void set_position(const coord_def&) {}
    virtual bool is_swimming() const = 0;
    virtual bool is_submerged() const = 0;
    virtual bool is_floundering() const = 0;
    // Size class 0-7, 3 man-sized; part picks the body part where they differ; base ignores
    // a transformation.
    virtual int body_size(int part, bool base) const = 0;
    // Damage-type bits: the weapon's; unarmed 0x1000, blade hands 0x2000, claws 0x7000.
    virtual int damage_type(int attack) = 0;
    // Brand 0 none.
    virtual int damage_brand(int attack) = 0;
    // Null when unarmed.
    virtual item_record* weapon(int attack) = 0;
    virtual item_record* shield() = 0;
    // Equipment slot 0 weapon ... 9 amulet; null when empty.
    virtual item_record* equipped_item(int equipment_slot) const = 0;
    // Hunger state 1 starving .. 8 engorged.
    virtual int current_hunger_state() const { return 8; }
    // Positive uses up nutrition, negative adds it.
    virtual void change_hunger(int, bool) {}
    // Description level 0 "The" .. 12 none.
    virtual std::string name(int description_level) const = 0;
    // Kind 0 capitalised subject, 1 subject, 2 capitalised possessive, 3 possessive, 4 reflexive.
    virtual std::string pronoun(int kind) const = 0;
    virtual std::string conjugate_verb(const std::string& verb) const = 0;
    // Loses this attack to bad footing; verbose allows the message.
    virtual bool fumbles_attack(bool verbose) = 0;
    virtual bool is_stationary() const = 0;
    virtual void react_to_attack(actor* attacker) = 0;
    virtual bool berserk_possible() const = 0;
    virtual bool sees_invisible() const = 0;
    // Invisible and not glowing.
    virtual bool is_invisible() const = 0;
    // Not hidden from the observer by invisibility or submersion; range and sight not counted.
    virtual bool perceptible_to(const actor* observer) const = 0;
    virtual bool can_perceive(const actor* target) const = 0;
    virtual bool made_of_ice() const = 0;
    virtual void become_berserk(bool voluntary) = 0;
    // True when something changed.
    virtual bool mutate() = 0;
    // source is never null.
    virtual void take_damage(actor* source, int amount) = 0;
    virtual void heal(int amount, bool raise_max) = 0;
    virtual void banish(const std::string& by) = 0;
    virtual void blink() = 0;
    virtual void teleport(bool now, bool new_abyss_area) = 0;
    // agent decides whose kill it counts as.
    virtual void poison(actor* agent, int amount = 1) = 0;
    // True when it took.
    virtual bool sicken(int amount) = 0;
    virtual void paralyse(int turns) = 0;
    virtual void slow_down(int turns) = 0;
    virtual void confuse(int turns) = 0;
    virtual void rot(actor* agent, int rotting, int immediate) = 0;
    virtual void expose_to_element(int flavour, int strength) = 0;
    // Stat 0 strength, 1 dexterity, 2 intelligence, -1 random.
    virtual void reduce_stat(int, int) {}
    virtual bool has_light_armour(bool) const { return true; }
    virtual int skill_level(int, bool) const { return 0; }
    virtual void train_skill(int, int) {}
    virtual int current_hp() const = 0;
    virtual int maximum_hp() const = 0;
    virtual int current_ac() const = 0;
    virtual int evasion_against(const actor* attacker = nullptr) const = 0;
    // Random strength of a block; -100 without a shield.
    virtual int shield_block_value() const = 0;
    virtual int repeat_block_penalty() const = 0;
    virtual int shield_bypass(int to_hit) const = 0;
    virtual void note_shield_block() {}
    virtual int as_monster_species() const = 0;
    // 0 holy, 1 natural, 2 undead, 3 demonic, 4 nonliving, 5 plant.
    virtual int holiness() const = 0;
    // Resistance levels: 0 none, positive resists, negative a vulnerability.
    virtual int fire_resistance() const = 0;
    virtual int cold_resistance() const = 0;
    virtual int electricity_resistance() const = 0;
    virtual int poison_resistance() const = 0;
    virtual int negative_energy_resistance() const = 0;
    // 0 none, 1 flying, 2 levitating.
    virtual int flight_mode() const = 0;
    virtual bool is_levitating() const = 0;
    // A paralysed flier falls; levitation holds.
    virtual bool is_airborne() const { return is_levitating() || (flight_mode() == 1 && !is_paralysed()); }
    virtual bool is_paralysed() const = 0;
    virtual bool is_confused() const = 0;
    virtual bool is_caught() const = 0;
    virtual bool is_asleep() const { return false; }
    // Outlined in light, which cancels invisibility.
    virtual bool is_glowing() const = 0;
    virtual void report_conduct(int, int) {}
    virtual bool is_incapacitated() const { return is_paralysed() || is_confused() || is_caught(); }
    virtual int holy_aura_strength() const { return 0; }
    virtual int warding_strength() const { return 0; }
    virtual bool perceptible_to_player() const { return true; }
};
