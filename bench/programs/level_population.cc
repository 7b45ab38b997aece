// The monsters the level builder puts on the first levels, and how a new character fares against
// the commonest of them.
//
// For the first twelve levels of the Dungeon and the first levels of the Lair, the Orcish Mines
// and the Swamp, built with the shipped maps on the seeds 1..N: the monster count and the summed
// experience value per level (median, p90), the share of monsters in bands, every type with a
// share of 2 % or more, and the bands their leaders bring. Then a duel table for the ten
// commonest types of the first two levels against a starting Human Fighter and Hill Orc
// Berserker, by the game's own blows: turns to kill = the monster's mean maximum hit points /
// the character's mean damage per 10 time units; turns to die = the character's hit points /
// the monster's mean damage per 10 time units (its speed included), divided by 1 + the mean
// follower count for a band leader.
// Usage: level_population [seeds [first seed]]   (200 seeds from 1 by default)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../tests/support/monster_strength.h"
#include "../open_level.h"
#include "combat/melee_attack.h"
#include "core/branch.h"
#include "core/place.h"
#include "core/random.h"
#include "core/text_helpers.h"
#include "game/front_hooks.h"
#include "game/new_game_choices.h"
#include "game/new_game_setup.h"
#include "items/identification.h"
#include "items/item_tables.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_registry.h"
#include "levelgen/builder_state.h"
#include "levelgen/level_builder.h"
#include "magic/spell_table.h"
#include "monsters/monster_bands.h"
#include "monsters/monster_placement.h"
#include "names/species.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "ui/console/console.h"
#include "ui/console_session.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

struct report_place {
    int branch;
    int depth;
};

struct place_figures {
    std::vector<int> counts, values, banded;
    std::map<int, int> by_type, banded_by_type;
    int total = 0;
};

