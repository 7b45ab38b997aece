// The player character record and its one global object.
#pragma once

#include <array>
#include <cstring>
#include <ctime>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/fixed_array.h"
#include "core/hex_geometry.h"
#include "world/artefact_memo.h"
#include "world/item_record.h"
#include "world/actor.h"
#include "world/player_activity.h"
#include "world/place_stats.h"
#include "records/kill_records.h"
#include "world/run_state.h"

constexpr int ENDOFPACK = 52;
constexpr int NUM_EQUIP = 10;
constexpr int NUM_DURATIONS = 47;
constexpr int NUM_SKILLS = 50;
constexpr int NUM_MUTATIONS = 86;
constexpr int NUM_ATTRIBUTES = 8;
constexpr int MAX_NUM_GODS = 21;
constexpr int NUM_OBJECT_CLASSES = 17;
constexpr int MAX_KNOWN_SPELLS = 25;
constexpr int NUM_BOOKS = 48;
constexpr int NUM_MONSTER_TYPES = 439;
constexpr int NUM_UNIQUE_ITEMS = 50;
constexpr int NUM_BRANCH_STATS = 23;
constexpr int NUM_SPECIAL_LEVEL_STATS = 4;
constexpr int PLAYER_NAME_SIZE = 30;
constexpr int SPELL_NONE = 250;

enum equipment_slot : int {
    EQ_WEAPON = 0,
    EQ_CLOAK = 1,
    EQ_HELMET = 2,
    EQ_GLOVES = 3,
    EQ_BOOTS = 4,
    EQ_SHIELD = 5,
    EQ_BODY_ARMOUR = 6,
    EQ_LEFT_RING = 7,
    EQ_RIGHT_RING = 8,
    EQ_AMULET = 9,
};

enum duration_type : int {
    DURATION_INVISIBLE = 0, DURATION_CONFUSED, DURATION_PARALYSED, DURATION_SLOW,
    DURATION_HASTE, DURATION_MIGHT, DURATION_LEVITATION, DURATION_BERSERK, DURATION_POISONED,
    DURATION_CONFUSING_TOUCH, DURATION_BLADE_BOND, DURATION_OUTLINED, DURATION_DEATHS_DOOR,
    DURATION_FLAME_RING, DURATION_RAGE_BUILDING, DURATION_EXHAUSTED, DURATION_LIQUID_FLAMES,
    DURATION_ICY_ARMOUR, DURATION_REPEL_MISSILES, DURATION_PRAYER, DURATION_REGENERATION,
    DURATION_SWIFTNESS, DURATION_STONE_MAIL, DURATION_CONTROLLED_FLIGHT, DURATION_TELEPORT,
    DURATION_TELEPORT_CONTROL, DURATION_BREATH_WEAPON, DURATION_TRANSFORMATION,
    DURATION_DEATH_CHANNEL, DURATION_DEFLECT_MISSILES, DURATION_FOREWARNED,
    DURATION_SEE_INVISIBLE, DURATION_WEAPON_BRAND, DURATION_SILENCE, DURATION_34,
    DURATION_ICY_SHIELD, DURATION_STONESKIN, DURATION_REPEL_UNDEAD, DURATION_GOURMAND,
    DURATION_BARGAIN, DURATION_INSULATION, DURATION_RESIST_POISON, DURATION_RESIST_FIRE,
    DURATION_RESIST_COLD, DURATION_SLAYING, DURATION_STEALTH, DURATION_MAGIC_SHIELD,
};

enum attribute_type : int {
    ATTR_DIVINE_LIGHTNING_PROTECTION = 0,
    ATTR_TRANSFORMATION = 1,
    ATTR_CARD_GIFT_COUNTER = 2,
    ATTR_NUM_DEMONIC_POWERS = 3,
    ATTR_SILENCE = 4,
    ATTR_DIVINE_CHARGE = 6,
    ATTR_HELD = 7,
};


// The player character. Every field has its default in reset(); copies are member by member,
// the kill records included (see owned_kill_records).
class player : public actor {
public:
    player();
    ~player() override;
    player(const player& other);
    player& operator=(const player& other);

    // Puts every field with a default back to it, for a new game.
    void reset();

