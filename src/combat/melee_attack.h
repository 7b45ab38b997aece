// One melee attack, whoever strikes whom: the record built by an entry point, run once and
// dropped when the entry point returns.
#pragma once

#include <optional>
#include <string>

#include "core/hex_geometry.h"
#include "items/artefact.h"
#include "world/monster_species.h"

class actor;
class monsters;
struct item_record;

class melee_attack {
public:
    // defender null: only the to-hit is asked.
    melee_attack(actor* attacker, actor* defender, bool unarmed_ok, int attack_number);

    // True when the attack hit (the player's attack: hit or killed).
    bool run();
    // The player's or a monster's to-hit; the average instead of a roll without random.
    int compute_to_hit(bool random);

    actor* attacker;
    actor* defender;
    monsters* attacker_monster = nullptr;
    monsters* defender_monster = nullptr;
    bool cancel_attack = false;
    bool did_hit = false;
    bool perceived_attack = false;
    bool obvious_effect = false;
    bool needs_message = false;
    bool attacker_visible = false;
    bool defender_visible = false;
    // Asked only when a message may name the sides: nothing else reads them.
    bool attacker_in_view_unseen = false;
    bool defender_in_view_unseen = false;
    bool unarmed_ok;
    int attack_number;
    int to_hit = 0;
    int base_damage = 0;
    int damage_done = 0;
    int special_damage = 0;
    int aux_damage = 0;
    bool stab_attempt = false;
    int stab_bonus = 0;
    int min_delay = 0;
    int final_attack_delay = 0;
    item_record* weapon = nullptr;
    int damage_brand = 0;
    int weapon_skill = 0;
    int hands = 0;
    int special_wield = 0;
    bool hand_half_bonus = false;
    // Only a randomly made weapon has them; left empty, nothing is zeroed for the others.
    std::optional<artefact_properties> weapon_properties;
    std::string attack_verb;
    std::string verb_degree;
    std::string no_damage_message;
    std::string special_damage_message;
    std::string aux_attack_name;
    item_record* attacker_shield = nullptr;
    item_record* defender_shield = nullptr;
    int armour_penalty = 0;
    bool can_do_unarmed = false;
    bool water_attack = false;
    // The defender died of a blow of this attack; its slot is not read again.
    bool defender_dead = false;
    // An auxiliary unarmed blow of this attack landed.
    bool aux_hit = false;

    // To-hit, damage and delay (melee_numbers.cc).
    int player_to_hit(bool random);
    int monster_to_hit();
    int player_weapon_base_damage();
    int scale_damage_by_stat(int damage);
    int apply_weapon_skill(int damage);
    int apply_fighting_skill(int damage, bool auxiliary);
    int apply_might_and_hunger(int damage);
    int apply_defender_ac(int damage);
    int monster_attack_damage(const monster_attack_record& attack);
    int monster_damage_after_ac(int damage, int potential);
    int player_unarmed_delay();
    int player_weapon_delay();
    int apply_shield_delay(int delay);
    void set_final_attack_delay();
    void load_monster_attack_weapon(const monster_attack_record& attack);
    int monster_weapon_delay() const;

    // Stabs, blocks, misses and texts (melee_messages.cc).
    void check_stab();
    bool shield_blocks_attack(bool verbose);
    void player_miss();
    const char* attack_punctuation() const;
    std::string attacker_name(int level) const;
    std::string defender_name(int level) const;
    std::string defender_name_or_self() const;
    void announce_no_damage(const monster_attack_record& attack);
    void announce_monster_hit(const monster_attack_record& attack);
    std::string monster_weapon_text() const;
    void flush_no_damage_message();
    // Prints special_damage_message when it is not empty.
    void print_special_damage_message() const;

    // The player's attack (player_melee.cc).
    bool player_melee();
    bool player_hits_monster();
    void player_damage();
    int choose_attack_verb(int damage);
    void announce_player_hit();
    bool player_hit_effects(bool killed);
    void vampiric_kill_healing();
    // True when the brand banished the monster.
    bool apply_staff_and_brand();
    // Weapon and Fighting practice after a blow that did damage.
    void practise_after_blow();
    bool check_monster_killed();

