// One monster on the current level: a slot of the level's monster array, and its side of the
// operations it shares with the player.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/fixed_array.h"
#include "world/item_record.h"
#include "world/monster_enchantment.h"
#include "world/monster_enchantment_store.h"
#include "world/actor.h"

// Names no monster in the monster grid and as a foe.
constexpr int NO_MONSTER = 201;
// The player, named as a monster's foe.
constexpr int FOE_PLAYER = 202;

// Monster inventory slots.
enum monster_item_slot : int {
    MSLOT_WEAPON = 0,
    MSLOT_ALT_WEAPON = 1,
    MSLOT_MISSILE = 2,
    MSLOT_ARMOUR = 3,
    MSLOT_MISCELLANY = 4,
    MSLOT_POTION = 5,
    MSLOT_WAND = 6,
    MSLOT_SCROLL = 7,
    MSLOT_GOLD = 8,
    NUM_MONSTER_SLOTS = 9,  // also: no slot
};

constexpr int NUM_MONSTER_SPELL_SLOTS = 6;

enum monster_attitude : int {
    ATT_HOSTILE = 0,
    ATT_FRIENDLY = 1,
    ATT_NEUTRAL = 2,
};

enum monster_behaviour : int {
    BEH_SLEEP = 0,
    BEH_WANDER = 1,
    BEH_SEEK = 2,
    BEH_FLEE = 3,
    BEH_CORNERED = 4,
};

// Flag bits.
constexpr unsigned MF_CREATED_FRIENDLY = 0x1;
constexpr unsigned MF_GOD_GIFT = 0x2;
constexpr unsigned MF_BATTY = 0x4;  // erratic flight
constexpr unsigned MF_JUST_SUMMONED = 0x8;  // skips its next turn
constexpr unsigned MF_FOLLOWS_PLAYER = 0x10;  // through the stairs
constexpr unsigned MF_INTERESTING = 0x20;  // noteworthy
constexpr unsigned MF_SEEN = 0x40;
constexpr unsigned MF_KNOWN_MIMIC = 0x100;
constexpr unsigned MF_BANISHED = 0x200;  // kept on banishment
constexpr unsigned MF_BAND_MEMBER = 0x2000;  // a band's leader or follower

constexpr int NUM_GHOST_VALUES = 21;

// The values of a player ghost or Pandemonium lord that its generator or a bones file fills.
enum ghost_value : int {
    GVAL_MAX_HP = 0,
    GVAL_EV = 1,
    GVAL_AC = 2,
    GVAL_SEE_INVIS = 3,
    GVAL_RES_FIRE = 4,
    GVAL_RES_COLD = 5,
    GVAL_RES_ELEC = 6,
    GVAL_DAMAGE = 7,
    GVAL_BRAND = 8,
    GVAL_SPECIES = 9,
    GVAL_FLIES = 10,
    GVAL_HIT_DICE = 12,
    GVAL_SPELL_1 = 14,  // to 19, the six spells
    GVAL_SPEED = 20,
};

// A new record has an empty name, every value 0 and the speed value 10.
struct ghost_record {
    ghost_record() { values[GVAL_SPEED] = 10; }

    std::string name;
    FixedArray1D<short, NUM_GHOST_VALUES> values{0};

    // A Pandemonium lord's name and values, drawn at random (save/game/ghost_random_demon.cc).
    void set_random_demon();
};

// Sole owner of a ghost record; a copy owns a copy of the record.
class ghost_holder {
public:
    ghost_holder() = default;
    ghost_holder(const ghost_holder& other) { *this = other; }
    ghost_holder& operator=(const ghost_holder& other) {
        if (this != &other)
            record_ = other.record_ ? std::make_unique<ghost_record>(*other.record_) : nullptr;
        return *this;
    }
    ghost_holder(ghost_holder&&) noexcept = default;
    ghost_holder& operator=(ghost_holder&&) noexcept = default;

    void set(const ghost_record& record) { record_ = std::make_unique<ghost_record>(record); }
    void reset() { record_.reset(); }
    ghost_record* get() const { return record_.get(); }
    explicit operator bool() const { return record_ != nullptr; }
    ghost_record* operator->() const { return record_.get(); }

private:
    std::unique_ptr<ghost_record> record_;
};

