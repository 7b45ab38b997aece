#include "leveldesign/map_choice.h"

#include "core/random.h"
#include "leveldesign/map_registry.h"
#include "player/player.h"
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

// One draw per eligible map met while the running total is not 0; each eligible map is kept
// with probability chance / total.
template <typename Eligible>
int choose_weighted(Eligible eligible) {
    int pick = -1;
    int total = 0;
    for (int i = 0; i < static_cast<int>(map_list.size()); ++i) {
        const map_def& map = map_list[i];
        if (!eligible(map))
            continue;
        total += map.chance;
        if (total != 0 && random2(total) < map.chance)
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

int choose_map_for_depth(const level_id& place, bool want_minivault) {
    return choose_weighted([&](const map_def& map) {
        return map.is_minivault() == want_minivault && !map.place.is_valid() &&
               map.usable_in(place) && !map.map_has_tag_suffix("entry") &&
               !map.map_has_tag("pan") && !map.map_has_tag("unrand") &&
               !map.map_has_tag("bazaar") && map_not_used(map);
    });
}
