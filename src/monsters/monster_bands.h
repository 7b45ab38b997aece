// Monster bands: which leaders bring followers, how many, and what each follower is.
#pragma once

// At most this many followers in one band.
constexpr int max_band_followers = 19;

struct monster_band {
    int band = 0;   // 0 none, 1 to 46
    int count = 0;  // followers, 0 to 19
};

// The band of a leader at a place's power and level type; no band (0, 0) for most types.
// Draws by the leader's row. A band of count 0 is no band.
monster_band band_for_type(int leader_type, int power, int level_type);
// The type of one follower; -1 for band 0 or a band outside 1-46.
int band_member_type(int band, int power);
