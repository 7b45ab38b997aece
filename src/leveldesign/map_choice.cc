#include "leveldesign/map_choice.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/random.h"
#include "leveldesign/map_registry.h"
#include "world/player.h"
#include "travel/level_identity.h"

namespace {

// Not placed before in this game, by name or by one of its unique tags.
bool map_not_used(const map_def& map) {
    if (you.uniq_map_names.count(map.name))
        return false;
    for (const std::string& tag : you.uniq_map_tags)
        if (map.map_has_tag(tag))
            return false;
    return true;
}

// 0 to total - 1: random2 while the total fits its range, so that the usual totals draw as
// they always have; two words past it.
std::int64_t random_below(std::int64_t total) {
    if (total <= INT_MAX)
        return random2(static_cast<int>(total));
    const std::uint64_t high = random_int();
    const std::uint64_t word = (high << 32) | random_int();
    return static_cast<std::int64_t>(word % static_cast<std::uint64_t>(total));
}

// One draw per eligible map met while the running total is not 0; each eligible map is kept
// with probability chance / total. A weight below 0 (a damaged cache) counts as 0; the total
// of many int weights needs 64 bits.
template <typename Eligible>
int choose_weighted(Eligible eligible) {
    int pick = -1;
    std::int64_t total = 0;
    for (int i = 0; i < static_cast<int>(map_list.size()); ++i) {
        const map_def& map = map_list[i];
        if (!eligible(map))
            continue;
        const std::int64_t chance = std::max(map.chance, 0);
        total += chance;
        if (total != 0 && random_below(total) < chance)
            pick = i;
    }
    if (pick != -1 && map_list[pick].map_has_tag("dummy"))
        pick = -1;
    return pick;
}

}  // namespace

int choose_map_by_tag(const std::string& tag, bool want_minivault, bool check_depth) {
    const level_id here = current_level_id();
    return choose_weighted([&](const map_def& map) {
        return map.map_has_tag(tag) && map.is_minivault() == want_minivault &&
               (!check_depth || !map.has_depths() || map.usable_in(here)) && map_not_used(map);
    });
}

int choose_map_for_place(const level_id& place, bool want_minivault) {
    if (!place.is_valid())
        return -1;
    return choose_weighted([&](const map_def& map) {
        return map.place == place && map.is_minivault() == want_minivault && map_not_used(map);
    });
}

bool map_eligible_for_depth(const map_def& map, const level_id& place, bool want_minivault) {
    return map.is_minivault() == want_minivault && !map.place.is_valid() && map.usable_in(place) &&
           !map.map_has_tag_suffix("entry") && !map.map_has_tag("pan") && !map.map_has_tag("unrand") &&
           !map.map_has_tag("bazaar") && map_not_used(map);
}

int choose_map_for_depth(const level_id& place, bool want_minivault) {
    return choose_weighted([&](const map_def& map) { return map_eligible_for_depth(map, place, want_minivault); });
}