double percentile(std::vector<int> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

const char* type_name(int type) { return monster_record_or_fallback(type).name; }

place_figures survey(const report_place& place, int first_seed, int seeds) {
    place_figures f;
    for (int seed = first_seed; seed < first_seed + seeds; ++seed) {
        reset_level();
        you = player{};
        you.branch = place.branch;
        you.depth = absolute_depth(place.branch, place.depth);
        you.level_type = 0;
        seed_rng(static_cast<unsigned>(seed));
        build_level(you.depth, 0);
        int count = 0, value = 0, banded = 0;
        for (const monsters& m : current_level.mons) {
            if (!m.is_alive())
                continue;
            ++count;
            value += monster_kill_value(m);
            ++f.by_type[m.type];
            if (m.flags & MF_BAND_MEMBER) {
                ++banded;
                ++f.banded_by_type[m.type];
            }
        }
        f.counts.push_back(count);
        f.values.push_back(value);
        f.banded.push_back(banded);
        f.total += count;
    }
    return f;
}

void print_place(const report_place& place, const place_figures& f) {
    const int power = absolute_depth(place.branch, place.depth);
    long long banded = 0;
    for (int n : f.banded)
        banded += n;
    std::printf("%s:%d  monsters median %.0f p90 %.0f  value median %.0f p90 %.0f  in bands %.1f %%\n",
                branches[place.branch].abbreviation, place.depth, percentile(f.counts, 0.5),
                percentile(f.counts, 0.9), percentile(f.values, 0.5), percentile(f.values, 0.9),
                f.total ? 100.0 * static_cast<double>(banded) / f.total : 0.0);
    std::vector<std::pair<int, int>> types(f.by_type.begin(), f.by_type.end());
    std::sort(types.begin(), types.end(), [](auto a, auto b) { return a.second > b.second; });
    int common = 0;
    for (const auto& [type, n] : types) {
        const double share = 100.0 * n / f.total;
        if (share < 2.0)
            break;
        ++common;
        const auto in_bands = f.banded_by_type.find(type);
        const band_worth band = expected_band(type, power);
        std::printf("    %-22s %5.1f %%  value %6.1f  in bands %3.0f %%", type_name(type), share,
                    mean_kill_value(type),
                    in_bands == f.banded_by_type.end() ? 0.0 : 100.0 * in_bands->second / n);
        if (band.followers > 0)
            std::printf("  leads %.1f followers, band value %.1f", band.followers, band.value);
        std::printf("\n");
    }
    std::printf("    types with a share of 2 %% or more: %d\n", common);
}

struct character_kind {
    const char* name;
    int species;
    int cls;
};

struct duel_row {
    double monster_hp = 0, character_damage = 0, character_time = 0, monster_damage = 0, monster_speed = 0;
    double followers = 0;
    int blows = 0, monsters_made = 0, drains = 0;
};

constexpr int characters_per_kind = 10;
constexpr int monsters_per_character = 40;
constexpr int blows_per_monster = 8;  // each way: 10 x 40 x 8 = 3,200 blows

// A new character of the kind, made by the game's creation with its starting kit, on the seed.
void make_character(const character_kind& kind, unsigned seed, const std::string& save_dir) {
    const auto kept_branches = branches;
    reset_options(current_options);
    current_options.save_dir = save_dir;
    current_options.show_more_prompts = false;
    current_options.player_name = "Duellist";
    current_options.race = species_to_letter(kind.species);
    current_options.cls = index_to_letter(kind.cls);
    current_options.weapon = 1001;
    current_options.book = 1;
    current_options.priest = 100;
    current_options.death_knight = 3;
    current_options.chaos_knight = 100;
    you = player{};
    seed_rng(seed);
    if (!create_character()) {
        std::fprintf(stderr, "could not create the %s\n", kind.name);
        std::exit(1);
    }
    branches = kept_branches;
    current_options.show_more_prompts = false;
}

// The monster of the type beside the player, made as the level builder makes it at the power
// (items included), awake and hostile.
int monster_beside_player(int type, int power) {
    for (monsters& m : current_level.mons)
        m = monsters();
    current_level.monster_grid.init(NO_MONSTER);
    const coord_def cell = (hex_pos(you.grid_pos) + hex_dir_east).cell;
    int slot = -1;
    if (!place_monster_full(slot, type, power, BEH_SLEEP, FOE_PLAYER, true, cell.x, cell.y, false, 0, 250, 0, 0) ||
        slot < 0)
        return -1;
    monsters& m = current_level.mons[slot];
    m.behaviour = BEH_SEEK;
    m.foe = FOE_PLAYER;
    m.flags &= ~MF_JUST_SUMMONED;
    return slot;
}

duel_row duel(const character_kind& kind, int type, const std::string& save_dir, double& character_hp) {
    constexpr int big = 30000;
    duel_row row;
    character_hp = 0;
    long long character_damage = 0, character_time = 0, monster_damage = 0;
    for (int c = 0; c < characters_per_kind; ++c) {
        make_character(kind, 100 + static_cast<unsigned>(c), save_dir);
        open_floor_level(12, 0);
        you.grid_pos = level_centre.cell;
        const player fresh = you;
        character_hp += fresh.hp_max;
        for (int k = 0; k < monsters_per_character; ++k) {
            const int power = k % 2;  // the first level's power, then the second's
            you = fresh;
            seed_rng(static_cast<unsigned>(7000 + 1000 * c + k));
            const int slot = monster_beside_player(type, power);
            if (slot < 0)
                continue;
            monsters& m = current_level.mons[slot];
            const monsters made = m;
            row.monster_hp += made.max_hit_points;
            row.monster_speed += made.speed;
            ++row.monsters_made;
            for (int b = 0; b < blows_per_monster; ++b) {
                you = fresh;
                you.time_taken = 10;
                m = made;
                m.hit_points = big;
                you_attack(slot, true);
                character_damage += m.type == -1 ? made.max_hit_points : big - m.hit_points;
                character_time += you.time_taken;
                if (m.type == -1)
                    current_level.monster_grid(made.pos()) = static_cast<unsigned char>(slot);

                you = fresh;
                you.hp = you.hp_max = big;
                // A blow that drains a character without experience kills outright: counted
                // apart, with one point to lose instead.
                you.experience = 1;
                m = made;
                current_level.monster_grid(made.pos()) = static_cast<unsigned char>(slot);
                monster_attack(slot);
                monster_damage += big - you.hp;
                row.drains += you.experience == 0;
                ++row.blows;
            }
        }
    }
    character_hp /= characters_per_kind;
    if (row.monsters_made == 0)
        return row;
    row.monster_hp /= row.monsters_made;
    row.monster_speed /= row.monsters_made;
    row.character_damage = static_cast<double>(character_damage) / row.blows;
    row.character_time = static_cast<double>(character_time) / row.blows;
    row.monster_damage = static_cast<double>(monster_damage) / row.blows;
    row.followers = (expected_band(type, 0).followers + expected_band(type, 1).followers) / 2;
    return row;
}

void print_duels(const std::vector<int>& types, const std::string& save_dir) {
    const character_kind kinds[] = {{"Human Fighter", SPECIES_HUMAN, CLASS_FIGHTER},
                                    {"Hill Orc Berserker", SPECIES_HILL_ORC, CLASS_BERSERKER}};
    for (const character_kind& kind : kinds) {
        std::printf("\nduels of a starting %s (%d characters, %d blows each way a type)\n", kind.name,
                    characters_per_kind, characters_per_kind * monsters_per_character * blows_per_monster);
        std::printf("    %-22s %7s %7s %7s %7s %7s %5s %9s %9s %9s  %-6s %s\n", "type", "mon hp", "you dmg", "you tu",
                    "mon dmg", "speed", "hp", "to kill", "to die", "band die", "result", "drains");
        for (int type : types) {
            double character_hp = 0;
            const duel_row r = duel(kind, type, save_dir, character_hp);
            const double you_per_10 = r.character_time > 0 ? r.character_damage * 10 / r.character_time : 0;
            const double mon_per_10 = r.monster_damage * r.monster_speed / 10;
            const double to_kill = you_per_10 > 0 ? r.monster_hp / you_per_10 : 1e9;
            const double to_die = mon_per_10 > 0 ? character_hp / mon_per_10 : 1e9;
            const double band_die = to_die / (1 + r.followers);
            std::printf("    %-22s %7.1f %7.2f %7.1f %7.2f %7.1f %5.1f %9.2f %9.2f %9.2f  %-6s %d\n", type_name(type),
                        r.monster_hp, r.character_damage, r.character_time, r.monster_damage, r.monster_speed,
                        character_hp, to_kill, std::min(to_die, 999.0), std::min(band_die, 999.0),
                        to_kill < band_die ? "wins" : "LOSES", r.drains);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int first_seed = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    install_front_hooks();
    init_monster_records();
    headless_host host(80, 24);
    install_console_host(&host);
    const std::string save_dir = std::filesystem::temp_directory_path().string() + "/quarn_level_population_" +
                                 std::to_string(getpid()) + "/";
    std::filesystem::create_directories(save_dir);
    current_options.save_dir = save_dir;
    current_options.show_more_prompts = false;
    clear_item_id_table();
    build_property_indexes();
    init_spell_index();
    start_console();
    init_dungeon_lua();
    load_all_level_maps();
    run_map_preludes();

    std::printf("levels built on seeds %d..%d with the shipped maps\n", first_seed, first_seed + seeds - 1);
    std::vector<report_place> places;
    for (int depth = 1; depth <= 12; ++depth)
        places.push_back({BRANCH_DUNGEON, depth});
    places.push_back({BRANCH_LAIR, 1});
    places.push_back({BRANCH_ORCISH_MINES, 1});
    places.push_back({BRANCH_SWAMP, 1});
    std::map<int, int> first_two;
    for (const report_place& place : places) {
        const place_figures f = survey(place, first_seed, seeds);
        print_place(place, f);
        if (place.branch == BRANCH_DUNGEON && place.depth <= 2)
            for (const auto& [type, n] : f.by_type)
                first_two[type] += n;
    }

    std::vector<std::pair<int, int>> common(first_two.begin(), first_two.end());
    std::sort(common.begin(), common.end(), [](auto a, auto b) { return a.second > b.second; });
    std::vector<int> types;
    for (std::size_t i = 0; i < common.size() && i < 10; ++i)
        types.push_back(common[i].first);
    print_duels(types, save_dir);

    stop_console();
    std::filesystem::remove_all(save_dir);
    return 0;
}
