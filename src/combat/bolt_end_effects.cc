// What a bolt does where its flight ends: exploding and cloud bolts burst, vapour bolts spread
// their clouds.
#include "combat/explosion.h"

#include <string_view>

#include "combat/bolt.h"
#include "core/random.h"
#include "magic/cloud_spreading.h"
#include "world/cloud.h"

// Names are matched as views: the lengths first, in place of measuring the literal at every test.
using namespace std::string_view_literals;

namespace {

bool is_cloud_flavour(int flavour) { return flavour >= flav_cloud_first && flavour <= flav_cloud_last; }

// The colour of each cloud flavour's burst, 48 to 57; a second colour is taken on a coin flip.
struct burst_colour {
    int colour;
    int other;
};
constexpr burst_colour burst_colours[] = {
    {2, 2}, {2, 10}, {8, 8}, {7, 7}, {4, 12}, {1, 9}, {8, 8}, {9, 9}, {5, 5}, {8, 8},
};
static_assert(sizeof(burst_colours) / sizeof(burst_colours[0]) == flav_cloud_last - flav_cloud_first + 1);

int cloud_burst_colour(int flavour) {
    const burst_colour& row = burst_colours[flavour - flav_cloud_first];
    if (row.colour == row.other)
        return row.colour;
    return coinflip() ? row.colour : row.other;
}

bool bursts_by_name(const bolt& beam) {
    return beam.name == "orb of electricity"sv || beam.name == "metal orb"sv || beam.name == "great blast of cold"sv ||
           beam.name == "ball of vapour"sv;
}

// The vapour bolts spread their cloud from the end cell; false for any other bolt. The owner
// is looked up only for them, as most bolts spread nothing.
bool spread_vapour(const bolt& beam, int x, int y) {
    if (beam.name == "blast of poison"sv) {
        spread_cloud(CLOUD_POISON_GASES, bolt_cloud_owner(beam), x, y, 0, 7 + random2(5));
    } else if (beam.name == "foul vapour"sv) {
        const int type = beam.flavour == flav_miasma ? CLOUD_FOUL_PESTILENCE : CLOUD_NOXIOUS_FUMES;
        spread_cloud(type, bolt_cloud_owner(beam), x, y, 0, 9);
    } else if (beam.name == "freezing blast"sv) {
        spread_cloud(CLOUD_FREEZING_VAPOUR, bolt_cloud_owner(beam), x, y, random_range(10, 15), 9);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void bolt_end_effects(bolt& beam, int x, int y) {
    beam.target_x = x;
    beam.target_y = y;
    if (beam.is_explosion) {
        bolt_named_explosion(beam);
        return;
    }
    if (is_cloud_flavour(beam.flavour)) {
        beam.colour = cloud_burst_colour(beam.flavour);
        bolt_named_explosion(beam);
        return;
    }
    if (beam.is_tracer || spread_vapour(beam, x, y))
        return;
    if (bursts_by_name(beam))
        bolt_named_explosion(beam);
}
