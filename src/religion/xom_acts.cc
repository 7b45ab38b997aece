// The chaos god acting on the player, and the steps its two ladders share.
#include "religion/xom_acts.h"

#include <algorithm>

#include "core/random.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_type_change.h"
#include "names/god_names.h"
#include "player/hit_points.h"
#include "religion/xom_act_texts.h"
#include "religion/xom_monsters.h"
#include "religion/xom_mood.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

// A ladder that does nothing on every pass would hold the game forever; by this many passes
// one act has been done in all but vanishing odds.
constexpr int most_ladder_passes = 1000;
constexpr int random_monster_type = 1000;

void repeat_until_done(bool (*act)(int), int severity) {
    for (int pass = 0; pass < most_ladder_passes; ++pass)
        if (act(severity))
            return;
}

}  // namespace

bool xom_step_taken(int severity, int k) { return random2(severity) <= k; }

bool xom_polymorph_nearby_monster(bool nice) {
    monsters* m = xom_random_visible_monster();
    if (!m || monster_holiness(*m) != MH_NATURAL)
        return false;
    xom_say(xom_polymorph);
    const bool strong = monster_is_friendly(*m) == nice;
    change_monster_type(*m, random_monster_type, strong ? 1 : 0);
    return true;
}

void xom_distort_body() {
    mpr("Your body is suffused with distortional energy.");
    set_hit_points(std::max(random2(you.hp) + 1, you.hp_max / 2), false);
}

void xom_act_on_player(bool nice, int severity) {
    severity = std::max(severity, 1);
    if (nice && !one_chance_in(5))
        repeat_until_done(xom_good_act, severity);
    else
        repeat_until_done(xom_bad_act, severity);
    // 200 - mood: as far from 100 on the other side.
    if (you.religion == GOD_XOM && coinflip())
        you.piety = xom_mood_at(true, xom_neutral_mood - you.piety);
}
