// Seeded games played with random keys by a worshipper with breath and body powers as well, so
// that the 'a' command's random choices reach every group of ability effects.
#include <gtest/gtest.h>

#include "key_fuzzer.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "religion/ability_use.h"
#include "world/player.h"

namespace {

constexpr std::size_t keys_per_seed = 3000;
constexpr int gods[] = {GOD_ZIN,  GOD_SHINING_ONE, GOD_KIKUBAAQUDGHA, GOD_YREDELEMNUL, GOD_OKAWARU, GOD_MAKHLEB,
                        GOD_SIF_MUNA, GOD_TROG,   GOD_NEMELEX_XOBEH, GOD_ELYVILON,   GOD_LUGONU,  GOD_BEOGH};

// Each new game (and each one that lost its god) follows the seed's god at full piety.
void make_worshipper(unsigned seed) {
    if (you.religion != GOD_NONE)
        return;
    const int god = gods[seed % std::size(gods)];
    you.religion = god;
    you.piety = 200;
    you.penance[god] = 0;
    you.worshipped[god] = 1;
    you.skills[SKILL_INVOCATIONS] = 12;
    you.mutation[MUT_BREATHE_FLAMES] = 1;
    you.mutation[MUT_SPIT_POISON] = 1;
    you.mutation[MUT_SENSE_SURROUNDINGS] = 1;
    you.mutation[MUT_TELEPORT_AT_WILL] = 1;
    refresh_god_ability_slots();
}

class ability_fuzz : public testing::TestWithParam<unsigned> {};

TEST_P(ability_fuzz, a_worshippers_game_takes_its_keys_without_a_fault) {
    const unsigned seed = GetParam();
    const fuzz_outcome outcome =
        fuzz_random_keys(seed, keys_per_seed, {}, [seed](std::size_t) { make_worshipper(seed); });
    ASSERT_FALSE(outcome.fault) << fault_report(*outcome.fault);
    EXPECT_EQ(outcome.keys.size(), keys_per_seed);
}

INSTANTIATE_TEST_SUITE_P(gods, ability_fuzz, testing::Range(0u, 12u));

}  // namespace
