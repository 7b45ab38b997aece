// The chaos god's good ladder: favours, spells, helpers, gifts, a changed monster, a changed
// body and, in danger, divine lightning.
#include "religion/xom_acts.h"

#include <algorithm>

#include "combat/bolt.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/potion_effects.h"
#include "magic/miscast_harm.h"
#include "monsters/monster_setup.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "player/mutations.h"
#include "player/player_danger.h"
#include "religion/god_speech.h"
#include "religion/xom_act_texts.h"
#include "religion/xom_gifts.h"
#include "religion/xom_monsters.h"
#include "religion/xom_spells.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int favour_power = 150;
// A rage begun with this penalty ends without its after-effects.
constexpr int berserk_without_aftermath = -1;
constexpr int most_helpers = 16;
constexpr int helper_degree = 3;
constexpr int servant_degree = 6;
constexpr int permanent = 0;
constexpr int lightning_colour = 11;
constexpr int lightning_radius = 2;

// For a roll of 0 to 6: the first five values pick from the table, 5 gives experience one time in
// six, and the rest is rage. With random2(7) that makes 30 in 42 for the table, 1 in 42 for
// experience and 11 in 42 for rage.
int favour_potion(int roll) {
    constexpr int potions[] = {POT_HEALING, POT_HEAL_WOUNDS, POT_SPEED, POT_MIGHT, POT_INVISIBILITY};
    if (roll < 5)
        return potions[roll];
    if (roll == 5 && one_chance_in(6))
        return POT_EXPERIENCE;
    return POT_BERSERK_RAGE;
}

void grant_favour() {
    xom_say(xom_good_1);
    const int potion = favour_potion(random2(7));
    // Set before the potion works, so that the rage it starts already finds the penalty in place.
    if (potion == POT_BERSERK_RAGE)
        you.berserk_penalty = berserk_without_aftermath;
    apply_potion_effect(potion, favour_power);
}

void send_helpers(int severity) {
    xom_say(xom_good_3);
    // The nested draws favour small groups. There are at least 2 helpers and at most severity + 1:
    // severity 10 can send 11, while severity 20 could reach 21 and is held to 16.
    const int count = std::min(2 + random2(1 + random2(1 + random2(severity))), most_helpers);
    for (int i = 0; i < count; ++i)
        xom_summon_demon(xom_random_demon(severity, true), helper_degree, beh_god_gift, you.pet_target);
}

// A servant that came is announced with its set's words; false when none came.
bool send_servant(int type, int summon_degree, xom_text_set words) {
    // The words wait for the result, so the god never announces a servant that failed to appear.
    if (!xom_summon_demon(type, summon_degree, beh_god_gift, you.pet_target))
        return false;
    xom_say(words);
    return true;
}

// random2(4) good mutations, the failure message until the first refusal; true when one took.
bool improve_body() {
    xom_say(xom_good_8);
    xom_distort_body();
    bool gained = false;
    bool failure_message = true;
    // May be 0; then the body has been distorted and the words said, but the answer is false.
    const int attempts = random2(4);
    for (int i = 0; i < attempts; ++i) {
        if (gain_mutation(RANDOM_GOOD_MUTATION, failure_message, true))
            gained = true;
        else
            failure_message = false;
    }
    return gained;
}

void divine_lightning() {
    // The weaker the player, the likelier the protection: at 50 hit points 151 of the 201 rolls
    // give it, above 200 none does.
    const bool protect = random2(201) >= you.hp;
    // Must be set before the explosion, which goes off around the player, and is cleared right
    // after it so that it covers this one blast.
    if (protect)
        you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION] = 1;
    mpr("The area is suffused with divine lightning!");
    miscast_explosion(3, 30, flav_electricity, lightning_colour, lightning_radius, "Xom's lightning strike", "blast of lightning");
    if (protect) {
        god_message(GOD_XOM, "Your divine protection wanes.");
        you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION] = 0;
    }
}

}  // namespace

// The steps are tried from mild to strong, and the first one taken decides the answer, even when
// that is false because no servant came or no mutation took. Later steps are then not tried.
bool xom_good_act(int severity) {
    const int s = severity;
    if (xom_step_taken(s, 1)) {
        grant_favour();
        return true;
    }
    if (xom_step_taken(s, 2)) {
        xom_cast_spell(s);
        return true;
    }
    if (xom_step_taken(s, 3)) {
        send_helpers(s);
        return true;
    }
    if (xom_step_taken(s, 4))
        return xom_gift(s);
    if (xom_step_taken(s, 5))
        return send_servant(xom_random_demon(s, true), servant_degree, xom_good_5);
    // Without a monster in view a taken step 6 is passed over and the ladder goes on to step 7.
    if (xom_step_taken(s, 6) && xom_monster_in_view())
        return xom_polymorph_nearby_monster(true);
    if (xom_step_taken(s, 7))
        return xom_gift(s);
    // The undead state is tested first, so for an undead player step 8 is not tried at all.
    if (you.undead_state == 0 && xom_step_taken(s, 8))
        return improve_body();
    // Greater demons are allowed here only one time in eight, unlike in steps 3 and 5.
    if (xom_step_taken(s, 9))
        return send_servant(xom_random_demon(s, one_chance_in(8)), permanent, xom_good_9);
    // The last step; out of danger it falls through and nothing happens.
    if (xom_step_taken(s, 10) && player_in_danger()) {
        divine_lightning();
        return true;
    }
    return false;
}
