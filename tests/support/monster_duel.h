// A starting character against the monsters of one type, by the game's own blows both ways: the
// monster as the level builder places it (its items, and its band when asked), the character as
// the game's creation makes it, with every kit screen answered by its first offer.
//
// The figures are means over the duel's monsters. Turns to kill: the group's members one after
// another, as in a corridor, each by its mean hit points over the character's mean damage per
// turn (10 time units), lengthened by the turns its blows take from the character (paralysis,
// confusion, slowness). Turns to die: the character's hit points over the damage per turn it takes
// while it kills them, the poison and rot a blow leaves run out; or, when sooner, the turns to the
// second draining blow, which kills a character of the first level. A caster casts its first
// spell while its magic lasts, and then fights.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "combat/melee_attack.h"
#include "core/branch.h"
#include "core/game_state.h"
#include "core/global_resets.h"
#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "core/text_helpers.h"
#include "game/front_hooks.h"
#include "game/new_game_choices.h"
#include "game/new_game_setup.h"
#include "game/timed_effects.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "levelgen/builder_state.h"
#include "magic/spell_casting.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_rarity_tables.h"
#include "names/god_names.h"
#include "names/species.h"
#include "options/option_values.h"
#include "player/hit_points.h"
#include "platform/headless_host.h"
#include "scripted_targets.h"
#include "ui/console_session.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

struct duel_start {
    const char* name;
    int species;
    int cls;
    bool casts_first;  // casts its first spell while its magic lasts, then fights
};

inline constexpr duel_start duel_human_fighter{"Human Fighter", SPECIES_HUMAN, CLASS_FIGHTER, false};
inline constexpr duel_start duel_hill_orc_berserker{"Hill Orc Berserker", SPECIES_HILL_ORC, CLASS_BERSERKER, false};
inline constexpr duel_start duel_deep_elf_wizard{"Deep Elf Wizard", SPECIES_DEEP_ELF, CLASS_WIZARD, true};

// The choice takes a type within this many levels of the power, and the first three levels have
// the powers 0 to 2; a type at home on the seventh level or less comes on one of them.
inline constexpr int duel_choice_window = 5;
inline constexpr int duel_first_levels = 3;
inline constexpr int duel_first_levels_home = duel_first_levels - 1 + duel_choice_window;

// The Dungeon's types the choice may bring to the first three levels, by type.
inline std::vector<int> first_levels_types() {
    std::vector<int> types;
    for (const rarity_row& row : branch_monster_tables[MONSTER_FUNCTIONS_DUNGEON].rows)
        if (row.rarity > 0 && row.level != rarity_not_listed && row.level <= duel_first_levels_home)
            types.push_back(row.type);
    std::sort(types.begin(), types.end());
    return types;
}

// The powers of the first three levels whose choice reaches the home.
inline std::vector<int> first_levels_powers(int home) {
    std::vector<int> powers;
    for (int power = std::max(0, home - duel_choice_window); power < duel_first_levels; ++power)
        powers.push_back(power);
    return powers;
}

// The level the Dungeon's table gives the type as its home; rarity_not_listed when it lists none.
inline int dungeon_home(int type) {
    for (const rarity_row& row : branch_monster_tables[MONSTER_FUNCTIONS_DUNGEON].rows)
        if (row.type == type)
            return row.level;
    return rarity_not_listed;
}

// Every kit screen answered by its first offer: the short sword, the first book, Zin, the first
// source of power, Xom.
inline void answer_kit_screens(option_values& o) {
    o.weapon = WPN_SHORT_SWORD;
    o.book = 1;
    o.priest = GOD_ZIN;
    o.death_knight = 1;
    o.chaos_knight = GOD_XOM;
}

// The creation screens' answers for a start: its species and class, then the kit's; the careful
// player's starts answer them the same way.
inline void answer_creation_screens(option_values& o, int species, int cls) {
    o.race = species_to_letter(species);
    o.cls = index_to_letter(cls);
    answer_kit_screens(o);
}

// A new character of the start, made by the game's creation on the seed; false when it failed.
// The branch depths it draws are put back.
inline bool create_duel_character(const duel_start& start, unsigned seed, const std::string& save_dir) {
    const auto kept_branches = branches;
    reset_options(current_options);
    current_options.save_dir = save_dir;
    current_options.show_more_prompts = false;
    current_options.player_name = "Duellist";
    answer_creation_screens(current_options, start.species, start.cls);
    you = player{};
    seed_rng(seed);
    const bool made = create_character();
    branches = kept_branches;
    current_options.show_more_prompts = false;
    return made;
}

