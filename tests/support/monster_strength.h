// What a monster type is worth to the player: the mean experience value of new monsters of the
// type, and the expected value of the band a leader of the type brings.
#pragma once

#include <map>

#include "core/random.h"
#include "monsters/monster_bands.h"
#include "monsters/monster_stats.h"
#include "world/monster.h"

// The mean of monster_kill_value over rolls fresh monsters of the type, on a fixed seed; the
// generator's state is put back.
inline double mean_kill_value(int type, int rolls = 200) {
    rng_state_guard keep;
    seed_rng(4000u + static_cast<unsigned>(type));
    long long sum = 0;
    for (int i = 0; i < rolls; ++i) {
        monsters m;
        m.type = type;
        m.number = 250;
        init_monster_stats(m);
        sum += monster_kill_value(m);
    }
    return static_cast<double>(sum) / rolls;
}

struct band_worth {
    double followers = 0;  // the mean follower count
    double value = 0;      // the leader's mean value + the followers' mean values
};

// A leader of the type at the power on a normal level, over draws on a fixed seed: the mean
// follower count, and the leader's mean value plus each follower kind's share times its mean.
inline band_worth expected_band(int leader, int power, int draws = 2000) {
    std::map<int, int> follower_kinds;
    long long followers = 0;
    {
        rng_state_guard keep;
        seed_rng(9000u + static_cast<unsigned>(leader));
        for (int i = 0; i < draws; ++i) {
            const monster_band band = band_for_type(leader, power, 0);
            followers += band.count;
            for (int f = 0; f < band.count; ++f)
                if (const int type = band_member_type(band.band, power); type >= 0)
                    ++follower_kinds[type];
        }
    }
    double value = mean_kill_value(leader);
    for (const auto& [type, n] : follower_kinds)
        value += mean_kill_value(type) * n / draws;
    return {static_cast<double>(followers) / draws, value};
}
