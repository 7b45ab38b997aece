// The chaos god's bad ladder: wild magic, lost strength, a twisted body, a changed monster,
// drained experience or agony, hostile demons, and the Abyss.
#include "religion/xom_acts.h"

#include <algorithm>
#include <string>

#include "core/place.h"
#include "core/random.h"
#include "magic/banishment.h"
#include "magic/miscast.h"
#include "magic/spell_schools.h"
#include "magic/stat_loss.h"
#include "magic/wielded_summons.h"
#include "monsters/monster_setup.h"
#include "names/feature_names.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "player/damage.h"
#include "player/hit_points.h"
#include "player/mutations.h"
#include "religion/god_speech.h"
#include "religion/xom_act_texts.h"
#include "religion/xom_monsters.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int any_stat = -1;
// The nested draws can reach severity + 1, so this cap only bites when severity is above 13.
constexpr int most_hostile_demons = 14;
constexpr int hostile_degree = 4;
constexpr int most_bad_passes = 1000;

// The words, then a miscast of a random school whose severity is random2(range).
void wild_magic(xom_text_set words, int range, const char* cause) {
    xom_say(words);
    miscast_effect(SCHOOL_RANDOM, 0, 0, random2(range), cause);
}

// Once, then again while fewer attempts were made than a fresh 1 + random2(4); true when a bad
// mutation took.
bool twist_body() {
    xom_say(xom_bad_5);
    xom_distort_body();
    bool gained = false;
    // Passed to each attempt and cleared after the first failure, so several failed attempts do
    // not repeat the message.
    bool failure_message = true;
    int attempts = 0;
    do {
        if (gain_mutation(RANDOM_BAD_MUTATION, failure_message, true))
            gained = true;
        else
            failure_message = false;
        ++attempts;
    } while (attempts < 1 + random2(4));
    return gained;
}

void drain_or_agony(int severity) {
    xom_say(xom_bad_7);
    if (one_chance_in(4)) {
        drain_experience(true);
        // Severity 4 or less cannot draw above 3, so the drain happens once; at severity 10 each
        // further drain has 6 chances in 10, and the third needs the second.
        if (random2(severity) > 3) {
            drain_experience(true);
            if (random2(severity) > 3)
                drain_experience(true);
        }
        return;
    }
    god_message(GOD_XOM, "A wave of agony tears through your body!");
    // From 31 hit points this leaves 16. The + 1 keeps a player with 1 hit point at 1 instead of
    // 0.
    set_hit_points(you.hp / 2 + 1, false);
}

void send_enemies(int severity) {
    xom_say(xom_bad_8);
    if (one_chance_in(4)) {
        cast_dancing_weapon(100, true);
        return;
    }
    // Each inner draw bounds the next one out, which favours small groups. At severity 10 the
    // result is 1 to 11, and it is never 0.
    const int count = std::min(1 + random2(1 + random2(1 + random2(severity + 1))), most_hostile_demons);
    for (int i = 0; i < count; ++i)
        xom_summon_demon(xom_random_hostile_demon(severity), hostile_degree, beh_hostile, NO_MONSTER);
}

// One pass down the ladder; true when the step taken did something.
bool bad_act_once(int s) {
    // The undead skip the mutation and the drain-or-agony steps; their pass simply moves on to the
    // next one.
    const bool living = you.undead_state == 0;
    // Every step makes its own draw, and a later one is reached only when those before it failed.
    // Severity 10 stops here 3 times in 10; severity 3 or less always does, so the harsher acts
    // need a higher severity.
    if (xom_step_taken(s, 2)) {
        wild_magic(xom_bad_1, 1, "the mischief of Xom");
        return true;
    }
    if (xom_step_taken(s, 3)) {
        wild_magic(xom_bad_2, 2, "the capriciousness of Xom");
        return true;
    }
    if (xom_step_taken(s, 4)) {
        xom_say(xom_bad_3);
        lose_stat(any_stat, 1 + random2(3), true);
        return true;
    }
    if (xom_step_taken(s, 5)) {
        wild_magic(xom_bad_2, 3, "the capriciousness of Xom");
        return true;
    }
    if (living && xom_step_taken(s, 6))
        return twist_body();
    if (xom_step_taken(s, 7) && xom_monster_in_view())
        return xom_polymorph_nearby_monster(false);
    if (living && xom_step_taken(s, 8)) {
        drain_or_agony(s);
        return true;
    }
    if (xom_step_taken(s, 9)) {
        send_enemies(s);
        return true;
    }
    if (xom_step_taken(s, 10)) {
        wild_magic(xom_bad_9, 4, "the severe capriciousness of Xom");
        return true;
    }
    // The last step grows rarer as severity rises, 1 in 10 at severity 10. A player already in the
    // Abyss falls through to false and the ladder begins again.
    if (one_chance_in(s) && you.level_type != LEVEL_ABYSS) {
        xom_say(xom_bad_10);
        banish_player(feat::enter_abyss, "Xom");
        return true;
    }
    return false;
}

}  // namespace

bool xom_bad_act(int severity) {
    for (int pass = 0; pass < most_bad_passes; ++pass)
        if (bad_act_once(severity))
            return true;
    return false;
}