// How many duels make a figure: characters of the start, monsters (or groups) per character
// and power, and blows each way per monster.
struct duel_counts {
    int characters = 6;
    int monsters = 10;
    int blows = 8;
};

// Sums over the duels with the monsters of one type.
struct duel_tally {
    int monsters = 0;
    double hit_points = 0, speed = 0;
    int blows = 0;  // the character's melee blows
    double damage_dealt = 0, blow_time = 0;
    int casts = 0;
    double spell_damage = 0, cast_time = 0, cast_magic = 0;
    int rounds = 0;  // the monster's rounds of blows
    double damage_taken = 0;  // by the blows themselves
    double later_damage = 0;  // by the poison and rot they leave, run out
    double turns_lost = 0;
    int drains = 0;
};

// A type's means, per turn of 10 time units where a rate.
struct duel_rates {
    double hit_points = 0, speed = 0;
    double melee_rate = 0;  // the character's damage
    double spell_rate = 0;  // the same by its spell, while the magic lasts
    double magic_per_turn = 0;
    double harm_rate = 0;  // the monster's damage, poison and rot run out
    double lost_rate = 0;  // the character's turns its blows take
    double drain_rate = 0;  // its draining blows

    explicit duel_rates(const duel_tally& t) {
        if (t.monsters == 0)
            return;
        hit_points = t.hit_points / t.monsters;
        speed = t.speed / t.monsters;
        if (t.blow_time > 0)
            melee_rate = t.damage_dealt * 10 / t.blow_time;
        if (t.cast_time > 0) {
            spell_rate = t.spell_damage * 10 / t.cast_time;
            magic_per_turn = t.cast_magic * 10 / t.cast_time;
        }
        if (t.rounds > 0) {
            const double rounds_per_turn = speed / 10 / t.rounds;
            harm_rate = (t.damage_taken + t.later_damage) * rounds_per_turn;
            lost_rate = t.turns_lost * rounds_per_turn;
            drain_rate = t.drains * rounds_per_turn;
        }
    }
};

// What the character meets as a group: the leader's type first, then its followers'.
struct duel_group {
    int groups = 0;
    int leader = -1;
    std::map<int, int> members;  // type -> members over all groups
    std::map<int, duel_tally> by_type;
};

inline constexpr double duel_never = 999;  // turns that never come

struct duel_outcome {
    double members = 0;     // per group, the leader included
    double hit_points = 0;  // of the whole group
    double character_hp = 0;
    double turns_to_kill = duel_never, turns_to_die = duel_never;
    double damage_taken = 0, drains = 0;  // while killing the group
};

// The group's fight, its members one after another; the character's magic goes on the first.
inline duel_outcome duel_group_outcome(const duel_group& g, double character_hp, double magic) {
    duel_outcome o;
    o.character_hp = character_hp;
    if (g.groups == 0)
        return o;
    std::vector<int> order{g.leader};
    for (const auto& [type, n] : g.members)
        if (type != g.leader)
            order.push_back(type);
    double turns = 0;
    for (int type : order) {
        const auto count = g.members.find(type);
        const auto tally = g.by_type.find(type);
        if (count == g.members.end() || tally == g.by_type.end())
            continue;
        const double share = static_cast<double>(count->second) / g.groups;
        const duel_rates r(tally->second);
        o.members += share;
        o.hit_points += share * r.hit_points;
        double work = share * r.hit_points;  // hit points to take off
        double acting = 0;                   // the character's own turns
        if (r.spell_rate > 0 && r.magic_per_turn > 0 && magic > 0) {
            const double by_spell = std::min(work, magic / r.magic_per_turn * r.spell_rate);
            acting += by_spell / r.spell_rate;
            magic -= by_spell / r.spell_rate * r.magic_per_turn;
            work -= by_spell;
        }
        if (work > 0)
            acting += r.melee_rate > 0 ? work / r.melee_rate : duel_never;
        const double t = r.lost_rate < 1 ? acting / (1 - r.lost_rate) : duel_never;
        turns += t;
        o.damage_taken += t * r.harm_rate;
        o.drains += t * r.drain_rate;
    }
    o.turns_to_kill = std::min(turns, duel_never);
    o.turns_to_die = duel_never;
    if (o.damage_taken > 0)
        o.turns_to_die = std::min(o.turns_to_die, character_hp * turns / o.damage_taken);
    if (o.drains > 0)
        o.turns_to_die = std::min(o.turns_to_die, 2 * turns / o.drains);
    return o;
}