    // The special-level record for level types 1-4, else the branch's record.
    place_stats& place_stats_for(int branch_number, int level_kind);
    place_stats& current_place_stats();
    // A special level type 1-4.
    place_stats& special_place_stats(int level_kind);
    // Copies the record over the player's record of the same identity.
    void store_place_stats(const place_stats& stats);
    // The 23 branch records, then the 4 special-level ones.
    std::vector<place_stats> place_stats_list(bool visited_only, bool branches_only) const;
    // One turn of time_taken units, counted as explore, inter-level travel, travel, rest or
    // other by the run mode and resting; into the whole game and the current place.
    void count_turn_in_place_stats(bool resting);

    // The actor operations.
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
    int body_size(int part = 0, bool base = false) const override;
    int damage_type(int attack) override;
    int damage_brand(int attack) override;
    item_record* weapon(int attack = 0) override;
    item_record* shield() override;
    item_record* equipped_item(int slot) override;
    int current_hunger_state() const override;
    void change_hunger(int amount, bool quiet) override;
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
    void reduce_stat(int stat, int amount) override;
    bool has_light_armour(bool with_skill) const override;
    int skill_level(int skill, bool boosted) const override;
    void train_skill(int skill, int amount) override;
    int current_hp() const override;
    int maximum_hp() const override;
    int current_ac() const override;
    int evasion_against(const actor* attacker) const override;
    int shield_block_value() override;
    int repeat_block_penalty() const override;
    int shield_bypass(int to_hit) const override;
    void note_shield_block() override;
    int as_monster_species() const override;
    int holiness() const override;
    int fire_resistance() const override;
    int cold_resistance() const override;
    int electricity_resistance() const override;
    int poison_resistance() const override;
    int negative_energy_resistance() const override;
    int flight_mode() const override;
    bool is_levitating() const override;
    bool is_paralysed() const override;
    bool is_confused() const override;
    bool is_caught() const override;
    bool is_glowing() const override;
    void report_conduct(int conduct, int level) override;
    int holy_aura_strength() const override;
    int warding_strength() const override;

