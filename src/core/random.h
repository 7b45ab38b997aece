// The game's one random number generator (MT19937), its saved-state stack and the draws every rule uses.
#pragma once

#include <concepts>
#include <cstdint>
#include <ctime>
#include <span>

constexpr unsigned rng_default_seed = 5489;

// MT19937 on 32-bit words, the reference sequence. The 624-word block is regenerated and
// tempered whole, in loops the compiler can vectorise, so that a draw is one load.
class rng_engine {
public:
    static constexpr int words = 624;

    // Unseeded, with its block used up: nothing is drawn from it before a seeding.
    constexpr rng_engine() = default;
    explicit rng_engine(std::uint32_t seed) { this->seed(seed); }

    void seed(std::uint32_t seed);

    // Every word of the block is drawn; take needs a regenerate first.
    bool used_up() const { return next_ >= words; }
    std::uint32_t take() { return tempered_[next_++]; }
    void regenerate();

private:
    std::uint32_t state_[words] = {};
    std::uint32_t tempered_[words] = {};
    int next_ = words;
};

// The generator's whole state. It is constant-initialised, so that static initialisers
// elsewhere may already draw: a draw before any seeding seeds with the reference default.
// Unstarted, the engine's block is always used up, so a draw asks for started only then.
struct rng_generator_state {
    rng_engine engine;
    bool started = false;
};

// The generator's state; visible here only so that random_int can be inline.
extern rng_generator_state rng_generator;

void seed_rng(unsigned seed);
// A new block for the next draw; an unstarted generator is first seeded with the default.
void refill_rng();
// Seeds with the calendar time in seconds that clock returns; std::time unless a test passes its own.
void seed_rng_from_clock(std::time_t (*clock)() = nullptr);

// One raw 32-bit output of MT19937. The draws are forced inline: a call and its frame would
// cost as much as the draw itself, and most callers pass a constant bound.
[[gnu::always_inline]] inline std::uint32_t random_int() {
    if (rng_generator.engine.used_up()) [[unlikely]]
        refill_rng();
    return rng_generator.engine.take();
}

// Saves the whole state on the stack; skipped silently when no memory is left.
void push_rng_state();
// Restores and drops the most recently saved state; nothing when none is saved.
void pop_rng_state();
// Back to the state at start: never seeded, no saved state.
void reset_rng();

// Holds a saved state for its lifetime, so a re-seeded sequence leaves the game's sequence untouched.
class rng_state_guard {
public:
    rng_state_guard() { push_rng_state(); }
    ~rng_state_guard() { pop_rng_state(); }
    rng_state_guard(const rng_state_guard&) = delete;
    rng_state_guard& operator=(const rng_state_guard&) = delete;
};

// random2's divisor for n, 0xFFFFFFFF / n + 1, as the multiplier ceil(2^64 / divisor), with
// which one high multiplication divides any 32-bit value exactly; kept for the small n that
// most draws use, in place of two hardware divisions.
inline constexpr int random2_table_size = 512;

struct random2_multipliers {
    std::uint64_t of[random2_table_size] = {};

    constexpr random2_multipliers() {
        for (int n = 2; n < random2_table_size; ++n)
            of[n] = UINT64_MAX / (0xFFFFFFFFu / static_cast<std::uint32_t>(n) + 1u) + 1u;
    }
};

inline constexpr random2_multipliers random2_multiplier;

// value / (0xFFFFFFFF / n + 1) for 2 <= n < random2_table_size.
inline std::uint32_t random2_scaled(std::uint32_t value, int n) {
    return static_cast<std::uint32_t>((static_cast<unsigned __int128>(random2_multiplier.of[n]) * value) >> 64);
}

// 0 to n - 1; 0 without drawing when n <= 1.
[[gnu::always_inline]] inline int random2(int n) {
    if (n <= 1)
        return 0;
    const std::uint32_t value = random_int();
    if (n < random2_table_size)
        return static_cast<int>(random2_scaled(value, n));
    return static_cast<int>(value / (0xFFFFFFFFu / static_cast<std::uint32_t>(n) + 1u));
}

// random2's divisors themselves: a quotient of 0 is a draw below the divisor, so a chance
// needs one comparison, with a constant where n is one.
struct random2_divisors {
    std::uint32_t of[random2_table_size] = {};

    constexpr random2_divisors() {
        for (int n = 2; n < random2_table_size; ++n)
            of[n] = 0xFFFFFFFFu / static_cast<std::uint32_t>(n) + 1u;
    }
};

inline constexpr random2_divisors random2_divisor;

// random2(n) == 0; true without drawing when n <= 1.
[[gnu::always_inline]] inline bool one_chance_in(int n) {
    if (n <= 1)
        return true;
    const std::uint32_t value = random_int();
    if (n < random2_table_size)
        return value < random2_divisor.of[n];
    return value < 0xFFFFFFFFu / static_cast<std::uint32_t>(n) + 1u;
}
// random2(2) != 0, which is the draw's top bit.
[[gnu::always_inline]] inline bool coinflip() { return random_int() >= 0x80000000u; }

// lo to hi; lo without drawing when hi < lo or the range holds more values than an int.
int random_range(int lo, int hi);
// The mean of rolls draws of random_range(lo, hi); rolls below 1 count as 1.
int random_range(int lo, int hi, int rolls);
// random2(max) and rolls - 1 draws of random2(max + 1), averaged; rolls below 1 count as 1.
int random2avg(int max, int rolls);
int random_variance(int value, int minus_pct, int plus_pct, int rolls);
// a / b rounded up with probability (a rem b) / b; b must be at least 1.
int divide_random_round(int a, int b);
// count dice of sides faces, each 1 to sides; 0 when either is below 1.
int dice_roll_sum(int count, int sides);
int random_successes(int count, int sides);

struct dice_spec {
    int count = 0;
    int sides = 0;

    constexpr dice_spec() = default;
    constexpr dice_spec(int count_, int sides_) : count(count_), sides(sides_) {}

    int roll() const { return dice_roll_sum(count, sides); }
};

// The list pickers look at no more than this many further elements.
constexpr int random_list_limit = 100;

// Uniform choice among first and rest, which end at the first -1.
int pick_random_of_list(int first, std::span<const int> rest);

template <typename... Ints>
    requires(std::convertible_to<Ints, int> && ...)
int pick_random_of_list(int first, Ints... rest) {
    // The extra element only keeps the array non-empty.
    const int values[] = {static_cast<int>(rest)..., -1};
    return pick_random_of_list(first, std::span<const int>(values, sizeof...(rest)));
}

// Weighted choice among (weight, value) pairs; the further pairs in rest end at a weight of 0.
int pick_weighted_of_list(int weight, int value, std::span<const int> rest);

template <typename... Ints>
    requires(std::convertible_to<Ints, int> && ...)
int pick_weighted_of_list(int weight, int value, Ints... rest) {
    const int values[] = {static_cast<int>(rest)..., 0};
    return pick_weighted_of_list(weight, value, std::span<const int>(values, sizeof...(rest)));
}

// A console colour 1 to 15.
int random_colour();
// As random_colour, never cyan (3), brown (6) or light cyan (11).
int random_colour_no_cyan_brown();
int random_rod_kind();