// What the first levels ask of a start: turns to die at least margin times the turns to kill;
// a margin of 1 asks for more than the turns to kill.
struct duel_rule {
    const duel_start* start;
    double margin;

    bool met(const duel_outcome& o) const {
        const double ratio = o.turns_to_die / o.turns_to_kill;
        return margin > 1 ? ratio >= margin : ratio > margin;
    }
};

inline constexpr duel_rule first_levels_rules[] = {{&duel_human_fighter, 2}, {&duel_hill_orc_berserker, 1}};

// Duels of one start: its characters made once, then any number of types, each from a game put
// back to its start, so that a type's figures do not depend on the types before it.
class monster_duel {
public:
    // keys: the console host of the game, to type a caster's spell letter; null for fighters.
    monster_duel(const duel_start& start, const duel_counts& counts, const std::string& save_dir,
                 headless_host* keys = nullptr)
        : start_(start), counts_(counts), save_dir_(save_dir), keys_(keys) {
        for (int c = 0; c < counts_.characters; ++c) {
            made_ = create_duel_character(start_, 100 + static_cast<unsigned>(c), save_dir_) && made_;
            you.grid_pos = level_centre.cell;
            characters_.push_back(you);
            known_items_.push_back(item_id_table);
        }
    }

    bool characters_made() const { return made_; }
    const duel_start& start() const { return start_; }

    double character_hp() const {
        double sum = 0;
        for (const player& p : characters_)
            sum += p.hp_max;
        return characters_.empty() ? 0 : sum / static_cast<double>(characters_.size());
    }
    double character_magic() const {
        double sum = 0;
        for (const player& p : characters_)
            sum += p.magic_points;
        return characters_.empty() ? 0 : sum / static_cast<double>(characters_.size());
    }

    // The type as placed at each of the powers (with its band when asked), in duels.
    // extra: the base type of an undead form, 250 none.
    duel_group fight(int type, const std::vector<int>& powers, bool band, int extra = 250) {
        duel_group g;
        g.leader = type;
        put_back_game();
        for (int c = 0; c < static_cast<int>(characters_.size()); ++c)
            for (int power : powers)
                for (int k = 0; k < counts_.monsters; ++k) {
                    start_game(c);
                    seed_rng(static_cast<unsigned>(7000 + 1000 * c + 31 * k + power));
                    duel_placed(type, power, band, extra, c, g);
                }
        put_back_game();
        return g;
    }

    duel_outcome outcome(const duel_group& g) const {
        return duel_group_outcome(g, character_hp(), start_.casts_first ? character_magic() : 0);
    }

private:
    static constexpr int big = 30000;
    static constexpr int floor_radius = 8;
    static constexpr int run_out_bound = 500;

    // The character as made, about to meet its monster on open floor.
    void start_game(int c) {
        item_id_table = known_items_[static_cast<std::size_t>(c)];
        reset_level();
        for (const hex_vec& v : hex_disc(floor_radius))
            current_level.feature_grid((level_centre + v).cell) = dungeon_feature_type{67};
        you = characters_[static_cast<std::size_t>(c)];
    }
    // Every global the game has back at its start; a console that was up comes up again.
    void put_back_game() {
        const bool console_up = game_state.console_ready;
        if (console_up)
            stop_console();
        reset_all_globals();
        install_front_hooks();
        if (console_up)
            start_console();
        current_options.save_dir = save_dir_;
        current_options.show_more_prompts = false;
    }

    coord_def beside_player() const { return (hex_pos(you.grid_pos) + hex_dir_east).cell; }

