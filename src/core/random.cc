// The game's one random number generator (MT19937), its saved-state stack and the draws every rule uses.
#include "core/random.h"

#include <cassert>
#include <climits>
#include <cstddef>
#include <new>

#include "core/global_resets.h"

constinit rng_generator_state rng_generator;

namespace {

// A saved state, linked to the one saved before it.
struct saved_rng_block {
    rng_generator_state state;
    saved_rng_block* below;
};

class saved_rng_stack {
public:
    constexpr saved_rng_stack() = default;
    ~saved_rng_stack() { clear(); }
    saved_rng_stack(const saved_rng_stack&) = delete;
    saved_rng_stack& operator=(const saved_rng_stack&) = delete;

    void push(const rng_generator_state& state) {
        auto* block = new (std::nothrow) saved_rng_block{state, top_};
        if (!block)
            return;
        top_ = block;
    }

    void clear() {
        while (top_)
            drop();
    }

    void pop(rng_generator_state& state) {
        if (!top_)
            return;
        state = top_->state;
        drop();
    }

private:
    void drop() {
        saved_rng_block* below = top_->below;
        delete top_;
        top_ = below;
    }

    saved_rng_block* top_ = nullptr;
};

// Constant-initialised, so static initialisers elsewhere may already push and pop.
constinit saved_rng_stack saved_rng_states;

} // namespace

void rng_engine::seed(std::uint32_t seed) {
    state_[0] = seed;
    for (int i = 1; i < words; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    next_ = words;
}

namespace {

constexpr int shift = 397;
constexpr std::uint32_t upper_bit = 0x80000000u;
constexpr std::uint32_t lower_bits = 0x7fffffffu;
constexpr std::uint32_t twist_matrix = 0x9908b0dfu;

constexpr std::uint32_t twisted(std::uint32_t word, std::uint32_t next, std::uint32_t far) {
    const std::uint32_t y = (word & upper_bit) | (next & lower_bits);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & twist_matrix);
}

constexpr std::uint32_t tempered(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

// Three runs, so that each loop reads only words it does not write in the same pass; each word
// is tempered as it is twisted. Built twice, plain and for AVX2, whose vectors take twice the
// words a step; both give the same words.
[[gnu::always_inline]] inline void twist_words(std::uint32_t* __restrict state, std::uint32_t* __restrict out) {
    constexpr int words = rng_engine::words;
    int i = 0;
    for (; i < words - shift; ++i) {
        state[i] = twisted(state[i], state[i + 1], state[i + shift]);
        out[i] = tempered(state[i]);
    }
    for (; i < words - 1; ++i) {
        state[i] = twisted(state[i], state[i + 1], state[i + shift - words]);
        out[i] = tempered(state[i]);
    }
    state[words - 1] = twisted(state[words - 1], state[0], state[shift - 1]);
    out[words - 1] = tempered(state[words - 1]);
}

[[gnu::target("avx2")]] void twist_block_avx2(std::uint32_t* __restrict state, std::uint32_t* __restrict out) {
    twist_words(state, out);
}

void twist_block_plain(std::uint32_t* __restrict state, std::uint32_t* __restrict out) { twist_words(state, out); }

// The processor is asked once, at the first block. Chosen here rather than by cloned functions,
// whose resolver clang's thin link loses.
bool processor_has_avx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

void twist_block(std::uint32_t* __restrict state, std::uint32_t* __restrict out) {
    static const bool avx2 = processor_has_avx2();
    if (avx2)
        twist_block_avx2(state, out);
    else
        twist_block_plain(state, out);
}

} // namespace

void rng_engine::regenerate() {
    twist_block(state_, tempered_);
    next_ = 0;
}

void seed_rng(unsigned seed) {
    rng_generator.engine.seed(static_cast<std::uint32_t>(seed));
    rng_generator.started = true;
}

void refill_rng() {
    if (!rng_generator.started)
        seed_rng(rng_default_seed);
    rng_generator.engine.regenerate();
}

void seed_rng_from_clock(std::time_t (*clock)()) {
    const std::time_t now = clock ? clock() : std::time(nullptr);
    seed_rng(static_cast<unsigned>(now));
}

void push_rng_state() { saved_rng_states.push(rng_generator); }

void pop_rng_state() { saved_rng_states.pop(rng_generator); }

void reset_rng() {
    saved_rng_states.clear();
    rng_generator = rng_generator_state{};
}

static const global_reset_registration reset_rng_registration(30, reset_rng, {"rng_generator"});

// The span is computed wide, so that extreme arguments from scripts cannot overflow:
// a span below 1 or beyond an int gives lo without drawing, as random2 of 0 does.
int random_range(int lo, int hi) {
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
    if (span < 1 || span > INT_MAX)
        return lo;
    return lo + random2(static_cast<int>(span));
}

int random_range(int lo, int hi, int rolls) {
    if (rolls < 1)
        rolls = 1;
    std::int64_t sum = 0;
    for (int i = 0; i < rolls; ++i)
        sum += random_range(lo, hi);
    return static_cast<int>(sum / rolls);
}

int random2avg(int max, int rolls) {
    if (rolls < 1)
        rolls = 1;
    const auto wider = static_cast<int>(static_cast<std::uint32_t>(max) + 1u);
    std::int64_t sum = random2(max);
    for (int i = 1; i < rolls; ++i)
        sum += random2(wider);
    return static_cast<int>(sum / rolls);
}

int random_variance(int value, int minus_pct, int plus_pct, int rolls) {
    const auto minus = static_cast<std::int64_t>(value) * minus_pct / 100;
    const auto plus = static_cast<std::int64_t>(value) * plus_pct / 100;
    return static_cast<int>(value - minus + random2avg(static_cast<int>(minus + plus + 1), rolls));
}

int divide_random_round(int a, int b) {
    assert(b >= 1);
    int result = a / b;
    if (random2(b) < a % b)
        ++result;
    return result;
}

int dice_roll_sum(int count, int sides) {
    if (count < 1 || sides < 1)
        return 0;
    int sum = count;
    for (int i = 0; i < count; ++i)
        sum += random2(sides);
    return sum;
}

int random_successes(int count, int sides) {
    if (count < 1)
        return 0;
    int successes = 0;
    for (int i = 0; i < count; ++i)
        if (random2(sides) >= i)
            ++successes;
    return successes;
}

int pick_random_of_list(int first, std::span<const int> rest) {
    int choice = first;
    for (std::size_t k = 1; k <= rest.size() && k <= random_list_limit; ++k) {
        const int value = rest[k - 1];
        if (value == -1)
            break;
        if (one_chance_in(static_cast<int>(k) + 1))
            choice = value;
    }
    return choice;
}

int pick_weighted_of_list(int weight, int value, std::span<const int> rest) {
    int choice = value;
    int total = weight;
    for (std::size_t pair = 0; pair < random_list_limit && 2 * pair + 1 < rest.size(); ++pair) {
        const int w = rest[2 * pair];
        if (w == 0)
            break;
        total += w;
        if (random2(total) < w)
            choice = rest[2 * pair + 1];
    }
    return choice;
}

int random_colour() { return 1 + random2(15); }

int random_colour_no_cyan_brown() {
    int colour;
    do
        colour = random_colour();
    while (colour == 3 || colour == 6 || colour == 11);
    return colour;
}

int random_rod_kind() { return 13 + random2(11); }