    bool turn_is_over = false;
    bool waited_this_turn = false;
    // Searched or was paralysed this turn; the main loop clears it each cycle.
    bool held_still = false;
    bool banished = false;
    std::string banished_by;
    bool autoprayed = false;
    unsigned char previous_target = 201;
    char player_name[PLAYER_NAME_SIZE] = {};
    // The name as text: up to its first NUL, or the whole field when it has none.
    std::string name_text() const { return std::string(player_name, strnlen(player_name, sizeof player_name)); }
    // Sets the name from the text up to its first NUL, cut to PLAYER_NAME_SIZE - 1 characters;
    // the rest of the field is zeroed.
    void set_name_text(const std::string& name) {
        std::memset(player_name, 0, sizeof player_name);
        std::memcpy(player_name, name.c_str(), strnlen(name.c_str(), sizeof player_name - 1));
    }
    int species = 100;
    int char_class = 100;
    short travel_x = 0;
    short travel_y = 0;
    run_state auto_move;
    // The first entry is the current activity; not saved with the game.
    std::deque<activity> activity_queue;
    unsigned char special_wield = 0;
    double elapsed_time = 0;
    unsigned char synch_time = 0;
    unsigned char disease = 0;
    signed char max_level = 1;
    coord_def grid_pos;
    int nutrition = 6000;
    FixedArray1D<signed char, NUM_EQUIP> equipment{-1};
    int hp = 0, hp_max = 0, base_hp = 5000, base_hp2 = 5000;
    int magic_points = 0, max_magic_points = 0, base_magic_points = 5000,
        base_magic_points2 = 5000;
    // Strength, intelligence, dexterity, then their maxima.
    signed char strength = 0, intel = 0, dex = 0, max_strength = 0, max_intel = 0, max_dex = 0;
    unsigned char hunger_state = 5;
    bool wield_change = false;
    bool weapon_warning_given = false;
    int redraw_status_flags = 0;
    int glyph = '@';
    int glyph_colour = 7;
    // Hit points, magic, strength, intelligence, dexterity, experience, armour class, gold,
    // evasion.
    bool redraw_hit_points = false, redraw_magic_points = false, redraw_strength = false,
         redraw_intelligence = false, redraw_dexterity = false, redraw_experience = false,
         redraw_armour_class = false, redraw_gold = false, redraw_evasion = false;
    unsigned char flash_colour = 0;
    unsigned char hit_points_regeneration = 0;
    unsigned char magic_points_regeneration = 0;
    int experience = 0;
    int experience_level = 1;
    int gold = 0;
    char class_name_text[PLAYER_NAME_SIZE] = {};
    int time_taken = 10;
    unsigned char shield_blocks = 0;
    FixedArray1D<item_record, ENDOFPACK> inventory;
    int quiver = -1;
    int burden = 0;
    int burden_state = 0;
    FixedArray1D<int, MAX_KNOWN_SPELLS> spells{SPELL_NONE};
    unsigned char spell_no = 0;
    int orb_status = 1;
    unsigned char pet_target = 201;
    // Absolute depth (0-based) of the player's level; the levels of a branch continue the
    // count of their parent. current_depth_in_branch() gives the level number in the branch.
    int depth = 0;
    FixedArray1D<int, NUM_DURATIONS> duration{0};
    int rotting = 0;
    int berserk_penalty = 0;
    FixedArray1D<unsigned char, NUM_ATTRIBUTES> attribute{0};
    FixedArray1D<long, NUM_OBJECT_CLASSES> sacrifice_value{0};
    int undead_state = 0;
    FixedArray1D<unsigned char, NUM_SKILLS> skills{0};
    FixedArray1D<bool, NUM_SKILLS> practise_skill{true};
    FixedArray1D<unsigned int, NUM_SKILLS> skill_points{0};
    FixedArray1D<unsigned char, NUM_SKILLS> skill_order{100};
    int skill_cost_level = 1;
    int total_skill_points = 0;
    int exp_available = 25;
    FixedArray<unsigned char, 5, 50> item_descriptions{};
    FixedArray1D<int, NUM_UNIQUE_ITEMS> unique_item_status{0};
    FixedArray1D<bool, NUM_MONSTER_TYPES> unique_creatures{false};
    owned_kill_records kills;
    // 0 ordinary, 1 labyrinth, 2 Abyss, 3 Pandemonium, 4 portal vault.
    int level_type = 0;
    // The portal level's name ("bazaar" for a bazaar).
    std::string level_type_name;
    // Row of the branch table.
    int branch = 0;
    int religion = 0;
    unsigned char piety = 0;
    unsigned char gift_timeout = 0;
    FixedArray1D<unsigned char, MAX_NUM_GODS> penance{0};
    FixedArray1D<unsigned char, MAX_NUM_GODS> worshipped{0};
    FixedArray1D<short, MAX_NUM_GODS> num_gifts{0};
    FixedArray1D<unsigned char, NUM_MUTATIONS> mutation{0};
    FixedArray1D<unsigned char, NUM_MUTATIONS> demon_pow{0};
    unsigned char magic_contamination = 0;
    FixedArray1D<bool, NUM_BOOKS> had_book{false};
    unsigned char normal_vision = 8;
    unsigned char current_vision = 8;
    unsigned char hell_exit = 0;
    bool wizard = false;
    std::time_t birth_time = 0;
    std::time_t start_time = 0;
    int real_time = 0;
    int num_turns = 0;
    int last_view_update = 0;
    int entry_feature = 0;
    bool entering_level = false;
    // The mode of the level load in progress (0 when none), kept with the character.
    int level_load_mode = 0;
    FixedArray1D<int, ENDOFPACK> spell_letter_table{-1};
    FixedArray1D<short, ENDOFPACK> ability_letter_table{-1};
    std::set<std::string> uniq_map_tags;
    std::set<std::string> uniq_map_names;
    place_stats global_info;
    FixedArray1D<place_stats, NUM_BRANCH_STATS> branch_info;
    FixedArray1D<place_stats, NUM_SPECIAL_LEVEL_STATS> non_branch_info;
    // The artefact properties last worked out for the item in each equipment slot; not saved.
    std::array<artefact_memo, NUM_EQUIP> artefact_memos;
};

extern player you;

// The player is on an ordinary level (type 0) of branch.
bool player_in_branch(int branch);