    void duel_placed(int type, int power, bool band, int extra, int c, duel_group& g) {
        const coord_def cell = beside_player();
        int slot = -1;
        if (!place_monster_full(slot, type, power, BEH_SLEEP, FOE_PLAYER, true, cell.x, cell.y, band, PROX_ANYWHERE,
                                extra, 0, 0) ||
            slot < 0)
            return;
        std::vector<monsters> placed{current_level.mons[slot]};
        std::vector<int> slots{slot};
        for (int s = 0; s < MAX_MONSTERS; ++s)
            if (s != slot && current_level.mons[s].is_alive()) {
                placed.push_back(current_level.mons[s]);
                slots.push_back(s);
            }
        ++g.groups;
        const player& fresh = characters_[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < placed.size(); ++i) {
            monsters made = placed[i];
            made.behaviour = BEH_SEEK;
            made.foe = FOE_PLAYER;
            made.flags &= ~MF_JUST_SUMMONED;
            made.x = static_cast<unsigned char>(cell.x);
            made.y = static_cast<unsigned char>(cell.y);
            ++g.members[made.type];
            duel_member(made, slots[i], fresh, g.by_type[made.type]);
        }
    }

    // Only this monster on the level, beside the player. Only the cells of the monsters there
    // are cleared: the whole grid, at every blow, would take most of the duel's time.
    static monsters& stand_alone(const monsters& made, int slot) {
        for (monsters& m : current_level.mons)
            if (m.type != -1) {
                if (in_bounds(m.pos()))
                    current_level.monster_grid(m.pos()) = NO_MONSTER;
                m.type = -1;
            }
        current_level.monster_grid(made.pos()) = NO_MONSTER;
        monsters& m = current_level.mons[slot];
        m = made;
        current_level.monster_grid(made.pos()) = static_cast<unsigned char>(slot);
        return m;
    }

    void duel_member(const monsters& made, int slot, const player& fresh, duel_tally& t) {
        ++t.monsters;
        t.hit_points += made.max_hit_points;
        t.speed += made.speed;
        for (int b = 0; b < counts_.blows; ++b) {
            strike(made, slot, fresh, t);
            if (start_.casts_first && keys_)
                cast(made, slot, fresh, t);
            suffer(made, slot, fresh, t);
        }
    }

    static void strike(const monsters& made, int slot, const player& fresh, duel_tally& t) {
        you = fresh;
        you.time_taken = 10;
        monsters& m = stand_alone(made, slot);
        m.hit_points = big;
        you_attack(slot, true);
        t.damage_dealt += m.type == -1 ? made.hit_points : big - m.hit_points;
        t.blow_time += you.time_taken;
        ++t.blows;
    }

    void cast(const monsters& made, int slot, const player& fresh, duel_tally& t) {
        you = fresh;
        you.time_taken = 10;
        monsters& m = stand_alone(made, slot);
        m.hit_points = big;
        use_scripted_targets();
        script_cell(made.pos());
        keys_->push_text("a");
        you.turn_is_over = false;
        cast_spell_command();
        if (!you.turn_is_over)
            return;
        t.spell_damage += m.type == -1 ? made.hit_points : big - m.hit_points;
        t.cast_time += you.time_taken;
        t.cast_magic += fresh.magic_points - you.magic_points;
        ++t.casts;
    }

    // Hit points to spare, kept by every recount of the maximum (rot recounts it).
    static void spare_hit_points() {
        you.base_hp2 += big - you.hp_max;
        recalc_max_hit_points();
        you.hp = you.hp_max;
    }

    static void suffer(const monsters& made, int slot, const player& fresh, duel_tally& t) {
        you = fresh;
        spare_hit_points();
        const int before = you.hp;
        // A drain at no experience kills outright; with a point to lose it is counted.
        you.experience = 1;
        stand_alone(made, slot);
        monster_attack(slot);
        for (int d : {DURATION_PARALYSED, DURATION_CONFUSED, DURATION_SLOW}) {
            t.turns_lost += std::max(0, you.duration[d] - fresh.duration[d]);
            you.duration[d] = 0;
        }
        t.drains += you.experience == 0;
        t.damage_taken += before - you.hp;
        const int after_blows = you.hp;
        for (int turn = 0; turn < run_out_bound && (you.duration[DURATION_POISONED] > 0 || you.rotting > 0); ++turn)
            tick_player_durations();
        t.later_damage += after_blows - you.hp;
        ++t.rounds;
    }

    duel_start start_;
    duel_counts counts_;
    std::string save_dir_;
    headless_host* keys_;
    bool made_ = true;
    std::vector<player> characters_;
    std::vector<decltype(item_id_table)> known_items_;
};