// A default record is a free slot (type -1). Copies are member by member, the ghost record
// deeply; assigning a monster to itself does nothing.
class monsters final : public actor {
public:
    // What every action reads comes first, so that a pass over the slots touches few cache
    // lines of each record. Saves write the members by name, so nothing else hangs on the order.
    int type = -1;  // monster type 0 to 438; -1 a free slot, 400 a player ghost
    int hit_points = 0;
    int max_hit_points = 0;
    int speed = 0;  // 10 normal; valid 0 to 130
    int energy = 0;  // acts while above 79
    unsigned char x = 0;
    unsigned char y = 0;
    unsigned char target_x = 0;
    unsigned char target_y = 0;
    int attitude = ATT_HOSTILE;
    int behaviour = BEH_WANDER;
    int foe = FOE_PLAYER;  // monster index, NO_MONSTER or FOE_PLAYER
    unsigned int flags = 0;
    int foe_memory = 0;
    // Level item indices, NO_ITEM for an empty slot.
    FixedArray1D<short, NUM_MONSTER_SLOTS> inventory{static_cast<short>(NO_ITEM)};
    // At most one per kind, visited in increasing kind.
    monster_enchantment_store enchantments;
    int hit_dice = 0;  // grows with experience up to 27
    int armour_class = 0;
    int evasion = 0;
    FixedArray1D<int, NUM_MONSTER_SPELL_SLOTS> spells{250};  // 250 no spell
    unsigned int experience = 0;
    // Hydra heads; the base type of zombie kinds; a draconian class's base colour type;
    // 250 none.
    int number = 0;
    int colour = 0;
    int god = 0;
    ghost_holder ghost;  // player ghosts and Pandemonium lords only

    monsters() = default;
    monsters(const monsters&) = default;
    monsters& operator=(const monsters&) = default;
    ~monsters() override = default;

    coord_def pos() const { return coord_def(x, y); }

    int monster_type_id() const override;
    int actor_kind() const override;
    int kill_category() const override;
    int worshipped_god() const override;
    bool is_alive() const override;
    coord_def position() const override;
    void set_position(const coord_def& cell) override;
    bool is_swimming() const override;
    bool is_submerged() const override;
    bool is_floundering() const override;
    int body_size(int part, bool base) const override;
    int damage_type(int attack) override;
    int damage_brand(int attack) override;
    item_record* weapon(int attack) override;
    item_record* shield() override;
    item_record* equipped_item(int equipment_slot) override;
    std::string name(int description_level) const override;
    std::string pronoun(int kind) const override;
    std::string conjugate_verb(const std::string& verb) const override;
    bool fumbles_attack(bool verbose) override;
    bool is_stationary() const override;
    void react_to_attack(actor* attacker) override;
    bool berserk_possible() const override;
    bool sees_invisible() const override;
    bool is_invisible() const override;
    bool perceptible_to(const actor* observer) const override;
    bool can_perceive(const actor* target) const override;
    bool made_of_ice() const override;
    void become_berserk(bool voluntary) override;
    bool mutate() override;
    void take_damage(actor* source, int amount) override;
    void heal(int amount, bool raise_max) override;
    void banish(const std::string& by) override;
    void blink() override;
    void teleport(bool now, bool new_abyss_area) override;
    void poison(actor* agent, int amount) override;
    bool sicken(int amount) override;
    void paralyse(int turns) override;
    void slow_down(int turns) override;
    void confuse(int turns) override;
    void rot(actor* agent, int rotting, int immediate) override;
    void expose_to_element(int flavour, int strength) override;
    int skill_level(int skill, bool boosted) const override;
    int current_hp() const override;
    int maximum_hp() const override;
    int current_ac() const override;
    int evasion_against(const actor* attacker) const override;
    int shield_block_value() override;
    int repeat_block_penalty() const override;
    int shield_bypass(int to_hit) const override;
    int as_monster_species() const override;
    int holiness() const override;
    int fire_resistance() const override;
    int cold_resistance() const override;
    int electricity_resistance() const override;
    int poison_resistance() const override;
    int negative_energy_resistance() const override;
    int flight_mode() const override;
    bool is_levitating() const override;
    // The actor's rule with the flight mode worked out once: it sums carried artefacts.
    bool is_airborne() const override;
    bool is_paralysed() const override;
    bool is_confused() const override;
    bool is_caught() const override;
    bool is_asleep() const override;
    bool is_glowing() const override;
    int holy_aura_strength() const override;
    bool perceptible_to_player() const override;
};