    // What a landed blow does beyond its damage (blow_effects.cc).
    // 0 against a resisting monster, d / (r x r + 1) for the player, 2d when vulnerable; r is
    // clamped to -1..6 first.
    int scale_by_resistance(int resistance, int damage) const;
    int fire_resistance_against_weapon(int resistance) const;
    void elemental_special_damage(int resistance, const std::string& verb);
    std::string special_damage_punctuation() const;
    void acid_splash(int strength);
    void acid_splash_monster();
    void sting_paralyse_or_slow();
    void poison_from_attack(const monster_attack_record& attack);
    void drain_monster();
    bool repelled_by_aura();
    bool attacker_explodes();
    void defender_dodging_practice();
    void defender_armour_practice();

    // Brands, hydra heads and staves (damage_brands.cc, hydra_heads.cc).
    bool apply_damage_brand();
    bool hydra_decapitation(int damage, int damage_type = -1);
    bool cut_hydra_heads(int damage, int damage_type, int brand);
    bool distortion_effect();
    void draining_brand();
    void apply_staff_damage();
    // A Vampire's bite on a monster that leaves a clean or contaminated corpse: blood heals and
    // feeds (the foods are the bases of each kind; a bat pays its flight when asked).
    void drink_blood(int clean_food, int contaminated_food, bool bat_form_cost);

    // The player's kicks, headbutts, tail-slaps, punches and bites (aux_unarmed.cc).
    bool player_aux_unarmed();
    bool aux_unarmed_hit();

    // A monster attack's flavour (attack_flavours.cc).
    void apply_attack_flavour(const monster_attack_record& attack);

    // A monster's blows (monster_blows.cc).
    bool monster_attack_opening();
    void monster_attack_blows();

    // Asks a side through its own type where it is a monster, so that the compiler calls the
    // monster's rule directly rather than through the creature interface.
    template <typename Ask> decltype(auto) ask_attacker(Ask ask) const {
        return attacker_monster ? ask(*attacker_monster) : ask(*attacker);
    }
    template <typename Ask> decltype(auto) ask_defender(Ask ask) const {
        return defender_monster ? ask(*defender_monster) : ask(*defender);
    }

private:
    // The entry points that know the kinds of the sides pass their typed views.
    melee_attack(actor* attacker, monsters* attacker_monster, actor* defender, monsters* defender_monster,
                 bool unarmed_ok, int attack_number);
    friend bool monsters_fight(int attacker_index, int defender_index);
    friend void monster_attack(int monster_index);

    int heavy_armour_penalty(bool random);
    bool roll_can_do_unarmed(int penalty);
    int player_stat_and_skill_to_hit(bool random);
    int player_form_to_hit(int t, bool random);
    void apply_stab(int& damage);
    int stab_damage(int damage);
    void apply_weapon_bonuses(int& damage);
    void monster_vs_player();
    void monster_vs_monster();
    // flavour_drawn: fetching the attack drew its flavour.
    void one_monster_blow(const monster_attack_record& attack, bool flavour_drawn);
    bool deal_blow_damage(int amount);
    int blow_damage_type(bool flavour_drawn);
    bool blow_hits_defender();
    // The defender is alive and still on the cell where the blows began.
    bool defender_stays(const coord_def& start) const;
};

// maybe_random: random2 (n) for a real attack, n / 2 for the average.
int maybe_random(int n, bool random);
// A monster's blow lands: 1500 or more always; else one draw in 20 decides by a coin flip,
// otherwise random2 (t + 1) against random2avg (2 x evasion, 2).
bool melee_hit_test(int to_hit, int evasion);
// The verb of a monster attack type 0-16; empty for any other.
std::string attack_type_verb(int attack_type);
// "It"/"Something" and the rest for an actor the player cannot perceive.
std::string anonymous_name(int level, bool in_view);
std::string anonymous_pronoun(int kind);
// The player's damage with bare hands, before the multipliers.
int player_unarmed_base_damage();

// The monster in one slot attacks the monster in another; true when it hit.
bool monsters_fight(int attacker_index, int defender_index);
// The monster in the slot attacks the player, unless it is a friend and not confused.
void monster_attack(int monster_index);
// The player attacks the monster in the slot; true when the blow hit or killed.
bool you_attack(int monster_index, bool unarmed_ok);
// The player's to-hit with the wielded weapon and no defender; the average without random.
int player_melee_to_hit(bool random);
