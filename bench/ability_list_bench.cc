// Abilities: the list of usable abilities that every 'a', the overview and Lua's you.abilities
// build, for a draconian with many mutations, a form and a god at full piety.
#include <benchmark/benchmark.h>

#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "options/option_values.h"
#include "religion/ability_use.h"
#include "religion/talents.h"
#include "world/player.h"

namespace {

void make_gifted_character() {
    reset_options(current_options);
    you.reset();
    you.species = SPECIES_RED_DRACONIAN;
    you.experience_level = 20;
    you.religion = GOD_ELYVILON;
    you.piety = 200;
    for (int mutation : {MUT_SPIT_POISON, MUT_SENSE_SURROUNDINGS, MUT_SUMMON_DEMONS, MUT_HURL_HELLFIRE,
                         MUT_SHORT_TRANSLOCATION, MUT_TELEPORT_AT_WILL, MUT_LARGE_WINGS})
        you.mutation[mutation] = 1;
    you.duration[DURATION_TRANSFORMATION] = 20;
    refresh_god_ability_slots();
}

void usable_ability_list(benchmark::State& state) {
    make_gifted_character();
    for (auto _ : state) {
        const std::vector<talent> list = check_ability_usable(false);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["abilities"] = static_cast<double>(check_ability_usable(false).size());
    you.reset();
}
BENCHMARK(usable_ability_list)->Unit(benchmark::kMicrosecond);

}  // namespace
