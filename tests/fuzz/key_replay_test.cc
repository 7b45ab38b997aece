// Key lists that once showed a fault, replayed from their seeds: each must now play through.
// A fault report's "replay case" line pastes into the table as it is.
#include <gtest/gtest.h>

#include <string>

#include "key_fuzzer.h"

namespace {

struct replay_case {
    unsigned seed;
    const char* keys;
    const char* start = "";  // the start's text; empty for the fixture character
};

// A monster that stood on the player's arrival cell stayed there: at the start of a game, and
// down the first staircase.
constexpr replay_case replay_cases[] = {
    {130, R"()"},
    {58, R"(>)"},
    {116, R"( \{c-end}\{s-down}5\{clear}R\m{41,11,1,0}TY\^S\m{67,3,1,0}>)"},
};

class key_replay : public testing::TestWithParam<replay_case> {};

TEST_P(key_replay, plays_through_without_a_fault) {
    const fuzz_outcome outcome = replay_fuzz_keys(GetParam().seed, fuzz_start_from_text(GetParam().start),
                                                     keys_from_text(GetParam().keys));
    EXPECT_FALSE(outcome.fault) << fault_report(*outcome.fault);
}

INSTANTIATE_TEST_SUITE_P(cases, key_replay, testing::ValuesIn(replay_cases),
                         [](const testing::TestParamInfo<replay_case>& info) {
                             return "seed_" + std::to_string(info.param.seed);
                         });

}  // namespace
