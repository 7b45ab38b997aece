// The monsters the level builder puts on the first levels, and how a new character fares against
// every type that comes on the first three.
//
// For the first twelve levels of the Dungeon and the first levels of the Lair, the Orcish Mines
// and the Swamp, built with the shipped maps on the seeds from the first: the monster count and
// the summed experience value per level (median, p90), the share of monsters in bands, every type
// with a share of 2 % or more, and the bands their leaders bring. Then the duel table of
// tests/support/monster_duel.h, the one the first levels' test keeps, for every Dungeon type at
// home on the seventh level or less, with its band, against a starting Human Fighter, Hill Orc
// Berserker and Deep Elf Wizard: the group's hit points, the character's damage per turn by
// blows and by its spell against the leader's type, the leader's damage per turn and the share
// of it its poison and rot take later, the turns its blows take from the character and the
// draining blows, then the turns to kill the group and to die, and their ratio.
// Usage: level_population [seeds [first seed]]   (200 seeds from 1 by default)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../tests/support/monster_duel.h"
#include "../../tests/support/monster_strength.h"
#include "core/branch.h"
#include "core/place.h"
#include "core/random.h"
#include "game/front_hooks.h"
#include "items/identification.h"
#include "items/item_tables.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_registry.h"
#include "levelgen/builder_state.h"
#include "levelgen/level_builder.h"
#include "magic/spell_table.h"
#include "monsters/monster_bands.h"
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

// The first levels' rule of the start, or more turns to die than to kill for a start it names not.
duel_rule rule_of(const duel_start& start) {
    for (const duel_rule& rule : first_levels_rules)
        if (rule.start == &start)
            return rule;
    return {&start, 1};
}

void print_duels(const std::vector<int>& types, const std::string& save_dir, headless_host& host) {
    const duel_counts counts;
    for (const duel_start* each : {&duel_human_fighter, &duel_hill_orc_berserker, &duel_deep_elf_wizard}) {
        const duel_start& start = *each;
        monster_duel duel(start, counts, save_dir, &host);
        if (!duel.characters_made()) {
            std::fprintf(stderr, "could not create the %s\n", start.name);
            std::exit(1);
        }
        const duel_rule rule = rule_of(start);
        std::printf("\nduels of a starting %s (%d characters, hp %.1f, magic %.1f; %d monsters a power each, "
                    "%d blows each way)\n",
                    start.name, counts.characters, duel.character_hp(), duel.character_magic(), counts.monsters,
                    counts.blows);
        std::printf("    %-20s %4s %7s %7s %7s %7s %7s %6s %6s %7s %8s %8s %6s  %s\n", "type", "home", "members",
                    "mon hp", "you/tu", "spell", "mon/tu", "later", "lost", "drains", "to kill", "to die", "ratio",
                    "result");
        for (int type : types) {
            const duel_group g = duel.fight(type, first_levels_powers(dungeon_home(type)), true);
            if (g.groups == 0)
                continue;
            const duel_tally& t = g.by_type.at(type);
            const duel_rates leader(t);
            const duel_outcome o = duel.outcome(g);
            const double ratio = o.turns_to_die / o.turns_to_kill;
            const double later = t.damage_taken + t.later_damage > 0
                                     ? 100 * t.later_damage / (t.damage_taken + t.later_damage)
                                     : 0;
            std::printf("    %-20s %4d %7.2f %7.1f %7.2f %7.2f %7.2f %5.0f%% %6.2f %7.2f %8.2f %8.2f %6.2f  %s\n",
                        type_name(type), dungeon_home(type), o.members, o.hit_points, leader.melee_rate,
                        leader.spell_rate, leader.harm_rate, later, leader.lost_rate, o.drains, o.turns_to_kill,
                        o.turns_to_die, ratio, rule.met(o) ? "wins" : "LOSES");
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
    for (const report_place& place : places) {
        const place_figures f = survey(place, first_seed, seeds);
        print_place(place, f);
    }

    print_duels(first_levels_types(), save_dir, host);

    stop_console();
    std::filesystem::remove_all(save_dir);
    return 0;
}
