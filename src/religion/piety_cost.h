// The piety price of an ability: a base, and a random part of range rolled rolls times.
#pragma once

struct piety_cost {
    int base = 0;
    int range = 0;
    int rolls = 1;

    piety_cost() = default;
    // The default rule: base v, range (v + 1) / 2 + 1 (0 for v = 0), one roll.
    constexpr piety_cost(int value) : base(value), range(value != 0 ? (value + 1) / 2 + 1 : 0) {}
    constexpr piety_cost(int base_, int range_, int rolls_) : base(base_), range(range_), rolls(rolls_) {}

    // Exactly v.
    static constexpr piety_cost fixed(int value) { return piety_cost(value, 0, 1); }
    // low to high, averaged over rolls.
    static constexpr piety_cost between(int low, int high, int rolls) { return piety_cost(low, high - low + 1, rolls); }

    // The ability's cost text shows "Piety" only then.
    constexpr bool is_nonzero() const { return base > 0 || range > 0; }
};
