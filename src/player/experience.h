// Experience points and the experience level they buy.
#pragma once

constexpr int MAX_EXPERIENCE = 8999999;
constexpr int MAX_EXPERIENCE_POOL = 20000;
constexpr int MAX_EXPERIENCE_LEVEL = 27;

// Adds amount (a quarter, randomly rounded, under the robe of the Archmagi) to the experience
// and the unspent pool, each at its cap, and gains the levels it buys. The out values, when
// given, receive the actual increases.
void gain_experience(int amount, int* experience_gained = nullptr, int* pool_gained = nullptr);

// Gains every level the experience buys, up to level 27 whatever the species' factor, then
// rewrites the title line once.
void level_change();
