/*
 * Holds the game's random numbers to std::mt19937: raw outputs must equal the engine's, and the
 * draw helpers must equal formulas that reference applies to the same outputs. Both sides are
 * seeded alike and compared draw by draw, so a helper that takes one output too many or too few
 * puts the streams out of step. draws_used counts outputs where the number itself matters. The
 * generator is one global, rng_generator, so a test that draws seeds it first, and the two that
 * need it unseeded save it and put it back.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace {

// Taken before main, so it is the generator as the program starts, whatever ran earlier in this process.
const rng_generator_state state_at_start = rng_generator;

// A reference engine for the same seed; its draws mirror the game's formulas.
struct reference {
    std::mt19937 engine;
    explicit reference(unsigned seed) : engine(seed) {}
    std::uint32_t raw() { return static_cast<std::uint32_t>(engine()); }
    // Cuts the 32-bit range into steps of one size and returns the step the output falls in. For n
    // = 7 the size is 4294967295 / 7 + 1 = 613566757, and the largest output gives 6; without the
    // plus one it would give 7, which is out of range. For n of 1 or less it returns 0 and leaves
    // the stream alone.
    int r2(int n) { return n <= 1 ? 0 : static_cast<int>(raw() / (0xFFFFFFFFu / static_cast<std::uint32_t>(n) + 1u)); }
};

// How many raw outputs f used, found by locating the generator's next output in the reference stream.
template <typename F>
int draws_used(F&& f, unsigned seed = 77) {
    seed_rng(seed);
    f();
    // When f has taken k outputs, this one is the reference's output number k counted from 0, so
    // an f that draws nothing gives 0.
    const std::uint32_t next = random_int();
    std::mt19937 ref(seed);
    for (int k = 0; k < 5000; ++k)
        if (static_cast<std::uint32_t>(ref()) == next)
            return k;
    // Nothing matched in the first 5000 outputs; -1 equals no count a test expects.
    return -1;
}

TEST(random_generator, matches_reference_mt19937_for_several_seeds) {
    for (unsigned seed : {5489u, 0u, 1u, 12345u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        std::mt19937 ref(seed);
        // Past two regenerations of the 624-word block.
        for (int i = 0; i < 1500; ++i)
            ASSERT_EQ(random_int(), ref()) << "draw " << i;
    }
}

// MT19937 word by word, one twist at a time, as its definition reads: the vectorised block of
// the engine must give the same words in the same order across many regenerations.
class plain_twister {
public:
    explicit plain_twister(std::uint32_t seed) {
        state[0] = seed;
        for (int i = 1; i < n; ++i)
            state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }
    // Scrambles a copy of the word. The stored word stays as it is, because later twists build on
    // the unscrambled state.
    std::uint32_t next() {
        if (index == n)
            twist();
        std::uint32_t y = state[index++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        return y ^ (y >> 18);
    }

private:
    static constexpr int n = 624;
    // Renews the block in place, and the ascending order matters: from i = 227 on, (i + 397) % 624
    // wraps to words already renewed in this pass, and the last step takes its low bits from the
    // new state[0].
    void twist() {
        for (int i = 0; i < n; ++i) {
            const std::uint32_t y = (state[i] & 0x80000000u) | (state[(i + 1) % n] & 0x7fffffffu);
            state[i] = state[(i + 397) % n] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
        }
        index = 0;
    }
    std::uint32_t state[n];
    // Starting at n makes the first next() twist before it hands out a word.
    int index = n;
};

TEST(random_generator, matches_a_plain_twist_for_5000_outputs) {
    for (unsigned seed : {5489u, 0u, 7u, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        plain_twister plain(seed);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(random_int(), plain.next()) << "draw " << i;
    }
}

// The C++ standard names this value for a default-constructed std::mt19937, whose seed is 5489, so
// the check does not lean on the local library.
TEST(random_generator, ten_thousandth_output_of_default_seed_is_the_published_value) {
    seed_rng(5489);
    std::uint32_t v = 0;
    for (int i = 0; i < 10000; ++i)
        v = random_int();
    EXPECT_EQ(v, 4123659995u);
}

// Puts the copy taken before main back in place, so the first draw happens with started false and
// must seed by itself. 700 draws run past the 624-word block, so the regeneration is compared too.
TEST(random_generator, program_starts_unseeded_and_first_draw_seeds_with_default) {
    EXPECT_FALSE(state_at_start.started);
    const rng_generator_state saved = rng_generator;
    rng_generator = state_at_start;
    std::vector<std::uint32_t> unseeded;
    for (int i = 0; i < 700; ++i)
        unseeded.push_back(random_int());
    seed_rng(5489);
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(unseeded[i], random_int()) << "draw " << i;
    rng_generator = saved;
}

TEST(random_generator, clock_seeding_uses_the_clock_seconds) {
    seed_rng_from_clock([] { return std::time_t{1234567}; });
    const std::uint32_t from_clock = random_int();
    seed_rng(1234567);
    EXPECT_EQ(from_clock, random_int());
}

TEST(random_state_stack, pop_restores_the_state_saved_by_push) {
    seed_rng(99);
    random_int();
    push_rng_state();
    reference ref(99);
    ref.raw();
    for (int i = 0; i < 10; ++i)
        random_int();
    pop_rng_state();
    EXPECT_EQ(random_int(), ref.raw());
}

TEST(random_state_stack, restores_across_a_regeneration_and_a_reseed) {
    seed_rng(3);
    // 620 outputs leave 4 in the block of 624. The ten after the push overwrite the block, so the
    // saved state must hold the words themselves, not just a position.
    for (int i = 0; i < 620; ++i)
        random_int();
    push_rng_state();
    for (int i = 0; i < 10; ++i)  // crosses the block regeneration
        random_int();
    seed_rng(4);
    random_int();
    pop_rng_state();
    std::mt19937 ref(3);
    ref.discard(620);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(random_int(), ref());
}

TEST(random_state_stack, guards_nest_and_unwind_in_reverse_order) {
    seed_rng(10);
    std::mt19937 outer_ref(10);
    {
        rng_state_guard outer;
        seed_rng(20);
        random_int();
        {
            rng_state_guard inner;
            seed_rng(30);
            random_int();
            random_int();
        }
        std::mt19937 ref20(20);
        ref20.discard(1);
        EXPECT_EQ(random_int(), ref20());
    }
    EXPECT_EQ(random_int(), outer_ref());
}

// Needs an empty stack on entry, so a push earlier in the process must have been matched by a pop.
TEST(random_state_stack, pop_of_empty_stack_changes_nothing) {
    seed_rng(5);
    random_int();
    pop_rng_state();
    std::mt19937 ref(5);
    ref.discard(1);
    EXPECT_EQ(random_int(), ref());
}

TEST(random_state_stack, restoring_an_unseeded_state_seeds_with_default_again) {
    const rng_generator_state saved = rng_generator;
    // A default-made state counts as unseeded, and that must survive push and pop: the next draw
    // seeds with the default instead of going on from seed 8.
    rng_generator = rng_generator_state{};
    push_rng_state();
    seed_rng(8);
    random_int();
    pop_rng_state();
    std::mt19937 ref;
    EXPECT_EQ(random_int(), ref());
    rng_generator = saved;
}

// The multiplier table stands in for two divisions; it must agree with them for every value,
// so each small n is checked at the edges of every quotient step it can reach and at a spread of values.
TEST(random_draws, random2_multipliers_divide_exactly) {
    std::mt19937 values(3);
    for (int n = 2; n < random2_table_size; ++n) {
        SCOPED_TRACE(n);
        const std::uint32_t divisor = 0xFFFFFFFFu / static_cast<std::uint32_t>(n) + 1u;
        for (std::uint64_t q = 0; q < static_cast<std::uint64_t>(n); ++q)
            for (std::uint64_t v : {q * divisor, q * divisor + divisor - 1}) {
                // The last step can run past 32 bits: for n = 3 the divisor is 1431655766 and the
                // third step would end at 4294967297, which no draw can be. That end is skipped,
                // and 0xFFFFFFFF is checked after the loop in its place.
                if (v > 0xFFFFFFFFu)
                    continue;
                const auto value = static_cast<std::uint32_t>(v);
                ASSERT_EQ(random2_scaled(value, n), value / divisor) << value;
            }
        ASSERT_EQ(random2_scaled(0xFFFFFFFFu, n), 0xFFFFFFFFu / divisor);
        for (int i = 0; i < 200; ++i) {
            const auto value = static_cast<std::uint32_t>(values());
            ASSERT_EQ(random2_scaled(value, n), value / divisor) << value;
        }
    }
}

TEST(random_draws, random2_follows_the_formula_and_stays_below_n) {
    // For a large n the divisor is tiny: 4 for 0x40000001 and 3 for 0x7FFFFFFF, whose largest
    // result is 0x55555555, still below n.
    for (int n : {2, 3, 6, 7, 100, 511, 512, 513, 1000000, 0x40000001, 0x7FFFFFFF}) {
        SCOPED_TRACE(n);
        seed_rng(static_cast<unsigned>(n));
        reference ref(static_cast<unsigned>(n));
        for (int i = 0; i < 2000; ++i) {
            const int v = random2(n);
            ASSERT_EQ(v, ref.r2(n));
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
    }
}

TEST(random_draws, degenerate_arguments_give_fixed_results_without_drawing) {
    for (int n : {1, 0, -5, INT_MIN}) {
        SCOPED_TRACE(n);
        int v = -1;
        EXPECT_EQ(draws_used([&] { v = random2(n); }), 0);
        EXPECT_EQ(v, 0);
        bool hit = false;
        EXPECT_EQ(draws_used([&] { hit = one_chance_in(n); }), 0);
        EXPECT_TRUE(hit);
    }
    int v = 0;
    EXPECT_EQ(draws_used([&] { v = random_range(5, 5); }), 0);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(draws_used([&] { v = random_range(9, 2); }), 0);
    EXPECT_EQ(v, 9);
    // Reversed bounds whose difference does not fit an int.
    EXPECT_EQ(draws_used([&] { v = random_range(10, INT_MIN + 5); }), 0);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(draws_used([&] { v = random_range(INT_MAX, INT_MIN); }), 0);
    EXPECT_EQ(v, INT_MAX);
    // A span wider than an int: no overflow, and the low end comes back.
    EXPECT_EQ(draws_used([&] { v = random_range(INT_MIN, INT_MAX); }), 0);
    EXPECT_EQ(v, INT_MIN);
    EXPECT_EQ(draws_used([&] { v = dice_roll_sum(4, 1); }), 0);
    EXPECT_EQ(v, 4);
}

TEST(random_draws, coin_chance_and_range_match_reference) {
    seed_rng(41);
    reference ref(41);
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(coinflip(), ref.r2(2) != 0);
        ASSERT_EQ(one_chance_in(7), ref.r2(7) == 0);
        ASSERT_EQ(random_range(-3, 4), -3 + ref.r2(8));
        ASSERT_EQ(random_range(INT_MAX - 2, INT_MAX), INT_MAX - 2 + ref.r2(3));
    }
}

// A chance compares the draw with random2's divisor in place of dividing; the sizes cross the
// divisor table's end.
TEST(random_draws, chances_match_the_reference_quotient) {
    for (int n : {2, 3, 5, 9, 21, 25, 100, 510, 511, 512, 513, 1000000, 0x40000001, 0x7FFFFFFF}) {
        SCOPED_TRACE(n);
        seed_rng(static_cast<unsigned>(n) + 51u);
        reference ref(static_cast<unsigned>(n) + 51u);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(one_chance_in(n), ref.r2(n) == 0) << "draw " << i;
    }
}

// Each divisor is the last draw that gives 0 plus one, as the quotient the table stands for.
TEST(random_draws, chance_divisors_bound_the_zero_quotient) {
    for (int n = 2; n < random2_table_size; ++n) {
        SCOPED_TRACE(n);
        const std::uint32_t divisor = random2_divisor.of[n];
        ASSERT_EQ(random2_scaled(divisor - 1u, n), 0u);
        ASSERT_EQ(random2_scaled(divisor, n), 1u);
    }
}

TEST(random_draws, averaging_draws_match_reference) {
    seed_rng(42);
    reference ref(42);
    for (int i = 0; i < 300; ++i) {
        // random_range with rolls: the truncated mean of the rolls.
        int sum = 0;
        for (int k = 0; k < 3; ++k)
            sum += -10 + ref.r2(15);
        // Division drops the fraction toward zero, so a sum of -10 gives -3, not -4.
        ASSERT_EQ(random_range(-10, 4, 3), sum / 3);

        // random2avg: the first draw is of max, the others of max + 1.
        sum = ref.r2(10);
        for (int k = 1; k < 4; ++k)
            sum += ref.r2(11);
        ASSERT_EQ(random2avg(10, 4), sum / 4);

        // random_variance(100, 20, 30, 2) = 80 + random2avg(51, 2).
        sum = ref.r2(51) + ref.r2(52);
        // 80 is 100 - 20, and the 51 comes from the spread of 20 + 30 with both ends counted.
        ASSERT_EQ(random_variance(100, 20, 30, 2), 80 + sum / 2);
    }
}

TEST(random_draws, rolls_below_one_count_as_one) {
    for (int rolls : {0, -4}) {
        SCOPED_TRACE(rolls);
        int v = 0;
        EXPECT_EQ(draws_used([&] { v = random2avg(50, rolls); }, 7), 1);
        EXPECT_EQ(v, reference(7).r2(50));
        EXPECT_EQ(draws_used([&] { v = random_range(10, 20, rolls); }, 7), 1);
        EXPECT_EQ(v, 10 + reference(7).r2(11));
    }
}

// Five values near INT_MAX sum to about 10.7 billion, so the sum has to be kept in a type wider
// than int before it is divided.
TEST(random_draws, averages_of_extreme_values_do_not_overflow) {
    seed_rng(6);
    for (int i = 0; i < 100; ++i) {
        const int v = random_range(INT_MAX - 10, INT_MAX, 5);
        ASSERT_GE(v, INT_MAX - 10);
        ASSERT_LE(v, INT_MAX);
        ASSERT_GE(random2avg(INT_MAX, 3), 0);
    }
}

struct divide_case { int a; int b; };

// The quotient goes up by one when a draw below c.b is less than the remainder: 7/3 is 2 with
// remainder 1, so a draw of 0 out of 0 to 2 gives 3. With -7/3 the remainder is -1, which no draw
// is below, so the result stays at -2.
TEST(random_draws, divide_random_round_rounds_up_with_the_remainders_chance) {
    const divide_case cases[] = {{7, 3}, {9, 3}, {1, 100}, {-7, 3}, {5, 1}, {0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b);
        seed_rng(43);
        reference ref(43);
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(divide_random_round(c.a, c.b), c.a / c.b + (ref.r2(c.b) < c.a % c.b ? 1 : 0));
    }
    // 7/3 comes out as 2 or 3, about one time in three as 3.
    seed_rng(44);
    int threes = 0;
    for (int i = 0; i < 3000; ++i) {
        const int v = divide_random_round(7, 3);
        ASSERT_TRUE(v == 2 || v == 3);
        threes += v == 3;
    }
    EXPECT_NEAR(threes, 1000, 100);
}

TEST(random_draws, dice_sum_one_to_sides_per_die) {
    seed_rng(45);
    reference ref(45);
    int lowest = 100, highest = 0;
    for (int i = 0; i < 3000; ++i) {
        const int v = dice_roll_sum(3, 6);
        ASSERT_EQ(v, 3 + ref.r2(6) + ref.r2(6) + ref.r2(6));
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_EQ(lowest, 3);
    EXPECT_EQ(highest, 18);

    for (const std::pair<int, int>& dice : {std::pair{0, 6}, {3, 0}, {-1, 6}, {3, -2}}) {
        // Named copies: clang++ 14 cannot capture structured bindings.
        const int count = dice.first;
        const int sides = dice.second;
        SCOPED_TRACE(testing::Message() << count << "d" << sides);
        int v = -1;
        EXPECT_EQ(draws_used([&] { v = dice_roll_sum(count, sides); }), 0);
        EXPECT_EQ(v, 0);
    }

    seed_rng(46);
    const dice_spec dice(2, 10);
    const int rolled = dice.roll();
    seed_rng(46);
    EXPECT_EQ(rolled, dice_roll_sum(2, 10));
    EXPECT_EQ(dice_spec().roll(), 0);
}

TEST(random_draws, successes_count_draws_at_least_their_index) {
    seed_rng(47);
    reference ref(47);
    for (int i = 0; i < 300; ++i) {
        int expected = 0;
        // Draw k succeeds when it is at least k. Draws run from 0 to 3, so k = 0 cannot fail and k
        // = 4 cannot succeed, yet both use an output; the sum lies between 1 and 4.
        for (int k = 0; k < 5; ++k)
            expected += ref.r2(4) >= k;
        ASSERT_EQ(random_successes(5, 4), expected);
    }
    EXPECT_EQ(draws_used([] { random_successes(0, 4); }), 0);
    EXPECT_EQ(draws_used([] { random_successes(6, 9); }), 6);
}

TEST(random_lists, uniform_pick_replaces_the_kth_with_one_chance_in_k_plus_one) {
    seed_rng(48);
    reference ref(48);
    for (int i = 0; i < 300; ++i) {
        // 20 replaces 10 half the time, 30 replaces the holder one time in three, 40 one time in
        // four. So 10 survives with 1/2 * 2/3 * 3/4 = 1/4, the same share as the others. The
        // closing -1 is no candidate.
        int expected = 10;
        if (ref.r2(2) == 0)
            expected = 20;
        if (ref.r2(3) == 0)
            expected = 30;
        if (ref.r2(4) == 0)
            expected = 40;
        ASSERT_EQ(pick_random_of_list(10, 20, 30, 40, -1), expected);
    }
}

TEST(random_lists, uniform_pick_stops_at_terminator_or_limit) {
    EXPECT_EQ(draws_used([] { EXPECT_EQ(pick_random_of_list(5, -1), 5); }), 0);
    EXPECT_EQ(draws_used([] { pick_random_of_list(1, 2, -1, 4, 5); }), 1);
    // Without a terminator the pack's end stops it.
    EXPECT_EQ(draws_used([] { pick_random_of_list(1, 2, 3); }), 2);
    // 151 entries would need 150 draws, so this length has to stay above random_list_limit for the
    // limit to be what stops the pick.
    std::vector<int> long_list(150, 3);
    EXPECT_EQ(draws_used([&] { pick_random_of_list(1, std::span<const int>(long_list)); }), random_list_limit);
}

TEST(random_lists, weighted_pick_uses_the_running_total) {
    seed_rng(49);
    reference ref(49);
    for (int i = 0; i < 300; ++i) {
        // Arguments are weight, value pairs. The totals run 10, 40, 100, and a new value wins when
        // the draw is below its own weight: 3 gets 60/100, 2 gets 30/40 * 40/100 = 30/100, and 1
        // keeps 10/100.
        int expected = 1;
        if (ref.r2(40) < 30)
            expected = 2;
        if (ref.r2(100) < 60)
            expected = 3;
        ASSERT_EQ(pick_weighted_of_list(10, 1, 30, 2, 60, 3, 0), expected);
    }
}

TEST(random_lists, weighted_pick_stops_at_zero_weight_or_limit) {
    int v = 0;
    EXPECT_EQ(draws_used([&] { v = pick_weighted_of_list(10, 1, 0); }), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(draws_used([&] { pick_weighted_of_list(10, 1, 5, 2, 0, 3, 7, 4); }), 1);
    // An odd tail without its value is not a pair.
    EXPECT_EQ(draws_used([&] { pick_weighted_of_list(10, 1, 5, 2, 7); }), 1);
    std::vector<int> pairs(2 * 150, 1);
    EXPECT_EQ(draws_used([&] { pick_weighted_of_list(1, 0, std::span<const int>(pairs)); }), random_list_limit);
}

TEST(random_kinds, colours_and_rod_kinds_match_reference) {
    seed_rng(50);
    reference ref(50);
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(random_colour(), 1 + ref.r2(15));
        ASSERT_EQ(random_rod_kind(), 13 + ref.r2(11));
        // Colours 3, 6 and 11 are drawn again, not mapped to others, so the number of outputs
        // varies from round to round. Later comparisons stay in step only if the game's function
        // redraws in the same way.
        int expected;
        do
            expected = 1 + ref.r2(15);
        while (expected == 3 || expected == 6 || expected == 11);
        ASSERT_EQ(random_colour_no_cyan_brown(), expected);
    }
}

} // namespace
